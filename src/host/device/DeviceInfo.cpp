/*
 * Answers questions about the machine and the application from the settings, the environment,
 * `uname` and the Linux kernel's text tables. Nothing is cached: a call reads its source again, so
 * changing values such as the available memory are current. A table that cannot be read becomes an
 * empty text, which the callers turn into "Unknown" or 0.
 */
#include "host/device/DeviceInfo.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "host/core/Error.h"
#include "host/core/Maths.h"
#include "host/core/Settings.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"

namespace motte::inline host::DeviceInfo {
namespace {

constexpr std::string_view kUnknown = "Unknown";

// Keys are a bare language code or a code with a country. Only Chinese has entries with a country,
// since there the country decides the script.
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"af", "Afrikaans"},
    {"ar", "Arabic"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"et", "Estonian"},
    {"eu", "Basque"},
    {"fi", "Finnish"},
    {"fo", "Faroese"},
    {"fr", "French"},
    {"he", "Hebrew"},
    {"hr", "SerboCroatian"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"is", "Icelandic"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lt", "Lithuanian"},
    {"lv", "Latvian"},
    {"nb", "Norwegian"},
    {"nl", "Dutch"},
    {"nn", "Norwegian"},
    {"no", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"sr", "SerboCroatian"},
    {"vi", "Vietnamese"},
    {"zh", "Chinese"},
    {"zh_CN", "ChineseSimplified"},
    {"zh_SG", "ChineseSimplified"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_MO", "ChineseTraditional"},
    {"zh_TW", "ChineseTraditional"},
};

/// Empty when the system has no such table, or does not show it to this user.
std::string KernelTable(const char* table) {
  try {
    return Files::Read(table);
  } catch (const Error&) {
    return {};
  }
}

/// From one of the kernel's tables: the value of the first "key: value" line with that key, or without a key the
/// first line.
std::string KernelText(const char* table, std::string_view key = {}) {
  // The key must match all that stands before the first colon, so "Pss" does not pick up a
  // "Pss_Anon" line. From "MemTotal:   8388608 kB" the key "MemTotal" gives "8388608 kB".
  for (const std::string_view line : Text::Split(KernelTable(table), "\n")) {
    if (key.empty()) return std::string(Text::Trim(line));
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && Text::Trim(line.substr(0, colon)) == key) {
      return std::string(Text::Trim(line.substr(colon + 1)));
    }
  }
  return {};
}

/// The number in front of its unit.
double KernelNumber(const char* table, std::string_view key = {}) {
  const std::string text = KernelText(table, key);
  // "8388608 kB" is cut at the space and gives 8388608. A text without a space is parsed whole,
  // and one that is no number, the empty one included, gives 0.
  return NumberText::ParseDouble(text.substr(0, text.find(' '))).value_or(0);
}

std::string OrUnknown(std::string_view text) { return std::string(text.empty() ? kUnknown : text); }

utsname SystemNames() {
  // Zeroed first, so the names read as empty texts if `uname` fails.
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string appVersion() { return Settings::Text("app.version"); }

int appVersionCode() { return Settings::Integer("app.versionCode", 1); }

std::string appIdentifier() { return Settings::Text("app.identifier", Settings::Text("app.name")); }

std::string model() { return OrUnknown(KernelText("/sys/class/dmi/id/product_name")); }

std::string name() { return OrUnknown(SystemNames().nodename); }

std::string operatingSystem() {
  const utsname names = SystemNames();
  return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

std::string processorType() { return OrUnknown(KernelText("/proc/cpuinfo", "model name")); }

// The standard library may answer 0 when it cannot tell the count.
int processorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

int processorFrequency() {
  const double topKilohertz = KernelNumber("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  // The first table is in kilohertz: 3600000 gives 3600. Where it is missing, the speed listed for
  // the first processor in "/proc/cpuinfo" is used, which is in megahertz already.
  return RoundToInt(topKilohertz > 0 ? topKilohertz / 1000 : KernelNumber("/proc/cpuinfo", "cpu MHz"));
}

// The table counts in kilobytes: 8388608 / 1024 gives 8192 megabytes.
int memorySize() { return TruncateToInt(KernelNumber("/proc/meminfo", "MemTotal") / 1024); }

int availableMemory() { return TruncateToInt(KernelNumber("/proc/meminfo", "MemAvailable") / 1024); }

ProcessMemory processMemory() {
  constexpr const char* kTable = "/proc/self/smaps_rollup";
  // The kernel lists both in kilobytes, so they are not converted. Where the table is missing,
  // both are 0.
  return {.heap = TruncateToInt(KernelNumber(kTable, "Pss_Anon")), .total = TruncateToInt(KernelNumber(kTable, "Pss"))};
}

int64_t freeSpace() {
  const int64_t free = Files::FreeSpace(Roots::persistent);
  const std::optional<std::string> cap = Settings::Find("device.freeSpace");
  // The setting can lower the answer but not raise it: with 5000 bytes free, a cap of 1000 gives
  // 1000 and a cap of 9000 gives 5000.
  return cap ? std::min(free, NumberText::ToInt64(*cap)) : free;
}

std::string locale() {
  // The order is that of POSIX, where "LC_ALL" overrides the category and "LANG" is the last
  // resort. A variable set to an empty text counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || *value == '\0') continue;
    const std::string_view whole = value;
    // Cuts the encoding and the modifier: "pt_BR.UTF-8" gives "pt_BR", and "de_DE@euro" gives
    // "de_DE".
    const std::string_view bare = whole.substr(0, whole.find_first_of(".@"));
    // These name no language. The search stops here instead of going on, because a variable of
    // lower rank must not overrule this one; the answer is then "en".
    if (bare == "C" || bare == "POSIX") break;
    return std::string(bare);
  }
  return "en";
}

std::string languageCode() {
  const std::string whole = locale();
  return whole.substr(0, whole.find('_'));
}

std::string systemLanguage() {
  // The whole locale goes first, so "zh_TW" gives "ChineseTraditional" and not the plain "Chinese"
  // of "zh". "pt_BR" has no entry of its own and is found in the second round as "pt".
  for (const std::string& key : {locale(), languageCode()}) {
    for (const auto& [code, language] : kLanguageNames) {
      if (code == key) return std::string(language);
    }
  }
  return std::string(kUnknown);
}

}  // namespace motte::inline host::DeviceInfo
