// The part of `DecompressPackage` that decodes a part and splits it into bundle files, on a worker.

#include <fmt/format.h>

#include "host/core/Digest.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/files/FileReader.h"
#include "host/files/FileWriter.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "resources/compression/Lzma.h"
#include "resources/install/DecompressPackage.h"
#include "resources/paths/PathData.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/versions/ResMap.h"

namespace motte {
namespace {

// Used both between attempts to decode a part and between attempts to create a bundle file.
constexpr std::chrono::milliseconds kRetryPause{200};
// Also bounds how much `CopyTo` handles between two looks at the stop token.
constexpr int64_t kBufferSize = 1 << 20;

// Turns a stop request into an exception, which leaves nested calls such as the decoder's
// callbacks. The handlers that catch it test the token first, so a stop is not reported as a
// failure.
void ThrowIfStopped(const std::stop_token& stop) {
  if (stop.stop_requested()) throw Error("The extraction was stopped");
}

}  // namespace

/// Reads a decoded part from start to end, and writes each bundle to its own file.
class DecompressPackage::Splitter {
 public:
  Splitter(DecompressPackage& owner, Job& job, std::stop_token stop)
      : _owner(owner), _job(job), _stop(std::move(stop)), _part(job.outPath), _buffer(kBufferSize) {}

  /// The records of the bundles, in their order. Nothing, after queuing the reasons, when one could not be written.
  std::optional<std::vector<Ref<ResVO>>> Run() {
    // The rows come sorted by `startIndex`, which `Extract` relies on because the part is read
    // forwards only.
    const auto rows = DecompressPackageFileManager::instance().GetFileInfoByParentFile(_job.packageInfo.fileName);
    _job.progress.SetState(LzmaProgress::kSplitting);
    _job.progress.totalInSzie = std::ssize(rows);

    for (const DecompressPackageFileInfo& row : rows) {
      try {
        if (!Extract(row)) return std::nullopt;
      } catch (const Error& failure) {
        // After another failure the loop goes on. If the bundle's bytes were already read, as when
        // `Commit` throws, the next bundle can still be written. If they were not, `_position` is
        // behind the next `startIndex` and `Extract` gives up there.
        if (_stop.stop_requested()) return std::nullopt;
        _owner.NoteDiskFull(MessageAndTrace(failure));
        _owner.UpLoadErrorMessage("DecompressOneFile:" + MessageAndTrace(failure));
      }
    }
    // All or nothing: a row that threw left no record, so the counts differ. A part without rows
    // succeeds with an empty list.
    return _records.size() == rows.size() ? std::optional(std::move(_records)) : std::nullopt;
  }

 private:
  // Counted over the whole part, not per bundle: four failures at one bundle and seven at later
  // ones reach the limit.
  static constexpr int kMaxCreateFailures = 11;

  /// False when the rest of the part is not worth trying.
  bool Extract(const DecompressPackageFileInfo& row) {
    Ref<ResVO> record = _owner._versionDic->Find(row.fileName);
    if (!record) throw Error(fmt::format("The version list has no bundle {}", row.fileName));
    const std::unique_ptr<FileWriter> target = Create(Path::Join(_job.outNewFilePath, record->guidName));
    if (!target) {
      return GiveUp(
          fmt::format("DecompressOneFile: 创建失败的次数过多 {},errorMessage:{}", _createFailures, _createErrors));
    }
    // Nothing seeks in the part, so the bundles must follow one another from byte 0 without gaps.
    // After a first bundle of 100 bytes the next row has to start at 100.
    if (_position != row.startIndex) {
      return GiveUp(fmt::format("fileName:{},读取对应的头信息文件错误,所属的文件：{}", row.fileName, _job.outPath));
    }

    // Counts the bundle as it is started, not when it is finished. Starting the third of four
    // gives 0.75, which `LzmaProgress` shows as 0.7 + 0.3 * 0.75 = 0.925.
    _job.progress.SetProgress(++_started);
    if (const int64_t written = CopyTo(*target, row.length); written != row.length) {
      return GiveUp(fmt::format("length not Fit: fileName:{},ori length:{},now length:{},所属的文件：{}", row.fileName,
                                row.length, written, _job.outPath));
    }
    // The flush is put off until `DecompressOneFile` does it for all bundles of the part together.
    target->Commit(FileWriter::Flush::Later);
    _records.push_back(std::move(record));
    return true;
  }

