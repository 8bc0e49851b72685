#include "resources/update/ResUpdate.h"

#include "lib/storage/PersistentFileUtil.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"
#include "resources/paths/PathData.h"
#include "resources/versions/GameVersion.h"

namespace motte {

bool ResUpdate::SaveVersionFile(bool isRightNow) {
  if (!isRightNow) {
    DecompressionAndWriteFileUtil::instance().AddVersionSave(_resText.text());
    return true;
  }
  const std::lock_guard lock(_saveLock);
  return WriteVersionText(_resText.text());
}

bool ResUpdate::WriteVersionText(std::string_view text) {
  const std::lock_guard lock(_saveLock);
  return PersistentFileUtil::WriteTextFile(PathData::InBundleFolder(GameVersion::VERSION_NAME), text);
}

void ResUpdate::UpdateCurVersioConfig() { GameVersion::instance().InitCurVersionVO(_resText.text()); }

}  // namespace motte
