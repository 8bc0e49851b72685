/*
 * Saves texts by key into one file of persistent storage and reads them back, also after damage to
 * that file or an interrupted save. Saving and loading report trouble through their results and
 * the log instead of raising it. A save goes to a temporary name first and is then renamed, so the
 * tests look for both paths.
 */
#include "host/files/FileWriter.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "lib/storage/SaveFile.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class SaveFileTest : public Test {
 protected:
  const SaveFile save{"sniper.es3"};
  const std::string path = Roots::persistent + "/sniper.es3";
  const LogCapture log;
};

TEST_F(SaveFileTest, TextsComeBackByKeyAcrossInstances) {
  EXPECT_FALSE(save.Exists());
  EXPECT_EQ(save.Load("data", "{}"), "{}");

  // Quotes, backslashes and line break escapes in the text check that it is escaped on saving and
  // comes back byte for byte.
  const std::string text = R"({"level": 3, "name": "狙击\"手\"", "note": "a\nb\\"})";
  EXPECT_TRUE(save.Save("data", text));
  EXPECT_TRUE(save.Save("other", ""));
  // Replaces the first text; the extra space would be lost if the text were parsed and formatted
  // again.
  EXPECT_TRUE(save.Save("data", text + " "));
  EXPECT_TRUE(save.Exists());

  const SaveFile again("sniper.es3");
  EXPECT_EQ(again.Load("data", "{}"), text + " ");
  EXPECT_TRUE(again.KeyExists("other"));
  // A stored empty text is a value, not a missing key, so the fallback is not used.
  EXPECT_EQ(again.Load("other", "fallback"), "");
  EXPECT_EQ(again.Load("missing", "fallback"), "fallback");
  EXPECT_TRUE(again.DeleteKey("other"));
  EXPECT_FALSE(again.DeleteKey("other"));
  // The older instance sees a deletion made through the other one.
  EXPECT_FALSE(save.KeyExists("other"));
  EXPECT_EQ(Files::Read(path).front(), '{');
  EXPECT_FALSE(Files::IsFile(path + std::string(FileWriter::kTemporarySuffix)));
  EXPECT_EQ(log.text(), "");
}

TEST_F(SaveFileTest, ADamagedFileReadsAsTheDefaultWithOneErrorLine) {
  // Covers an empty file, text that is not JSON, a wrong outer type, a wrong value type, a cut
  // string and a repeated key.
  const std::string cases[] = {
      "", "garbage", "[1, 2]", R"({"data": 5})", R"({"data": "cut)", R"({"data": "a", "data": "b"})"};
  for (const std::string& damaged : cases) {
    SCOPED_TRACE(damaged);
    Files::Write(path, damaged);
    const LogCapture errors;
    EXPECT_EQ(save.Load("data", "{}"), "{}");
    EXPECT_EQ(errors.Count("The save file sniper.es3 cannot be read"), 1) << errors.text();
    // Counting line breaks proves that nothing else was logged beside the expected line.
    EXPECT_EQ(errors.Count("\n"), 1) << errors.text();
  }
  // A save makes it whole again.
  EXPECT_TRUE(save.Save("data", "kept"));
  const LogCapture after;
  EXPECT_EQ(save.Load("data"), "kept");
  EXPECT_EQ(after.text(), "");
}

TEST_F(SaveFileTest, TheFileIsWrittenUnderATemporaryNameAndRenamed) {
  const std::string temporary = path + std::string(FileWriter::kTemporarySuffix);
  ASSERT_TRUE(save.Save("data", "first"));

  // What a run that was killed while saving left behind is never read, and is written over.
  Files::Write(temporary, "half of a sa");
  EXPECT_EQ(save.Load("data"), "first");
  ASSERT_TRUE(save.Save("data", "second"));
  EXPECT_EQ(save.Load("data"), "second");
  EXPECT_FALSE(Files::IsFile(temporary));

  // When the temporary file cannot be made, the saved file stays as it was.
  Files::MakeFolder(temporary);
  EXPECT_FALSE(save.Save("data", "third"));
  EXPECT_EQ(log.Count("cannot be written"), 1);
  EXPECT_EQ(save.Load("data"), "second");
}

TEST_F(SaveFileTest, ANameThatLeavesPersistentStorageIsRefused) {
  const SaveFile outside("../sniper.es3");
  EXPECT_FALSE(outside.Save("data", "x"));
  EXPECT_EQ(outside.Load("data", "{}"), "{}");
  EXPECT_FALSE(Files::IsFile(Roots::persistent + "/../sniper.es3"));
}

}  // namespace
}  // namespace motte::test
