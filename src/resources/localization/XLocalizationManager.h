#pragma once

#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "lib/control/Hook.h"
#include "resources/localization/XLocalizationTextPath.h"

namespace motte {

class XLocalization;

/// The way to the texts in the player's language: one table for each module file. Main thread only.
///
/// A replace stack holds one script table for each parameter of a text: `{value}`, or `{tableName, id, field}` for a
/// field of the base data. A table of another length is logged and skipped; anything else throws `Error`.
class XLocalizationManager : public Object {
 public:
  static XLocalizationManager& instance() { return Singleton<XLocalizationManager>(); }
  XLocalizationManager();

  /// Has every shown text take the new language: the UI connects it to its "OnLocalize" broadcast.
  static inline Hook<void()> relocalizeUi;

  /// The key itself when the table lacks it; nothing when there is no such table. Folders in `fileName` are ignored.
  std::optional<std::string> GetValue(std::string_view fileName, std::string_view key, const Values& replaceStack = {});
  /// A text of the built-in start-up table, in the device's language or else in English. It needs no scripts and no
  /// bundles. Empty when that table is missing.
  std::string GetResourcesLanguage(std::string_view key);
  /// The file behind such a table, from the built-in resources. A missing one is logged.
  static std::optional<Bytes> ReadStartUpTable(std::string_view path);
  /// The code of the device's language in that table.
  static std::string GetCurrentLanguage();
  /// The name may leave out ".txt".
  Ref<XLocalization> GetModuleLocal(std::string_view name);

  std::optional<std::string> ReplaceTextLabel(std::optional<std::string> text, const Values& replaceStack) const;
  /// Puts each text in the place of its marker, one after the other. Texts beyond the markers are ignored.
  std::string FillMarkers(std::string text, const std::vector<std::string>& textStack) const;
  /// Appends the text of each parameter; a missing row or field gives the empty text.
  void ParseText(const Values& parmStack, ListBase& textStack) const;
  /// The same, and appends a `LocationParmVO` for each.
  void ReplaceTextByArr(const Values& replaceStack, ListBase& textStack, ListBase& parmStack) const;

  /// The current language id: "zh-CN" at first.
  const std::string& GetCurrentLg() const { return XLocalizationTextPath::GetCurrentLgId(); }
  /// Sends "BEFORE_ON_LOCALIZE", then the message "OnLocalize" to the active UI, then "CHANGE_LANGUAGE".
  void ChangeLg(std::string lgId);

  /// Has one table read again. The name includes ".txt".
  void ClearText(std::string_view name) { mLocalDice->Remove(XLocalizationTextPath::TablePath(name)); }
  void ClearAllText() { mLocalDice->Clear(); }
  /// For tools: caches a table for each file of the current language's folder under the working directory. Throws
  /// `Error` when there is no such folder.
  void LoadAllLgText();

  /// `XLocalization` by resource path.
  Ref<Hashtable> mLocalDice = New<Hashtable>();
  /// The markers "[&0&]" to "[&10&]".
  std::vector<std::string> replaceList;

 private:
  Ref<XLocalization> _prelocalization;
  std::string _preLanguageCode;
};

}  // namespace motte
