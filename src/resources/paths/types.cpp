/*
 * Publishes the persistent and built-in storage helpers to Lua under the "GameFrameWork" names.
 * Scripts reach a member by the quoted text, so a C++ member can be renamed freely while that text
 * stays. A helper that is not registered here, such as `RewriteTextFile` or `DiskPathOf`, is for
 * C++ callers.
 */
#include "host/core/Describe.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/paths/StreamingFileUtil.h"

namespace motte {

void DescribeResourcesPaths(Types& types) {
  using Persistent = PersistentFileUtil;
  // The two paths are functions that return references, not data members, so each is registered as
  // a property with a setter that assigns through the reference. `COMPRESS_PATH` and
  // `UN_COMPRESS_PATH` are const and left out.
  types.Class<Persistent>("GameFrameWork.PersistentFileUtil")
      .StaticProperty("PERSISTENT_ASSETS_PATH", &Persistent::PERSISTENT_ASSETS_PATH,
                      [](std::string_view path) { Persistent::PERSISTENT_ASSETS_PATH() = path; })
      .StaticProperty("DYNAMIC_DOWN_PATH", &Persistent::DYNAMIC_DOWN_PATH,
                      [](std::string_view path) { Persistent::DYNAMIC_DOWN_PATH() = path; })
      .StaticMethod("InitPersistentPath", &Persistent::InitPersistentPath)
      .StaticMethod("InitDirectory", &Persistent::InitDirectory)
      .StaticMethod("GetPersistentFilePath", &Persistent::GetPersistentFilePath)
      .StaticMethod("GetPersistentWWWFilePath", &Persistent::GetPersistentWWWFilePath)
      .StaticMethod("IsExistFile", &Persistent::IsExistFile)
      .StaticMethod("DeleteFile", &Persistent::DeleteFile)
      .StaticMethod("ReadFile", &Persistent::ReadFile)
      .StaticMethod("ReadFileByte", &Persistent::ReadFileByte)
      .StaticMethod("WriteFileStream", &Persistent::WriteFileStream)
      // Bytes and texts are both Lua strings, so the two ways to write need two names.
      .StaticMethod("WriteFile", &Persistent::WriteFile)
      .StaticMethod("WriteTextFile", &Persistent::WriteTextFile)
      .StaticMethod("CleanUTF8Bom", &Persistent::CleanUTF8Bom)
      .StaticMethod("GetFileMD5", &Persistent::GetFileMD5);

  // The roots are plain static strings, so they can be bound as fields. They are empty until
  // `InitStreamPath` has run.
  types.Class<StreamingFileUtil>("GameFrameWork.StreamingFileUtil")
      .StaticField("STREAMING_WWW_ASSETS_PATH", &StreamingFileUtil::STREAMING_WWW_ASSETS_PATH)
      .StaticField("STREAMING_FILE_ASSETS_PATH", &StreamingFileUtil::STREAMING_FILE_ASSETS_PATH)
      .StaticMethod("InitStreamPath", &StreamingFileUtil::InitStreamPath)
      .StaticMethod("GetWWWStreamFilePath", &StreamingFileUtil::GetWWWStreamFilePath)
      .StaticMethod("GetStreamFileReadPath", &StreamingFileUtil::GetStreamFileReadPath)
      .StaticMethod("IsExistFile", &StreamingFileUtil::IsExistFile);
}

}  // namespace motte
