#pragma once

#include "host/core/Callback.h"
#include "resources/paths/PathData.h"
#include "resources/versions/ResVO.h"

namespace motte {

/// Gets the name of the job's file, and its record if it has one.
using FileCallback = Callback<void(const std::string& fileName, const Ref<ResVO>& resVO)>;

/// One file for the write worker to install.
struct FileHandleVO {
  /// The file as it was received, unless it is read from one of the two paths below.
  Bytes srcData;
  /// Its name under `saveFilePath`.
  std::string srcFileName;
  /// Without a record, the file is neither checked nor entered in the installed list.
  Ref<ResVO> resVO;
  /// The bytes are one LZ4 block.
  bool isZip = false;
  /// The outcome.
  bool isDecompressOk = true;
  /// Write "Version.txt" once the record is entered.
  bool isWriteVersionNow = false;
  /// Its path in built-in storage.
  std::string streamingFilePath;
  /// The absolute path of a file that holds the bytes.
  std::string persistentFilePath;
  /// The folder to write to, under the persistent root.
  std::string saveFilePath{PathData::URL_UNCOMPRESS_ASSET};
  /// An on-demand file, which is not entered in the installed list.
  bool isDynamicRes = false;
  FileCallback fileErrorBack;
  FileCallback fileCompleteBack;
};

}  // namespace motte