  /// Null once the part's failures have reached the limit.
  std::unique_ptr<FileWriter> Create(const std::string& path) {
    // The counter is a member and is not reset by a success. It grows only after a failed attempt
    // and its pause, and at the limit this gives null without trying again.
    for (; _createFailures < kMaxCreateFailures; ++_createFailures) {
      ThrowIfStopped(_stop);
      try {
        return std::make_unique<FileWriter>(path);
      } catch (const Error& failure) {
        _owner.NoteDiskFull(MessageAndTrace(failure));
        _createErrors += fmt::format("DecompressOneFile: 创建{}    ---end", MessageAndTrace(failure));
        Thread::Sleep(_stop, kRetryPause);
      }
    }
    return nullptr;
  }

  /// Gives the count, which is less than `length` only at the end of the part.
  int64_t CopyTo(FileWriter& target, int64_t length) {
    int64_t written = 0;
    while (written < length) {
      ThrowIfStopped(_stop);
      // Capped at what the bundle still lacks, so that the next bundle's bytes stay unread. A
      // bundle of 2.5 MiB takes at least three reads, the last of no more than 0.5 MiB.
      const size_t count = _part.Read(std::span(_buffer).first(std::min(length - written, kBufferSize)));
      if (count == 0) break;
      // Advanced before the write, so that it matches the reader even when `Write` throws.
      _position += static_cast<int64_t>(count);
      target.Write({_buffer.data(), count});
      written += static_cast<int64_t>(count);
    }
    return written;
  }

  // Gives false so that `Extract` can queue the reason and end the part in one statement.
  bool GiveUp(std::string reason) {
    _owner.UpLoadErrorMessage(std::move(reason));
    return false;
  }

