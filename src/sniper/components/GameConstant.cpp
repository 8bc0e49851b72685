/*
 * Looks up each configuration text in the settings on every call, passing a built-in default
 * along; nothing is cached here, so callers get a new string each time.
 */
#include "sniper/components/GameConstant.h"

#include "host/core/Settings.h"

namespace motte {

std::string GameConstant::REMOTELOADPATH() {
  return Settings::Text("sniperRemoteLoadPath", "http://127.0.0.1:8000/mesk/assets/res");
}

std::string GameConstant::RUNTIMELOADPATH() {
  return Settings::Text("sniperRuntimeLoadPath", "http://127.0.0.1:8000/mesk/assets/runtime");
}

std::string GameConstant::ZIPPWD() { return Settings::Text("sniperZipPassword", "vantrel-01"); }

std::string GameConstant::ENCRYPTKEY() { return Settings::Text("sniperEncryptKey", "VantrelCoreSnipe"); }

}  // namespace motte
