/*
 * Feeds small in-memory language tables to the localization classes and checks what lookups give
 * back. A table gets its bytes through a replaceable load function, so these cases need no table
 * files, and captured log text shows which input counts as a problem. The chosen language lives in
 * the shared preferences rather than in one table, so a value set there before a table is read
 * decides which column it uses.
 */
#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "host/files/Preferences.h"
#include "lib/events/EventManager.h"
#include "resources/localization/XLocalization.h"
#include "resources/localization/XLocalizationManager.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// The bytes are captured by value and the requested name is ignored. The function is set after
// construction, so reading starts no earlier than a later call on the table.
Ref<XLocalization> TableOf(const std::string& bytes) {
  const auto table = New<XLocalization>("table");
  table->loadFunction = [bytes](std::string_view) { return std::optional(bytes); };
  return table;
}

TEST(XLocalizationTest, LinesAreSplitAtTheirFirstComma) {
  const LogCapture log;
  const auto table = TableOf(
      "\xEF\xBB\xBFKEY,Text\r\n\r\n\tlist,a, \"b\"\nempty,\nlonely\n,nameless\ntwice,1\ntwice,2\n"
      "tap,Click\ntap Mobile,\nverse,one\\ntwo");
  // A row without a comma is its own text, and a later duplicate wins. The row "tap Mobile,"
  // replaces the text of "tap" although its own text is empty, and unlike "twice" it logs nothing.
  const std::pair<const char*, const char*> cases[] = {{"list", "a, \"b\""}, {"empty", ""}, {"lonely", "lonely"},
                                                       {"twice", "2"},       {"tap", ""},   {"verse", "one\ntwo"},
                                                       {"KEY", "KEY"}};
  for (const auto& [key, text] : cases) EXPECT_EQ(table->Get(key), text) << key;
  EXPECT_FALSE(table->Exists(""));
  EXPECT_EQ(log.text(), "Localization key 'twice' is already present\n");
  EXPECT_EQ(TableOf("\r\n\t")->Get("any"), std::nullopt);
}

TEST(XLocalizationTest, AFileWithoutAHeaderIsReadAsAssignments) {
  int changes = 0;
  EventManager::instance().AddHandler("CHANGE_LANGUAGE", [&](const auto&...) { ++changes; });
  // The split is at the first equals sign and both sides are trimmed, so " a = 1 = one\n " gives
  // "1 = one" and a line break. Trimming must come before unescaping, or that final break would be
  // lost.
  const auto table = TableOf("// note = no\n a = 1 = one\\n \nb=\n=c\nd=1\nd=2\n");
  EXPECT_EQ(table->Get("a"), "1 = one\n");
  EXPECT_EQ(table->Get("d"), "2");
  for (const char* key : {"// note", "b", ""}) EXPECT_FALSE(table->Exists(key)) << key;
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Preferences::Text("Language"), "English");
}

TEST(XLocalizationTest, MergedLanguagesFallBackOnTheFirst) {
  const LogCapture log;
  Preferences::Set("Language", "Klingon");
  const auto table = TableOf("KEY,English\nyes,Yes\nno,No\nsum,{1}+{0}={2}");
  // Arguments are put in by one pass: {1} becomes 2, {0} becomes the text "{1}", which is not
  // expanded again, and {2} stays because it has no argument.
  EXPECT_EQ(table->Format("sum", {"{1}", 2}), "2+{1}={2}");
  ASSERT_TRUE(table->Merge("KEY,German\nyes,Ja\nnew,Neu"));
  EXPECT_EQ(table->Get("yes"), "Yes");
  EXPECT_EQ(log.Count("Language not found: Klingon"), 1);

  EXPECT_FALSE(table->SelectLanguage("French"));
  ASSERT_TRUE(table->SelectLanguage("German"));
  EXPECT_EQ(table->Get("yes"), "Ja");
  EXPECT_EQ(table->Get("no"), "No");
  EXPECT_EQ(table->Get("new"), "Neu");
  EXPECT_EQ(Preferences::Text("Language"), "German");
}

TEST(StartUpTextsTest, FollowTheDeviceAndFallBackOnEnglish) {
  const LogCapture log;
  for (const auto& [locale, cancel] : {std::pair{"zh_CN", "取消"}, {"zh_TW", "取消"}, {"ko_KR", "Cancel"}}) {
    setenv("LC_ALL", locale, 1);
    XLocalizationManager manager;
    EXPECT_EQ(manager.GetResourcesLanguage("loading10"), cancel);
    for (const char* key : {"loading1", "loading2", "loading4", "loading5", "loading6", "loading7", "loading8",
                            "loading9", "loading12", "loading13", "hotUpdateError"}) {
      // An unknown key comes back as the key plus a language suffix, as "other" does below, so a
      // text that starts with its key would mean a missing entry.
      EXPECT_THAT(manager.GetResourcesLanguage(key), Not(AnyOf(IsEmpty(), StartsWith(key))));
    }
    EXPECT_THAT(manager.GetResourcesLanguage("loading4"), HasSubstr("[&0&]"));
    EXPECT_EQ(manager.GetResourcesLanguage("other"), "other_en");
  }
  EXPECT_EQ(log.text(), "");
}

TEST(MissingTablesTest, AreNoError) {
  std::vector<Log::Level> levels;
  const auto subscription = Log::Listen([&](Log::Level level, auto, auto) { levels.push_back(level); });
  XLocalizationManager::instance().ChangeLg("en");
  EXPECT_EQ(XLocalizationManager::instance().GetValue("Login.txt", "tip"), std::nullopt);
  EXPECT_THAT(levels, ElementsAre(Log::Level::Info));
}

}  // namespace
}  // namespace motte::test
