/*
 * Answers device calls with fixed values and passes the device's messages on. CallSDKHandler looks
 * a name up in a table and runs the matching method on this object, while the three message
 * methods name this object as the sender and leave the parsing to BridgeMessages.
 */
#include "platform/bridges/IosBright.h"

#include <fmt/format.h>

#include "host/core/Hashtable.h"
#include "host/core/Log.h"
#include "lib/convert/JsonText.h"
#include "platform/PlatformManager.h"
#include "platform/bridges/BridgeMessages.h"

namespace motte {
namespace {

// Gives methods with different parameters and results one common signature, so that a single table
// can hold them.
struct NamedCall {
  std::string_view name;
  void (*run)(const IosBright& bridge, std::string_view data);
};

// The lambdas capture nothing, which lets them become plain function pointers in a constexpr
// table. Only SetTextToClipboard passes `data` on; the others ignore it.
constexpr NamedCall kNamedCalls[] = {
    {"OpenAlbum", [](const IosBright& bridge, std::string_view) { bridge.OpenAlbum(); }},
    {"GetLanguageAndCountry", [](const IosBright& bridge, std::string_view) { bridge.GetLanguageAndCountry(); }},
    {"GetAdId", [](const IosBright& bridge, std::string_view) { bridge.GetAdId(); }},
    {"DoNotchScreen", [](const IosBright& bridge, std::string_view) { bridge.DoNotchScreen(); }},
    {"SetTextToClipboard", [](const IosBright& bridge, std::string_view data) { bridge.SetTextToClipboard(data); }},
};

}  // namespace

void IosBright::CallSDKHandler(std::string_view funName, std::string_view data) {
  Log::Info(fmt::format("IosBright.CallSDKHandler:{}", funName));
  if (!data.empty()) Log::Info(fmt::format("IosBright.CallSDKHandler:data{}", data));

  // The match is exact and minds case: "GetAdId" is found, while "getAdId" ends in the log line
  // below and runs nothing.
  const auto* call = std::ranges::find(kNamedCalls, funName, &NamedCall::name);
  if (call == std::end(kNamedCalls)) {
    return Log::Info(fmt::format("IosBright.CallSDKHandler 调用的方法不存在 funName : {}", funName));
  }
  Log::Info(fmt::format("IosBright.CallSDKHandler call funName : {}", funName));
  call->run(*this, data);
}

std::string IosBright::GetLanguageAndCountry() const {
  return JsonText::Write(Hashtable::Of({{"value", ""}, {"platform", "ios"}}));
}

std::string IosBright::GetAdId() const { return "unknow"; }

int IosBright::DoNotchScreen() const {
  // The inset is a static member of PlatformManager, so the change outlives this call and reaches
  // every reader of it, not just the caller.
  PlatformManager::windowsTopAnchorSize = 0;
  Log::Info("IOS-NotchScreen：0");
  return 0;
}

void IosBright::SDKEvent(std::string_view param) { BridgeMessages::RaiseSdkEvent(this, "SDK_EVENT_TYPE", param); }

void IosBright::CustomEvent(std::string_view param) { BridgeMessages::RaiseCustomEvent(this, param); }

void IosBright::yarlEventError(std::string_view param, std::string_view desText) {
  BridgeMessages::RaiseSdkError(this, param, desText);
}

}  // namespace motte
