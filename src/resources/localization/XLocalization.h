#pragma once

#include "host/core/Callback.h"
#include "host/core/OrderedMap.h"

namespace motte {

/// One table of texts, read on its first lookup. Main thread only.
///
/// A table file has the header "KEY,language" and then a line "key,text" for each entry. Only the first comma of a line
/// counts, and a backslash followed by "n" is a line break. A file whose first line has no comma is read as
/// "key = text" lines instead, with "//" comments.
class XLocalization : public Object {
 public:
  /// One cell for each language, by key.
  using Dictionary = TextMap<std::vector<std::string>>;

  explicit XLocalization(std::string path = {}) : filePathName(std::move(path)) {}

  /// The text of the key followed by " Mobile", else of the key, else the key itself. Nothing when the table could
  /// not be read.
  std::optional<std::string> Get(std::string_view key);
  bool Exists(std::string_view key);
  /// The key's text with "{0}", "{1}", ... replaced by the parameters.
  std::optional<std::string> Format(std::string_view key, const Values& parameters);

  /// Selects the column, remembers its name and tells everybody. False when there is no such column.
  bool SelectLanguage(const std::string& language);
  /// Takes the built-in text resource as the table. False when it is missing or holds no table.
  bool LoadResource(std::string_view name);
  void SetDictionary(std::vector<std::string> languages, Dictionary dictionary);
  /// Adds a further table file. In a new language, the entries that it lacks read as in the first one. False when the
  /// bytes hold no table.
  bool Merge(std::string_view bytes);

  std::string filePathName;
  /// Reads a path in place of the asset manager.
  Callback<std::optional<Bytes>(std::string_view path)> loadFunction;
  Action onLocalize;
  /// Whether reading was tried.
  bool localizationHasBeenSet = false;

 private:
  void EnsureRead();
  /// Replaces the table with a file of either form.
  bool Load(const std::optional<Bytes>& bytes, const std::function<std::optional<Bytes>(const std::string&)>& reread);
  /// False, and no change, when the first line is no header.
  bool ReadColumn(std::string_view bytes, bool merge);
  void ReadAssignments(std::string_view bytes);
  int ColumnOf(std::string_view language) const;
  void AnnounceLanguage();

  /// Empty while nothing has been read.
  std::vector<std::string> _languages;
  Dictionary _dictionary;
  /// The entries of the "key = text" form.
  TextMap<std::string> _oldDictionary;
  /// -1 while no column is selected.
  int _languageIndex = -1;
  std::string _language;
  bool _merging = false;
};

}  // namespace motte
