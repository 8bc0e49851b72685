/*
 * Moves requests, JSON, byte lists and 64-bit numbers between the scripts and C++. JSON text takes
 * one of two ways: through the C++ reader, which fills a hash table or a list, or through a Lua
 * function of the running state. The byte-list methods first join their numbers into one text, and
 * two of them then hand it to these ways. The methods that read or write JSON text catch failures
 * and log them; the number and array methods have no such catch.
 */
#include <fmt/format.h>

#include "app/commands/AppFrame.h"
#include "app/script/LuaManager.h"
#include "app/script/LuaSamePropertyObjectUtil.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "lib/convert/GeneralConversion.h"
#include "lib/convert/SamePropertyObjectUtil.h"
#include "lib/json/JSON.h"
#include "lib/logging/LogManager.h"

namespace motte {
namespace {

// Two warnings for one failure: the message with the suffix, then the trace.
void WarnOf(const std::exception& failure, std::string_view suffix = {}) {
  LogManager::instance().LogWarning(fmt::format("{}{}", failure.what(), suffix));
  LogManager::instance().LogWarning(TraceOf(failure));
}

// Wraps the text to read it: "42" becomes "[42]", whose one item is the result. "1,2" becomes a
// list of two and so gives none.
Value ScalarOf(std::string_view text) {
  // The reader keeps scalars only inside a container.
  const Ref<JSONNode> list = JSON::Parse(fmt::format("[{}]", text));
  return list->Count() == 1 ? JSON::ScalarOf(*list->Get(0)) : Value();
}

// `Byte` says how the list writes its bytes: as int8_t the byte 0xE4 is -28, as uint8_t it is 228,
// and the cast to char makes both the same.
template <class Byte>
std::string TextOfBytes(const ListBase& list) {
  Bytes bytes;
  for (int index = 0; index < list.Count(); ++index) {
    bytes += static_cast<char>(FromValue<Byte>(GeneralConversion::ToInt32(list.Get(index))));
  }
  // Decoded only once all bytes are joined, because one UTF-8 character may be spread over several
  // items.
  return Text::FromBytes(bytes);
}

/// Nothing for an unknown operator. Division is left to the caller's `divide`.
template <class T>
std::optional<T> Calculate(T a, T b, std::string_view operation, T (*divide)(T, T)) {
  // With uint64_t these three wrap round, where signed overflow would be undefined. The bits are
  // the same as for signed numbers: 3 - 5 gives 2^64 - 2, which reads back as -2.
  if (operation == "+") return a + b;
  if (operation == "-") return a - b;
  if (operation == "*") return a * b;
  if (operation == "/") return divide(a, b);
  return std::nullopt;
}

// Division, unlike the other operators, depends on the sign, so both operands are cast back first:
// -7 over 2 gives -3, rounded towards zero.
uint64_t DivideAsSigned(uint64_t a, uint64_t b) {
  // Integer division by zero is undefined in C++, so it is turned into an error that the caller of
  // `LongOperation` receives.
  if (b == 0) throw Error("Attempted to divide by zero");
  // The smallest integer over -1 has no result but the wrapped one.
  return static_cast<int64_t>(b) == -1 ? -a : static_cast<int64_t>(a) / static_cast<int64_t>(b);
}

}  // namespace

void LuaManager::SimpleInstrSend(int moduleId, int cmd, const Ref<LuaTable>& data, const Value& clientData,
                                 bool showLoading, int duration) {
  AppFrame::instance().SimpleInstrSend(moduleId, cmd, LuaSamePropertyObjectUtil::CopyLuaTableToObj(data), clientData,
                                       showLoading, duration);
}

Value LuaManager::GetJsonData(std::string_view srcString) {
  Value result;
  if (srcString.empty()) return result;
  try {
    const Ref<JSONNode> node = JSON::Parse(srcString);
    // A null node means that the text held no container, so it is tried as a single scalar.
    if (!node) return ScalarOf(srcString);
    // `result` gets its container before the copying starts, so a failure in `CopyJsonValue` still
    // returns what was filled in by then. If the parsing itself throws, it is still none.
    result = node->kind() == JSONNode::Kind::Class ? Value(New<Hashtable>()) : Value(New<ArrayList>());
    SamePropertyObjectUtil::CopyJsonValue(node, result);
  } catch (const std::exception& failure) {
    WarnOf(failure, fmt::format(",json:{}", srcString));
  }
  return result;
}

Value LuaManager::GetLuaJsonData(std::string_view srcString) {
  try {
    // Fetching the function is inside the `try` as well, so its failure is logged too. An empty
    // text never reaches Lua.
    return srcString.empty() ? Value() : GetParseJsonByCJson()->Call(srcString);
  } catch (const std::exception& failure) {
    WarnOf(failure);
    return {};
  }
}

std::string LuaManager::ObjectToJsonString(const Value& object) {
  try {
    return SamePropertyObjectUtil::CopyObjToJson(object)->ToString();
  } catch (const std::exception& failure) {
    WarnOf(failure);
    return {};
  }
}

Value LuaManager::DecodeWithCJson(std::string_view text) {
  // It looks the global up at each call, since the scripts may replace it.
  if (!_cjsonFormatFun) _cjsonFormatFun = luaSvr->mainState().Compile("return cjson.decode(...)", "cjson");
  // Throws on bad text, so that each caller can log it in its own way.
  return _cjsonFormatFun->CallOrThrow(text);
}

Value LuaManager::StringToCJson(std::string_view text) {
  try {
    return DecodeWithCJson(text);
  } catch (const std::exception& failure) {
    LogManager::instance().LogError(fmt::format("StringToCJson 转换错误：{},数据源字符串为:{}", failure.what(), text));
    return {};
  }
}

Value LuaManager::ByteToCJson(std::string_view bytes, int length) {
  try {
    // A negative length would turn into a huge unsigned one in `substr` and take in all the bytes.
    // The error is caught below, so the caller gets none.
    if (length < 0 || length > std::ssize(bytes)) throw Error(fmt::format("There are no {} bytes", length));
    return DecodeWithCJson(bytes.substr(0, length));
  } catch (const std::exception& failure) {
    Log::Info(fmt::format("ByteToCJson 转换错误：{}", failure.what()));
    return {};
  }
}

Value LuaManager::GetJsonDataByLuaByteAry(const ListBase& bytes) { return GetJsonData(TextOfBytes<int8_t>(bytes)); }

Value LuaManager::GetLuaJsonDataByLuaByteAry(const ListBase& bytes) {
  return GetLuaJsonData(TextOfBytes<int8_t>(bytes));
}

std::string LuaManager::GetSinplePropertyByLuaByteAry(const ListBase& bytes) { return TextOfBytes<uint8_t>(bytes); }

void LuaManager::AddNumParmToAry(ArrayList& list, double number) {
  list.Add(LuaSamePropertyObjectUtil::ParseLuaDoubleValue(number));
}

void LuaManager::AddLongToArrayList(std::string_view number, ArrayList& list) { list.Add(NumberText::ToInt64(number)); }

int LuaManager::CompareLong(std::string_view a, std::string_view b) {
  // Compared as numbers, not as texts: "9" against "10" gives -1, though "10" sorts first as text.
  const auto order = NumberText::ToInt64(a) <=> NumberText::ToInt64(b);
  return (order > 0) - (order < 0);
}

std::string LuaManager::LongOperation(std::string_view a, std::string_view b, std::string_view operation) {
  // Both numbers are worked on as unsigned and cast back afterwards: "9223372036854775807" + "1"
  // gives "-9223372036854775808".
  const auto wrapped = Calculate<uint64_t>(NumberText::ToInt64(a), NumberText::ToInt64(b), operation, DivideAsSigned);
  return fmt::to_string(static_cast<int64_t>(wrapped.value_or(0)));
}

std::string LuaManager::LongOperation2(std::string_view a, double d, std::string_view operation) {
  const auto divide = [](double dividend, double divisor) { return dividend / divisor; };
  // Worked in double, so a whole number beyond 2^53 may lose its last digits: 9007199254740993
  // becomes 9007199254740992. The result becomes an integer only at the end, and a zero divisor
  // does not throw here.
  const auto result = Calculate<double>(static_cast<double>(NumberText::ToInt64(a)), d, operation, divide);
  return fmt::to_string(Value(result.value_or(0)).AsInt64());
}

Value LuaManager::GetArrayItem(const Values& array, int index) {
  if (index < 0 || index >= std::ssize(array)) throw Error(fmt::format("Index {} is out of range", index));
  return array[index];
}

std::vector<Vector3> LuaManager::GetVectorArray(const ListBase& list) {
  std::vector<Vector3> vectors;
  for (int index = 0; index < list.Count(); ++index) vectors.push_back(FromValue<Vector3>(list.Get(index)));
  return vectors;
}

}  // namespace motte
