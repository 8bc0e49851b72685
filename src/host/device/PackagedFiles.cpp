/*
 * Lists, reads and copies the files under the package's "assets" folder. Reads and copies become
 * jobs in a queue, which one worker thread takes one after another, while callers poll by file
 * name. A job shares its result record with the map and does not touch the map itself, so a record
 * can be replaced or dropped while its job still runs. A copy also reports its end, good or bad,
 * in a message to the bridge object.
 */
#include "host/device/PackagedFiles.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/device/Device.h"
#include "host/device/DeviceInfo.h"
#include "host/files/FileReader.h"
#include "host/files/FileWriter.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/files/Roots.h"

namespace motte::inline host {
namespace {

// A stop request is checked and the progress updated once per piece, so this size sets how soon
// both take effect.
constexpr size_t kCopyPieceSize = size_t{1} << 20;

std::string PathOf(std::string_view name) { return Path::Join(Roots::package + "/assets", name); }

bool IsPackaged(std::string_view name) { return Path::StaysInside(name) && Files::IsFile(PathOf(name)); }

void Copy(const std::string& name, const std::string& target, std::atomic<float>& progress,
          const std::stop_token& stop) {
  if (!IsPackaged(name)) throw Error(fmt::format("The package holds no file {}", name));
  FileReader reader(PathOf(name));
  // The space is checked only for targets under the persistent root, since that is where
  // `freeSpace` measures. The added "/" keeps a sibling folder whose name merely begins like the
  // root from matching.
  if (target.starts_with(Roots::persistent + "/") && reader.size() > DeviceInfo::freeSpace()) {
    throw Error(fmt::format("Cannot write {}: Disk full", target));
  }

  FileWriter writer(target);
  std::vector<char> piece(kCopyPieceSize);
  size_t copied = 0;
  while (const size_t count = reader.Read(piece)) {
    if (stop.stop_requested()) throw Error(fmt::format("The copy of {} was stopped", name));
    writer.Write({piece.data(), count});
    copied += count;
    // For a file of 2.5 pieces, read in full pieces, this goes 0.4, 0.8, 1. An empty file does not
    // enter the loop, so there is no division by zero.
    progress = Clamp01(static_cast<float>(copied) / static_cast<float>(reader.size()));
  }
  // The package keeps the source, so a copy lost to a power cut can be made again.
  writer.Commit(FileWriter::Flush::Later);
  // An empty file gets its 1 here.
  progress = 1;
}

void ReportCopy(const std::string& name, const std::string& target, std::string_view message, std::string_view trace) {
  const nlohmann::json result = {
      {"fileName", name}, {"targetFileName", target}, {"errorMessage", message}, {"errorStack", trace}};
  // Success is told by an empty "errorMessage". Bytes that are not valid UTF-8 are replaced,
  // because the dump would otherwise throw and the report would be lost.
  Device::SendMessage(Device::kBridgeObject, "CustomEvent",
                      "WriteFileByFileStream_" + result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

std::vector<std::string> PackagedFiles::List(std::string_view folder) {
  if (!Path::StaysInside(folder)) return {};
  return Files::ListFilesRecursively(PathOf(folder));
}

int64_t PackagedFiles::PackageSize() {
  int64_t size = 0;
  for (const std::string& file : Files::ListFilesRecursively(Roots::package)) {
    // A file whose size cannot be found counts as 0 and does not spoil the sum.
    size += Files::Size(Path::Join(Roots::package, file)).value_or(0);
  }
  return size;
}

void PackagedFiles::StartRead(const std::string& name) {
  // Starting the same name again puts a new record in place; an earlier job still fills its own,
  // which callers no longer see.
  const auto read = _reads[name] = std::make_shared<Read>();
  Queue([name, read](const std::stop_token&) {
    // Stays `Missing` if the file is not packaged or reading it throws.
    ReadState state = ReadState::Missing;
    LogFailureOf([&] {
      if (!IsPackaged(name)) return;
      read->bytes = Files::Read(PathOf(name));
      state = ReadState::Ready;
    });
    // Stored after the bytes, because `BytesOf` takes them as soon as it sees `Ready`.
    read->state = state;
  });
}

PackagedFiles::ReadState PackagedFiles::StateOfRead(const std::string& name) const {
  if (const auto found = _reads.find(name); found != _reads.end()) return found->second->state;
  // Without a record the answer depends on the package alone: a file that is there counts as
  // `Reading`, even before `StartRead`.
  return IsPackaged(name) ? ReadState::Reading : ReadState::Missing;
}

std::optional<Bytes> PackagedFiles::BytesOf(const std::string& name) const {
  // `Ready` can only come from a record, so the `at` below finds one.
  if (StateOfRead(name) != ReadState::Ready) return std::nullopt;
  return _reads.at(name)->bytes;
}

void PackagedFiles::StartCopy(const std::string& name, const std::string& target) {
  // Kept under the source's name, so a second copy of the same file, even to another target, takes
  // over the progress that callers see.
  const auto progress = _copyProgress[name] = std::make_shared<std::atomic<float>>(0.0F);
  Queue([name, target, progress](const std::stop_token& stop) {
    try {
      Copy(name, target, *progress, stop);
      ReportCopy(name, target, "", "");
    } catch (const std::exception& failure) {
      // The exception ends here as a message, and the worker goes on to its next job. The progress
      // stays at the last value reached.
      ReportCopy(name, target, failure.what(), TraceOf(failure));
    }
  });
}

float PackagedFiles::ProgressOfCopy(const std::string& name) const {
  const auto found = _copyProgress.find(name);
  return found == _copyProgress.end() ? 0 : found->second->load();
}

void PackagedFiles::Queue(Work work) {
  _work.Push(std::move(work));
  // The job is already in the queue, so a running worker will come to it and a new one finds it at
  // once.
  if (_worker.isRunning()) return;
  _worker.Start("packaged files", [this](const std::stop_token& stop) {
    while (const std::optional<Work> next = _work.WaitPop(stop)) (*next)(stop);
  });
}

}  // namespace motte::inline host
