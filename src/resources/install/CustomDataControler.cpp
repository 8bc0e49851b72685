/*
 * Does two separate jobs for the package's loose files. At run time it lists those that persistent
 * storage lacks and copies them one by one: `StartInit` hands a file to the decompression worker,
 * whose callback leads through `FileEnd` back to `StartInit` until the list is empty. When a
 * package is prepared, it pads the audio files with zero bytes and writes the pad's length into
 * their names, from which the reading side learns how much to cut off.
 */
#include "resources/install/CustomDataControler.h"

#include <fmt/format.h>

#include "host/assets/BuiltinResources.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "resources/downloads/AsynProgressVO.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/paths/StreamingFileUtil.h"
#include "resources/update/ResUpdate.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

/// The sound engine opens it by this name, so it is never padded.
constexpr std::string_view kInitBank = "Init.bnk";

/// "hit" of "hit_12.wem".
std::string StemWithoutPad(std::string_view fileName) {
  // A name without an underscore is a single piece and is kept whole.
  std::vector<std::string> pieces = Text::Split(Path::Stem(fileName), "_");
  if (pieces.size() > 1) pieces.erase(pieces.begin() + 1);
  return Text::Join(pieces, "_");
}

}  // namespace

void CustomDataControler::StartCustomDataCheck(Action completeBack, ProgressCallback processBack) {
  if (!completeBack || !processBack) throw Error("Both callbacks are required");
  _completeBack = std::move(completeBack);
  _processBack = std::move(processBack);
  ++_run;
  _initList.clear();
  for (const Ref<ResVO>& record : GameVersion::instance().GetResNotABVOList()) {
    if (!PersistentFileUtil::IsExistFile(record->name) && record->isStreamingFile()) {
      _initList.push_back(record);
    }
  }
  _initNum = static_cast<int>(_initList.size());
  StartInit();
}

void CustomDataControler::StartInit() {
  if (_initList.empty()) return _completeBack();
  const Ref<ResVO> record = std::move(_initList.front());
  _initList.pop_front();
  const bool isLast = _initList.empty();
  // The run number is captured by value, so a late answer from a replaced run is dropped: it
  // neither reports progress nor starts a file.
  const FileCallback onEnd{this, [this, run = _run](std::string_view name, const Ref<ResVO>& vo) {
                             if (run == _run) FileEnd(name, vo);
                           }};
  // The rows of the files that were copied are saved with the last, or after it if it fails: no later run would enter
  // them, since their files are there.
  const FileCallback onFailure{this, [onEnd, isLast](const std::string& name, const Ref<ResVO>& vo) {
                                 if (isLast) ResUpdate::instance().SaveVersionFile(false);
                                 onEnd(name, vo);
                               }};
  DecompressionAndWriteFileUtil::instance().AddDecompressFile(*record, isLast, onEnd, onFailure);
}

void CustomDataControler::FileEnd(std::string_view /*name*/, const Ref<ResVO>& /*vo*/) {
  const auto progress = New<AsynProgressVO>();
  progress->allAsynNum = _initNum;
  // The file that has just ended left the list when it was started: of 3 files, the first to end
  // finds 2 left and reports 1.
  progress->curCompleteAsynNum = _initNum - static_cast<int>(_initList.size());
  const uint64_t run = _run;
  _processBack(progress);
  // The callback may itself call `StartCustomDataCheck`, which starts a first file of its own.
  // Going on here too would put two files of the new run under way at once.
  if (run == _run) StartInit();
}

void CustomDataControler::AudioFileConfusion() {
  // Drops the cached length, so that this pass works from the text as it is now.
  _aliasLen = -1;
  const std::string folder = Path::Join(StreamingFileUtil::folder(), "CustomDatas/Audio");
  for (const std::string& file : Files::ListFilesRecursively(folder)) {
    const std::string name = Path::FileName(file), extension = Path::Extension(file);
    if ((extension != ".wem" && extension != ".bnk") || name == kInitBank) continue;

    const std::string oldPath = Path::Join(folder, file);
    const std::string newPath = Path::Join(Path::Folder(oldPath), StemWithoutPad(name) + GetAliasNameExt() + extension);
    Bytes bytes = Files::Read(oldPath);
    // An earlier pad goes before the new one is added. If the length changes from 12 to 20,
    // "hit_12.wem" loses 12 zeros, gains 20 and becomes "hit_20.wem".
    if (Text::Contains(name, "_")) bytes = AudioFileUnConfusion(bytes, name);
    Files::Write(newPath, bytes.append(GetAliasLen(), '\0'));
    // If the length is unchanged, both paths are the same file, and removing it would delete what
    // was just written.
    if (newPath != oldPath) Files::Remove(oldPath);
  }
  Log::Info("音频文件混淆成功");
}

Bytes CustomDataControler::AudioFileUnConfusion(std::string_view fileDatas, std::string_view fileName) {
  if (fileName == kInitBank) return Bytes(fileDatas);
  const std::vector<std::string> pieces = Text::Split(Path::Stem(fileName), "_");
  // No number and an unreadable one both become -1, so that one check rejects them. A pad of 0 is
  // valid and cuts nothing.
  const int padLength = pieces.size() > 1 ? NumberText::ParseInt32(pieces[1]).value_or(-1) : -1;
  if (padLength < 0 || padLength > std::ssize(fileDatas)) {
    throw Error(fmt::format("The name {} states no pad that fits the file", fileName));
  }
  return Bytes(fileDatas.substr(0, fileDatas.size() - padLength));
}

int CustomDataControler::GetAliasLen() {
  if (_aliasLen >= 0) return _aliasLen;
  int sum = 0;
  for (const char16_t unit : Text::ToUtf16(BuiltinResources::LoadText("AliasNameExt").value_or(""))) sum += unit;
  // The text "AB" gives 65 + 66 - 1 = 130. A missing or empty one would give -1, which means "not
  // worked out yet" in the cache, so it is raised to 0.
  return _aliasLen = std::max(sum - 1, 0);
}

}  // namespace motte