  DecompressPackage& _owner;
  Job& _job;
  const std::stop_token _stop;
  FileReader _part;
  std::vector<char> _buffer;
  int64_t _position = 0;
  int _started = 0;
  int _createFailures = 0;
  std::string _createErrors;
  std::vector<Ref<ResVO>> _records;
};

// Starts a worker for the first waiting part; the list must not be empty. The part has left the
// list even when the table lacks its decoded row and this throws.
void DecompressPackage::LzmaPackage() {
  const Part part = std::move(_lzmaList.front());
  _lzmaList.pop_front();
  const Part* decoded = DecompressPackageFileManager::instance().GetPackageRecompressInfos(part.index);
  if (!decoded) throw Error(fmt::format("The archive's table has no decoded part for {}", part.fileName));

  // The worker keeps this reference and `_lzmaQueue` later a pointer to it, so the job must stay
  // at its address until both are done with it.
  Job& job = _lzmaNowList.emplace_back();
  job.data = job.progress.info = part;
  job.packageInfo = *decoded;
  job.inFile = PersistentFileUtil::GetPersistentFilePath(part.fileName);
  job.outPath = PersistentFileUtil::GetPersistentFilePath(Part::DecodedName(part.index));
  job.outNewFilePath = PersistentFileUtil::GetPersistentFilePath(PathData::URL_UNCOMPRESS_ASSET);
  Log::Info("开始解压文件：" + job.inFile);
  // Started last, because the worker reads the fields filled in above.
  job.worker.Start("install", [this, &job](const std::stop_token& stop) { DecompressLZMAFile(job, stop); });
}

// Repeats `Decode` until the length fits the table, the attempts run out or the disk is full, then
// splits the part once. A decode that ends normally with a wrong length is repeated like one that
// throws. A stopped worker returns without touching `_state`.
void DecompressPackage::DecompressLZMAFile(Job& job, const std::stop_token& stop) {
  const int64_t expected = job.packageInfo.length;
  int64_t length = 0;
  std::string lastError;
  for (;; ++job.tryCount) {
    length = 0;
    // Cleared for each attempt, so that the report after the loop describes the last one only.
    lastError.clear();
    try {
      length = Decode(job, stop);
    } catch (const std::exception& failure) {
      if (stop.stop_requested()) return;
      if (!NoteDiskFull(MessageAndTrace(failure))) {
        lastError = fmt::format("DecompressLZMAFile error : tryCount: {},{},inFile:{}", job.tryCount,
                                MessageAndTrace(failure), job.inFile);
        // Reports some of the attempts only, so that a part that keeps failing does not flood the
        // queue.
        if (job.tryCount == 3 || job.tryCount == 6 || job.tryCount == 9) UpLoadErrorMessage(lastError);
      }
    }
    if (length == expected || job.tryCount > _tryMaxCount || _diskFull) break;
    if (!Thread::Sleep(stop, kRetryPause)) return;
  }

  const bool isDecoded = length == expected;
  if ((isDecoded && DecompressOneFile(job, stop)) || stop.stop_requested()) return;

  if (job.tryCount > _tryMaxCount) {
    if (!lastError.empty()) UpLoadErrorMessage(lastError);
    const std::string name = Part::DecodedName(job.data.index);
    UpLoadErrorMessage(
        isDecoded
            ? fmt::format("{}解压散文件出现错误  进行尝试 第: {}次重试", name, job.tryCount)
            : fmt::format("{}解压之后结果错误 长度 比对不一致 进行尝试 第: {}次重试 目标的长度是：{},库的长度：{}",
                          name, job.tryCount, length, expected));
  }
  _state = isDecoded ? STATE_DECOMPRESS_ERROR : STATE_LZMA_ERROR;
}

int64_t DecompressPackage::Decode(Job& job, const std::stop_token& stop) {
  job.progress.SetState(LzmaProgress::kDecoding);
  // The writer below appends, so bytes left by an earlier attempt would otherwise stay in front of
  // the new ones.
  Files::Remove(job.outPath);
  FileReader in(job.inFile);
  // Under its own name, where `DelAllCopyFile` finds what a killed run has left.
  FileWriter out(job.outPath, FileWriter::Mode::Append);
  job.progress.totalInSzie = in.size();

  int64_t read = 0, written = 0;
  Lzma::Decode(
      [&](std::span<char> buffer) {
        const size_t count = in.Read(buffer);
        read += static_cast<int64_t>(count);
        return count;
      },
      [&](std::string_view bytes) {
        // Tested for each block of output, so a stop ends the decoding midway.
        ThrowIfStopped(stop);
        out.Write(bytes);
        written += std::ssize(bytes);
        // The fraction follows the compressed bytes read: half of the input gives 0.5, shown as
        // 0.35 of the part.
        job.progress.SetProgress(read, written);
      });
  out.Commit(FileWriter::Flush::Later);
  return written;
}

bool DecompressPackage::DecompressOneFile(Job& job, const std::stop_token& stop) {
  std::vector<std::string> bundles;
  try {
    // The decoded part replaces it, and its space is free before the bundles are written.
    // Splitting is not followed by another decode, so the file is not needed again.
    Files::Remove(job.inFile);
    // The temporary `Splitter` ends with this statement and closes its reader, before the decoded
    // part is removed below.
    auto records = Splitter(*this, job, stop).Run();
    if (!records) return false;
    // The paths are collected now because the records are moved into the queue before the flush
    // needs them.
    for (const Ref<ResVO>& record : *records) bundles.push_back(Path::Join(job.outNewFilePath, record->guidName));
    Files::Remove(job.outPath);
    _lzmaQueue.Push({&job, std::move(*records)});
  } catch (const std::exception& failure) {
    NoteDiskFull(MessageAndTrace(failure));
    UpLoadErrorMessage("DecompressOneFile:" + MessageAndTrace(failure));
    return false;
  }

  // The main thread handles the result meanwhile, and waits for this only before the record vouches for the bundles.
  try {
    Files::FlushFiles(bundles);
  } catch (const Error& failure) {
    // Kept in the job instead of being returned, since the result has already been queued as a
    // success.
    job.flushFailure = failure;
  }
  return true;
}

// A file that cannot be read gives an empty text and a queued error, not an exception.
std::string DecompressPackage::GetFileMd5(const std::string& path) {
  try {
    FileReader file(path);
    return GetFileMd5(file);
  } catch (const Error& failure) {
    UpLoadErrorMessage(fmt::format("获取md5文件出现异常： path= {},{}", path, MessageAndTrace(failure)));
    return {};
  }
}

// Reads from the stream's present position to its end and leaves it there. A read error passes to
// the caller.
std::string DecompressPackage::GetFileMd5(FileReader& fileStream) {
  Md5 digest;
  std::vector<char> buffer(kBufferSize);
  while (const size_t count = fileStream.Read(buffer)) digest.Add({buffer.data(), count});
  return digest.Finish();
}

}  // namespace motte
