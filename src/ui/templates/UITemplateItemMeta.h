#pragma once

#include "lib/collections/Dictionaries.h"

namespace motte {

/// What one object of a window takes from its component template, and what the window may override.
class UITemplateItemMeta : public Object {
 public:
  /// A flag for each property, by the component's class name and then by the property's description.
  using PropertyFlags = DictionaryKStringVDictionaryKStringVBool;

  /// The largest key of `componentIndexMap`; 0 when it is empty.
  int GetComponentMaxIndex() const;
  bool IsDeleteTemplateComponent(int index) const { return deleteComponentMap->ContainsKey(index); }
  bool IsComponentTemplate(int index) const { return componentIndexMap->ContainsKey(index); }

  // A flag that is present changes only with `isOverride`. True when one was added or changed.
  bool SetPropertyControl(const std::string& className, const std::string& description, bool isControl,
                          bool isOverride);
  bool SetPropertyEditParm(const std::string& className, const std::string& description, bool isControl,
                           bool isOverride);
  /// True for a property without a flag.
  bool GetPropertyControl(const std::string& className, const std::string& description) const;
  /// False only for a property that is flagged as controlled.
  bool CanPropertyEdit(const std::string& className, const std::string& description) const;

  /// Takes over the source's flags and entries. Entries that only this item has stay, unless `isCopyAll`.
  void CopyTemplateToMe(const UITemplateItemMeta& source, bool isCopyAll);

  bool isControlAll = true;
  /// Whether the template controls a property, and whether the window may edit it.
  const Ref<PropertyFlags> propertyControlParm = New<PropertyFlags>();
  const Ref<PropertyFlags> propertyEditParm = New<PropertyFlags>();
  /// Class names by component index: those that come from the template, and those of them that the window removes.
  const Ref<DictionaryKIntVString> componentIndexMap = New<DictionaryKIntVString>();
  const Ref<DictionaryKIntVString> deleteComponentMap = New<DictionaryKIntVString>();
};

class DictionaryKStringVUITemplateItemMeta : public SerializableDictionary<std::string, Ref<UITemplateItemMeta>> {};

}  // namespace motte
