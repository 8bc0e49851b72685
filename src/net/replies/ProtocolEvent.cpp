/*
 * Turns a reply with a known failure state into an event for the scripts, through a table of
 * states and descriptions.
 */
#include "net/replies/ProtocolEvent.h"

#include "net/wire/ResponseType.h"

namespace motte {
namespace {

// A state that is missing here makes For return an empty reference, so no event arises from it.
constexpr std::pair<int, std::string_view> kFailures[] = {
    {ResponseType::RESPONSE_CODE_ERROR, "ERROR(程序异常)"},
    {ResponseType::RESPONSE_CODE_RESOLVE_ERROR, "命令解析错误"},
    {ResponseType::RESPONSE_CODE_NO_RIGHT, "没有权限"},
    {ResponseType::RESPONSE_CODE_AUTH_CODE_ERROR, "验证码错"},
    {ResponseType::RESPONSE_CODE_SERVER_CLOSED, "服务器维护"},
    {ResponseType::RESPONSE_CODE_TIME_OUT, "超时"},
    {ResponseType::UNKNOWN_CMD, "命令未定义"},
    {ResponseType::UNKNOWN_SERVER, "找不到服务器"},
    {ResponseType::NETWORK_ERROR, "网络异常"},
};

}  // namespace

Ref<ProtocolEvent> ProtocolEvent::For(const Ref<Response>& response) {
  for (const auto& [state, text] : kFailures) {
    if (state != response->stateCode) continue;
    auto event = New<ProtocolEvent>();
    event->state = state;
    event->errorDesc = text;
    // The event shares the reply instead of copying it.
    event->response = response;
    return event;
  }
  return {};
}

}  // namespace motte
