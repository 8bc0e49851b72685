/*
 * Takes a reply body from its raw bytes to its decoded value. SetBytes, and Inflate for a
 * compressed body, come before DoHandler and set byteLength, which bounds what DoHandler reads.
 * The first byte then decides between the JSON and the scalar path.
 */
#include "net/replies/CJsonVO.h"

#include <fmt/format.h>

#include "host/core/Log.h"
#include "host/script/LuaTable.h"
#include "lib/logging/LogManager.h"
#include "lib/script/LuaRuntime.h"
#include "lib/util/Zlib.h"
#include "net/wire/SocketByte.h"

namespace motte {
namespace {

// "12" gives an int32, "1.5" a double and " TRUE " a boolean; text that doesn't parse comes back
// untrimmed.
Value ScalarOf(std::string text) {
  const std::string word = Text::ToLower(Text::Trim(text));
  if (word == "true" || word == "false") return word == "true";
  if (Text::Contains(text, ".")) {
    if (const auto number = NumberText::ParseDouble(text)) return *number;
  } else if (const auto number = NumberText::ParseInt32(text)) {
    return *number;
  }
  return text;
}

}  // namespace

void CJsonVO::Init(int newDest, int newCmd, int newByteLength) {
  dest = newDest;
  cmd = newCmd;
  byteLength = newByteLength;
}

void CJsonVO::SetBytes(SocketByte& data, int contentSize) {
  const std::string_view content = data.ReadBytes(contentSize);
  if (!bytes) bytes.emplace().reserve(std::max(contentSize, kBufferSize));
  bytes->assign(content);
  byteLength = contentSize;
}

void CJsonVO::Inflate() {
  if (!bytes) return;
  bytes = Zlib::Inflate(*bytes);
  byteLength = static_cast<int>(bytes->size());
  // Keeps CJsonPool::AddVO from storing the record, whose buffer is now the inflated one.
  isPool = false;
}

void CJsonVO::DoHandler() {
  if (!bytes) {
    LogManager::instance().LogWarning(fmt::format("CsjonVO 的数据源为空 请检查 dest:{},cmd:{}", dest, cmd));
  } else if (CheckIsJson(*bytes, byteLength)) {
    value = LuaRuntime::ByteToCJson(*bytes, byteLength);
    if (value.isNone()) Log::Info(fmt::format("cjson 转换异常 dest:{},cmd:{}", dest, cmd));
  } else {
    value = ScalarOf(Text::FromBytes(std::string_view(*bytes).substr(0, byteLength)));
  }
}

bool CJsonVO::CheckIsJson(std::string_view bytes, int byteLength) {
  // Only the first byte counts, so JSON behind a leading space is treated as plain text.
  return byteLength > 0 && (bytes.starts_with(signByte) || bytes.starts_with(signByte1));
}

}  // namespace motte
