/*
 * Checks what the device layer reports on a desktop: a lasting id, the locale, memory and free
 * space, and the stored preferences. Ids and preferences live in files under the persistent root,
 * so tests remove or overwrite these to imitate a fresh or damaged installation. The locale comes
 * from environment variables, which the test sets for the whole process.
 */
#include "host/core/Settings.h"
#include "host/device/DesktopClasses.h"
#include "host/device/Device.h"
#include "host/device/DeviceInfo.h"
#include "host/files/Files.h"
#include "host/files/Preferences.h"
#include "host/files/Roots.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// What a new run of the application would get.
std::string FreshDeviceId() {
  // New class objects remember nothing of the old ones, so an id that stays the same must have
  // come from storage.
  Device::SetClasses(MakeDesktopClasses());
  return Device::FindClass(Device::kAppClass)->Call<std::string>("GetOpenUDID");
}

TEST(DeviceTest, TheIdLastsAsLongAsThePersistentRoot) {
  const std::string first = FreshDeviceId();
  EXPECT_THAT(first, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(FreshDeviceId(), first);
  Files::RemoveFolder(Roots::persistent);
  EXPECT_NE(FreshDeviceId(), first);
}

TEST(DeviceTest, TheLocaleNamesTheLanguage) {
  // Value of `LC_ALL`, expected locale, expected language. The encoding and the part after "@" are
  // cut off, "C" counts as English, and an empty value falls through to `LANG`.
  const std::array<const char*, 3> cases[] = {
      {"pt_BR.UTF-8", "pt_BR", "Portuguese"},
      {"de_DE@euro", "de_DE", "German"},
      {"zh_CN.UTF-8", "zh_CN", "ChineseSimplified"},
      {"zh_HK", "zh_HK", "ChineseTraditional"},
      {"zh", "zh", "Chinese"},
      {"hi_IN", "hi_IN", "Unknown"},
      {"C.UTF-8", "en", "English"},
      {"", "ja_JP", "Japanese"},
  };
  // This variable ranks between the other two and would hide `LANG` in the last case.
  unsetenv("LC_MESSAGES");
  setenv("LANG", "ja_JP", 1);
  for (const auto& [variable, locale, language] : cases) {
    setenv("LC_ALL", variable, 1);
    EXPECT_EQ(DeviceInfo::locale(), locale);
    EXPECT_EQ(DeviceInfo::systemLanguage(), language);
  }
}

TEST(DeviceTest, MemoryAndFreeSpaceAreMeasured) {
  EXPECT_GT(DeviceInfo::availableMemory(), 0);
  EXPECT_GT(DeviceInfo::memorySize(), DeviceInfo::availableMemory());
  EXPECT_GT(DeviceInfo::processMemory().total, 0);
  EXPECT_GT(DeviceInfo::freeSpace(), 5);
  // The setting replaces the measurement. The line above makes sure that the measured value was a
  // different one.
  Settings::Set("device.freeSpace", "5");
  EXPECT_EQ(DeviceInfo::freeSpace(), 5);
}

TEST(PreferencesTest, ValuesAreKeptAndADamagedFileStartsAfresh) {
  EXPECT_EQ(Preferences::Text("Language", "English"), "English");
  Preferences::Set("Language", "中文\n\"");
  Preferences::Set("Other", "");
  EXPECT_EQ(Preferences::Text("Language", "English"), "中文\n\"");
  // An empty text that was stored is a value, so the fallback is not used.
  EXPECT_EQ(Preferences::Text("Other", "fallback"), "");

  // A file cut short, one that holds no object, and an entry of the wrong type. Each reads as if
  // nothing were stored, and the next write works again.
  for (const char* damage : {"{\"Language\": ", "[1]", "{\"Language\": 4}"}) {
    Files::Write(Roots::persistent + "/Preferences.json", damage);
    EXPECT_EQ(Preferences::Text("Language", "English"), "English");
    Preferences::Set("Language", "Thai");
    EXPECT_EQ(Preferences::Text("Language"), "Thai");
  }
}

}  // namespace
}  // namespace motte::test
