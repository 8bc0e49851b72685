/*
 * Passes text changes on to the `XUILocalize` beside the label. Each method asks `Localizer`
 * first, and drops the change when that comes back empty.
 */
#include "ui/extended/ExtendLabel.h"

#include "host/scene/SceneObject.h"
#include "lib/logging/LogManager.h"
#include "ui/localization/XUILocalize.h"

namespace motte {

void ExtendLabel::SetText(std::string str) const {
  if (const auto localizer = Localizer()) localizer->ReplaceTextString(std::move(str));
}

void ExtendLabel::ChangeFileAndKey(std::string file, std::string changeKey) const {
  if (const auto localizer = Localizer()) localizer->Text(std::move(file), std::move(changeKey));
}

void ExtendLabel::ChangeKey(std::string changeKey) const {
  if (const auto localizer = Localizer()) localizer->Text(std::move(changeKey));
}

// Looks the component up afresh on each call, so one that is added later is found, and each failed
// call logs again.
Handle<XUILocalize> ExtendLabel::Localizer() const {
  const Handle<XUILocalize> localizer = GetComponent<XUILocalize>();
  if (!localizer) LogManager::instance().LogError("没有加入本地化语言组件（XUILocalize）");
  return localizer;
}

}  // namespace motte
