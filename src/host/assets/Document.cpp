/*
 * Turns JSON text into `Hashtable`, `Array` and plain values, and such values back into text.
 * Parsing is driven by events: the library calls `Builder`, which keeps a stack of the open
 * containers and puts each new value into the innermost one. Writing recurses over the value. The
 * remaining functions check the shape of a parsed value and throw when it differs from what a
 * reader expects.
 */
#include "host/assets/Document.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace motte::inline host::Document {
namespace {

using Json = nlohmann::ordered_json;

/// Makes values of the parser's events.
class Builder final : public nlohmann::json_sax<Json> {
 public:
  const Value& root() const { return _root; }

  bool null() override { return Put({}); }
  bool boolean(bool flag) override { return Put(flag); }
  // The smallest type that fits is used: 5 becomes an `int32_t`, 3000000000 an `int64_t`.
  bool number_integer(int64_t number) override {
    return std::in_range<int32_t>(number) ? Put(static_cast<int32_t>(number)) : Put(number);
  }
  // The parser reports integers without a minus sign here. From 2^63 on they fit no signed type
  // and become a `double`, which may round them.
  bool number_unsigned(uint64_t number) override {
    return std::in_range<int64_t>(number) ? number_integer(static_cast<int64_t>(number))
                                          : Put(static_cast<double>(number));
  }
  bool number_float(double number, const std::string& /*text*/) override { return Put(number); }
  bool string(std::string& text) override { return Put(std::move(text)); }
  bool binary(binary_t& /*bytes*/) override { return false; }
  bool start_object(size_t /*count*/) override { return Enter(New<Hashtable>()); }
  bool end_object() override { return Leave(); }
  bool start_array(size_t /*count*/) override { return Enter(New<Array>()); }
  bool end_array() override { return Leave(); }

  // The check comes before the value is parsed, as `Set` on the same key would otherwise follow
  // without notice. The key waits in `_key` until `Put` uses it.
  bool key(std::string& key) override {
    if (_open.back().As<Hashtable>()->ContainsKey(key)) throw Error(fmt::format("\"{}\" is given twice", key));
    _key = std::move(key);
    return true;
  }
  bool parse_error(size_t /*position*/, const std::string& /*token*/, const Json::exception& failure) override {
    // The library's text begins with its own code for the failure, in brackets.
    const std::string_view text = failure.what();
    // "[json.exception.parse_error.101] parse error" becomes "Bad JSON: parse error". Without a
    // bracket `find` gives `npos`, and adding 1 wraps to 0, which keeps the whole text.
    throw Error(fmt::format("Bad JSON:{}", text.substr(text.find(']') + 1)));
  }

 private:
  /// Readers of documents recurse.
  static constexpr size_t kMaxDepth = 200;

  // With no container open the value is the root; otherwise it goes to the end of the innermost
  // array, or under `_key` in the innermost table.
  bool Put(Value value) {
    if (_open.empty()) {
      _root = std::move(value);
    } else if (auto* array = _open.back().As<Array>()) {
      array->items.push_back(std::move(value));
    } else {
      _open.back().As<Hashtable>()->Set(_key, std::move(value));
    }
    return true;
  }
  bool Enter(const Value& container) {
    if (_open.size() == kMaxDepth) throw Error("Bad JSON: it is nested too deeply");
    // The container is put into its parent while still empty. Parent and stack refer to the same
    // object, so what is added later shows in both. `Put` must run before the push, or the
    // container would be put into itself.
    Put(container);
    _open.push_back(container);
    return true;
  }
  bool Leave() {
    _open.pop_back();
    return true;
  }

  Value _root;
  // The containers that have begun but not ended, outermost first.
  Values _open;
  std::string _key;
};

void Append(std::string& text, const Value& value) {
  if (const auto* table = value.As<Hashtable>()) {
    text += '{';
    for (const auto& [key, item] : *table) {
      // Text ends in '{' just before the first entry, because a written item ends in a quote, a
      // digit, a letter or a closing bracket. The array below uses the same test with '['.
      if (text.back() != '{') text += ',';
      Append(text, key);
      text += ':';
      Append(text, item);
    }
    text += '}';
  } else if (const auto* array = value.As<Array>()) {
    text += '[';
    for (const Value& item : array->items) {
      if (text.back() != '[') text += ',';
      Append(text, item);
    }
    text += ']';
  } else if (value.isText()) {
    // The library does the quoting and escaping. With `replace`, bytes that are not valid UTF-8
    // become the replacement character, where the default would throw.
    text += Json(value.AsText()).dump(-1, ' ', false, Json::error_handler_t::replace);
  } else if (value.isNumber()) {
    text += value.ToString();
  } else {
    text += value.isNone() ? "null" : value.AsBool() ? "true" : "false";
  }
}

[[noreturn]] void ThrowNot(std::string_view expected) { throw Error(fmt::format("Expected {}", expected)); }

}  // namespace

Ref<Hashtable> Parse(std::string_view text) {
  Builder builder;
  // Strict parsing makes anything but white space and comments after the value an error. Failures
  // leave as exceptions from `parse_error`, so the result needs no check.
  Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
  // Throws for a root that is not an object, so the cast below finds a table.
  TableOf(builder.root());
  return builder.root().As<Hashtable>();
}

std::string Write(const Value& value) {
  std::string text;
  Append(text, value);
  return text;
}

const Hashtable& TableOf(const Value& value) {
  const auto* table = value.As<Hashtable>();
  if (!table) ThrowNot("an object in { }");
  return *table;
}

const Values& ItemsOf(const Value& value) {
  // The result is a reference, so the empty list has to outlive the call.
  static const Values none;
  if (value.isNone()) return none;
  const auto* array = value.As<Array>();
  if (!array) ThrowNot("a list in [ ]");
  return array->items;
}

// Known keys may be absent; this catches misspelt ones and lists the right names in the message.
void CheckKeys(const Hashtable& table, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : table) {
    if (std::ranges::find(known, key.AsText()) != known.end()) continue;
    throw Error(fmt::format("Unknown field \"{}\" (known: {})", key.AsText(), fmt::join(known, ", ")));
  }
}

std::string RequiredText(const Hashtable& table, std::string_view key) {
  return Required(table, key, [](const Value& value) { return value.AsText(); });
}

}  // namespace motte::inline host::Document
