#pragma once

#include <cstdint>
#include <string>

/// What the machine and the installed application are. A fact that cannot be found out is "Unknown" or 0.
namespace motte::inline host::DeviceInfo {

/// The setting "app.version".
std::string appVersion();
/// The setting "app.versionCode"; 1 without it.
int appVersionCode();
/// The setting "app.identifier"; the application's name without it.
std::string appIdentifier();

std::string model();
std::string name();
std::string operatingSystem();
std::string processorType();
int processorCount();
/// In MHz.
int processorFrequency();

// In megabytes.
int memorySize();
int availableMemory();

/// This process's proportional share of memory, in kilobytes.
struct ProcessMemory {
  int heap = 0;
  int total = 0;
};
ProcessMemory processMemory();

/// The bytes free under the persistent root, at most the setting "device.freeSpace".
int64_t freeSpace();

/// The user's language and country, from the locale: "pt_BR", or "pt" without a country.
std::string locale();
/// "pt"
std::string languageCode();
/// The language's English name: "Portuguese", "SerboCroatian", "ChineseSimplified", "ChineseTraditional", or "Chinese"
/// when the script is open. "Unknown" for a language that has no name here.
std::string systemLanguage();

}  // namespace motte::inline host::DeviceInfo
