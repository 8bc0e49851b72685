/*
 * Stores and merges the per-property flags and component indexes of one templated object. The
 * setters and getters go through SetFlag and FindFlag, which treat a missing class, a null class
 * and a missing property alike as no flag. CopyTemplateToMe merges another item's maps into this
 * one's.
 */
#include "ui/templates/UITemplateItemMeta.h"

namespace motte {
namespace {

using PropertyFlags = UITemplateItemMeta::PropertyFlags;

/// Adds the class when it is missing.
DictionaryKStringVBool& FlagsOfClass(PropertyFlags& flags, const std::string& className) {
  // A key can be present with a null dictionary, which is replaced as well, so the dereference
  // below is valid.
  if (!flags.ContainsKey(className) || !flags.Get(className)) flags.Set(className, New<DictionaryKStringVBool>());
  return *flags.Get(className);
}

std::optional<bool> FindFlag(const PropertyFlags& flags, const std::string& className, const std::string& description) {
  Ref<DictionaryKStringVBool> ofClass;
  flags.TryGetValue(className, ofClass);
  return ofClass && ofClass->ContainsKey(description) ? std::optional(ofClass->Get(description)) : std::nullopt;
}

bool SetFlag(PropertyFlags& flags, const std::string& className, const std::string& description, bool value,
             bool isOverride) {
  const std::optional<bool> stored = FindFlag(flags, className, description);
  // With true stored, setting false changes nothing unless isOverride is set, and setting true
  // again returns false either way. A missing flag is added in both modes.
  if (stored && (!isOverride || *stored == value)) return false;
  FlagsOfClass(flags, className).Set(description, value);
  return true;
}

template <class Dictionary>
void Merge(Dictionary& target, const Dictionary& source) {
  for (const auto& [key, value] : source) target.Set(key, value);
}

/// The two share nothing afterwards.
void Merge(PropertyFlags& target, const PropertyFlags& source) {
  // This overload wins over the template for nested maps. The template would copy the inner
  // references, and an edit to one item would then show in the other. Null inner maps are skipped.
  for (const auto& [className, flags] : source) {
    if (flags) Merge(FlagsOfClass(target, className), *flags);
  }
}

}  // namespace

int UITemplateItemMeta::GetComponentMaxIndex() const {
  // Keys 1 and 4 give 4. The count check is needed because the maximum of an empty range is
  // undefined.
  return componentIndexMap->Count() > 0 ? std::ranges::max(componentIndexMap->Keys()) : 0;
}

bool UITemplateItemMeta::SetPropertyControl(const std::string& className, const std::string& description,
                                            bool isControl, bool isOverride) {
  return SetFlag(*propertyControlParm, className, description, isControl, isOverride);
}

bool UITemplateItemMeta::SetPropertyEditParm(const std::string& className, const std::string& description,
                                             bool isControl, bool isOverride) {
  return SetFlag(*propertyEditParm, className, description, isControl, isOverride);
}

bool UITemplateItemMeta::GetPropertyControl(const std::string& className, const std::string& description) const {
  return FindFlag(*propertyControlParm, className, description).value_or(true);
}

bool UITemplateItemMeta::CanPropertyEdit(const std::string& className, const std::string& description) const {
  // Reads the control flags, like GetPropertyControl, but negated and with the other default. A
  // flag of true gives controlled and not editable, false gives the reverse, and no flag gives
  // true from both.
  return !FindFlag(*propertyControlParm, className, description).value_or(false);
}

void UITemplateItemMeta::CopyTemplateToMe(const UITemplateItemMeta& source, bool isCopyAll) {
  // With isCopyAll, copying an item to itself would clear the maps before reading them.
  if (&source == this) return;
  // Generic because the member pointers have two types, flag maps and index maps. The maps are
  // cleared and filled in place, since the references to them are const.
  const auto copy = [&](auto map) {
    if (isCopyAll) (this->*map)->Clear();
    Merge(*(this->*map), *(source.*map));
  };
  isControlAll = source.isControlAll;
  copy(&UITemplateItemMeta::propertyControlParm);
  copy(&UITemplateItemMeta::propertyEditParm);
  copy(&UITemplateItemMeta::componentIndexMap);
  copy(&UITemplateItemMeta::deleteComponentMap);
}

}  // namespace motte
