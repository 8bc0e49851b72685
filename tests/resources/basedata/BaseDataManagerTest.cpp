/*
 * Writes small JSON tables and their translations into the package folder and queries them through
 * a BaseDataManager. The tests cover lookup by key, filters by attribute, a change of language and
 * faulty tables. Each test has its own manager and log capture, so the counted warnings come from
 * that test's queries.
 */
#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "lib/events/EventManager.h"
#include "resources/basedata/BaseDataManager.h"
#include "resources/localization/XLocalizationTextPath.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class BaseDataManagerTest : public Test {
 protected:
  BaseDataManagerTest() {
    Settings::Set("isScriptResource", "true");
    // The outer names x, y and z differ from the ids, so a lookup that used them instead of the
    // "key" field would be noticed. The ids are unsorted, so the expected 7, 3, 5 is the order of
    // the file.
    Write("basedata/Hero", R"({"key": "id", "data": {
        "x": {"id": 7, "camp": 1, "name": "n7"},
        "y": {"id": 3, "camp": 2, "name": "n3", "rare": true},
        "z": {"id": 5, "camp": 1, "name": "n5"}}})");
    Write("zh-CN/Hero", R"({"7": {"name": "关羽"}})");
    // Entry 99 matches no row of the table, so this language also brings a translation that has
    // nowhere to go.
    Write("en/Hero", R"({"99": {"name": "nobody"}, "7": {"name": "Guan Yu"}})");
  }

  static void Write(const std::string& name, std::string_view text) {
    Files::Write(Roots::package + "/assets/GameData/basedb_A/" + name + ".json", text);
  }

  static Values IdsOf(const Ref<ArrayList>& rows) {
    Values ids;
    for (const Value& row : rows->items) ids.push_back(row.As<Hashtable>()->Get("id"));
    return ids;
  }

  BaseDataManager data;
  LogCapture log;
};

TEST_F(BaseDataManagerTest, RowsAreFoundByKeyAndKeepTheirOrder) {
  EXPECT_THAT(IdsOf(data.getBaseDataLOAry("Hero")), ElementsAre(7, 3, 5));
  EXPECT_EQ(data.getBaseDataNum("Hero"), 3);
  EXPECT_EQ(data.getBaseDataLO("Hero", "3")->Get("name"), "n3");
  EXPECT_TRUE(data.checkBaseDataLO("Hero", "5"));
  EXPECT_FALSE(data.checkBaseDataLO("Hero", "x"));
  EXPECT_FALSE(data.getBaseDataLO("Hero", "4"));
  // Counting the bare prefix shows that the failed check for "x" stayed silent: the one warning
  // belongs to the failed get for "4".
  EXPECT_EQ(log.Count("基础数据表"), 1);
  EXPECT_EQ(log.Count("基础数据表Hero基础数据主键值为4不存在"), 1);
}

TEST_F(BaseDataManagerTest, FiltersCompareTextsAndAreAnsweredOnce) {
  const auto firstCamp = data.getBaseDataByAttr("Hero", Hashtable::Of({{"camp", "1"}}));
  EXPECT_THAT(IdsOf(firstCamp), ElementsAre(7, 5));
  // The text "1" and the number 1 select the same rows, and the second query is answered with the
  // list that the first one made.
  EXPECT_EQ(data.getBaseDataByAttr("Hero", Hashtable::Of({{"camp", 1}})), firstCamp);
  EXPECT_THAT(IdsOf(data.getBaseDataByAttr("Hero", Hashtable::Of({{"camp", 1}, {"name", "n5"}}))), ElementsAre(5));
  EXPECT_THAT(IdsOf(data.getBaseDataByAttr("Hero", Hashtable::Of({{"rare", ""}}))), IsEmpty());
  // Rows 7 and 5 both match, and the first in table order is given.
  EXPECT_EQ(data.getSingleBaseDataByAttr("Hero", Hashtable::Of({{"camp", 1}}))->Get("id"), 7);
  EXPECT_FALSE(data.getSingleBaseDataByAttr("Hero", Hashtable::Of({{"camp", 9}})));
  EXPECT_FALSE(data.getBaseDataByAttr("Hero", nullptr));
}

TEST_F(BaseDataManagerTest, ALanguageChangeReachesRowsThatAreHeld) {
  data.Init();
  // The row is fetched before the change and not again after it, so the new name can only show if
  // the held row itself is updated. Its camp is not in the translation and must stay.
  const auto row = data.getSingleBaseDataByAttr("Hero", Hashtable::Of({{"id", 7}}));
  EXPECT_EQ(row->Get("name"), "关羽");
  XLocalizationTextPath::SetCurrentLgId("en");
  EventManager::instance().SendEvent("BEFORE_ON_LOCALIZE");
  EXPECT_EQ(row->Get("name"), "Guan Yu");
  EXPECT_EQ(row->Get("camp"), 1);
}

TEST_F(BaseDataManagerTest, ABadTableIsReportedOnce) {
  Write("basedata/Blank", "nothing");
  for (const auto& [name, warning] : {std::pair{"Gone", "Gone不存在"}, {"Blank", "Blank的json文件不存在"}}) {
    EXPECT_FALSE(data.getBaseDataLOAry(name));
    // The first request for a bad table gives null and later ones an empty list, while the warning
    // is logged once for all three queries.
    EXPECT_EQ(data.getBaseDataLOAry(name)->Count(), 0);
    EXPECT_FALSE(data.getBaseDataByAttr(name, New<Hashtable>()));
    EXPECT_EQ(log.Count(warning), 1);
  }
  // Both rows have id 1 under different outer names. The clash throws instead of letting one row
  // replace the other.
  Write("basedata/Twice", R"({"key": "id", "data": {"a": {"id": 1}, "b": {"id": 1}}})");
  EXPECT_THROW(data.getBaseDataNum("Twice"), Error);
}

}  // namespace
}  // namespace motte::test
