#pragma once

#include <deque>
#include <variant>

#include "host/core/SyncQueue.h"
#include "host/core/Thread.h"
#include "host/scene/Component.h"
#include "resources/downloads/FileHandleVO.h"

namespace motte {

/// The write worker, through which every resource file is installed. Its thread decodes the file, checks it against
/// its record, writes it under the persistent root and enters it in the installed list; a file that fails changes
/// nothing. The callbacks come on the main thread, in the order the jobs ended. It lives on the object "ResCompress",
/// which is made on first use and goes after five idle minutes. Main thread only.
class DecompressionAndWriteFileUtil : public Component {
 public:
  static DecompressionAndWriteFileUtil& instance();
  static void CreatUtilObj();
  static void DestoryUtilObj();
  /// Returns when the thread has nothing left to write. Call it before wiping or reading the installed files.
  static void Drain();
  /// Cleared whenever a worker is made.
  static inline bool isNeedToDestory = false;

  /// From a download in memory. A bundle is decoded when `isZip` or its record says so; a loose file never is.
  void AddDecompressFile(Bytes srcData, ResVO& resVO, bool isWriteVersionNow, FileCallback completeback,
                         FileCallback errorback, bool isZip, bool isDynamicRes);
  /// From a download on the disk, by its absolute path.
  void CopyDecompressFile(std::string persistentFilePath, ResVO& resVO, bool isWriteVersionNow, bool isDynamicRes,
                          FileCallback completeBack, FileCallback errorBack = {});
  // Out of the app package, one file at a time.
  void AddDecompressFile(ResVO& resVO, bool isWriteVersionNow, FileCallback completeBack, FileCallback errorBack = {});
  void AddDecompressFile(ResVO& resVO, FileCallback completeBack) {
    AddDecompressFile(resVO, false, std::move(completeBack));
  }
  /// From a built-in text, into the bundle folder. Throws `Error` when there is no such text.
  void AddDecompressFile(std::string_view resourceFilePath, std::string fileName, Ref<ResVO> resVO,
                         bool isWriteVersionNow, FileCallback completeback);
  /// Writes bytes that have no record into the folder `filePath`; into the bundle folder when that is empty.
  void AddCustomDecompressFile(Bytes srcData, std::string filePath, std::string fileName, FileCallback completeback);
  /// Writes the text as "Version.txt", before any file that is queued.
  void AddVersionSave(std::string versionString);
  /// Enters a record in the installed list without a file.
  void AddResVOAndWriteFile(ResVO& resVO);

  /// A job that installs the record's packaged file.
  static FileHandleVO CreateFileVO(ResVO& resVO, bool isWriteVersionNow, FileCallback completeBack,
                                   FileCallback errorBack);
  /// Whether packaged files are read through the device's side.
  bool AndroidAsstCopy() const { return true; }
  /// Ends the thread after the file in hand. What is queued stays undone.
  void StopDecompressionThread() { _thread.Stop(); }

 private:
  void OnCreate() override { StartThread(); }
  void OnFrame() override;
  void OnDestroy() override;
  void OnQuit() override { OnDestroy(); }

  void StartThread();
  void Queue(FileHandleVO job);
  /// Fails the job without the thread.
  void Refuse(FileHandleVO job);
  void Wake();
  Routine WWWFile();
  bool hasWork() const;

  // On the worker thread.
  /// Does the most urgent piece of work.
  void WorkOnce();
  /// False when the file was refused.
  bool Install(FileHandleVO& job);
  /// Runs the work, and turns its failure into a warning and false.
  bool Attempt(const std::function<bool()>& work);

  static inline Handle<DecompressionAndWriteFileUtil> _instance;

  /// The jobs that wait to be read out of the app package; the first is being read.
  std::deque<FileHandleVO> _wwwList;
  // To the thread. `_wakeUps` has one item for each of the other three's.
  SyncQueue<std::string> _saveVersionList;
  SyncQueue<FileHandleVO> _decompressionList;
  SyncQueue<Ref<ResVO>> _resVOList;
  SyncQueue<std::monostate> _wakeUps;
  // From the thread.
  SyncQueue<FileHandleVO> _callBackList;
  SyncQueue<std::string> _logList;
  /// The jobs that the thread was given and whose callback is still to come.
  int _jobsUnderWay = 0;
  /// When there last was work, in real seconds.
  double _lastWorkTime = 0;
  Thread _thread;
};

}  // namespace motte
