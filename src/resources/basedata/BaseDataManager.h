#pragma once

#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "lib/convert/SamePropertyObjectUtil.h"

namespace motte {

/// Loads the game's base data tables on first use, lays the current language's texts over their rows, and remembers
/// the answers to queries. A table whose file is missing is reported once, gives none that time, and is empty from
/// then on. Results are the manager's own objects, not copies. Main thread only.
class BaseDataManager : public Object {
 public:
  /// From now on a change of language reaches the tables that are built.
  void Init();
  void OnLocalize(const Value& pSelf, std::string_view type, const Values& parms);

  /// Reads a table's data and language files ahead of its first use.
  void InitBaseData(const std::string& loName);
  void LoadLanguageFile(const std::string& loName);
  /// Lays the loaded language file over the table, if that is built.
  void InitLanguage(const std::string& loName);

  /// The rows: a `Hashtable` by key text, or an `ArrayList` in file order. A repeated key throws `Error`.
  Value getBaseDataMap(const std::string& loName, bool isMap);
  Ref<ArrayList> getBaseDataLOAry(const std::string& loName);
  int getBaseDataNum(const std::string& loName);

  /// None, and a warning, for an unknown key.
  Ref<Hashtable> getBaseDataLO(const std::string& loName, std::string_view baseId);
  Ref<Hashtable> getBaseDataLONoLog(const std::string& loName, std::string_view baseId);
  bool checkBaseDataLO(const std::string& loName, std::string_view baseId);

  // A row matches when it has every member of `parms`, with the same text.
  /// None without `parms` or without rows.
  Ref<ArrayList> getBaseDataByAttr(const std::string& loName, const Ref<Hashtable>& parms);
  /// The first match in file order, or none.
  Ref<Hashtable> getSingleBaseDataByAttr(const std::string& loName, const Ref<Hashtable>& parms);

  /// A new object of a described class, its public members filled from the row.
  template <class T>
  static Ref<T> CreatLOByHashtabel(const Ref<Hashtable>& loData) {
    Ref<T> record = New<T>();
    SamePropertyObjectUtil::CopyHashtableToLO(loData, record);
    return record;
  }

 private:
  struct Table {
    Ref<Hashtable> map = New<Hashtable>();
    Ref<ArrayList> list = New<ArrayList>();
  };

  /// Null when the table has just turned out to be missing.
  const Table* FindOrBuild(const std::string& loName);
  /// The rows to search; none when the query has no answer at all.
  Ref<ArrayList> RowsToFilter(const std::string& loName, const Ref<Hashtable>& parms);

  // All by table name.
  /// Files that wait for their table to be built. None stands for a text without JSON in it.
  TextMap<Ref<JSONNode>> _allBaseDataDic;
  /// Files that wait to be laid over their table.
  TextMap<Ref<JSONNode>> _allLanguageDataDic;
  OrderedMap<std::string, Table> _allDataDic;
  // The answers, by filter text.
  TextMap<TextMap<Ref<ArrayList>>> _allAtrDataAryDic;
  TextMap<TextMap<Ref<Hashtable>>> _allAtrDataDic;
};

}  // namespace motte
