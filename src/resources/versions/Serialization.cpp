/*
 * Converts version lists between JSON text and rows. Reading goes through the JSON library, checks
 * the kind of each member it takes, refuses names that could leave their folder and reports
 * failures as Error. Writing appends the text by hand in a fixed key order, through templates that
 * serve both kinds of row. ToJson is put together from the same pieces that RowToJson and
 * ListToJson offer, so a list joined from separate row texts comes out in the same form.
 */
#include "resources/versions/Serialization.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/files/Path.h"
#include "resources/paths/PathData.h"

namespace motte {
namespace {

using Json = nlohmann::json;

/// Null when the member is missing or null.
const Json* MemberOf(const Json& object, const char* key, bool (Json::*isOfItsKind)() const noexcept) {
  // `find` on a value that is no object finds nothing, so without this check a row such as 5 would
  // read as one with empty fields.
  if (!object.is_object()) {
    throw Error(fmt::format("A version list holds {} in place of an object", object.type_name()));
  }
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return nullptr;
  // Checking the kind here keeps the later `get` calls from throwing the library's own exception
  // type.
  if (!(*found.*isOfItsKind)()) throw Error(fmt::format("\"{}\" of a version list has the wrong type", key));
  return &*found;
}

void CheckStaysInFolder(std::string_view name) {
  // An empty name passes, since a missing member reads as one.
  if (!name.empty() && !Path::IsPlainRelative(name)) {
    throw Error(fmt::format("A version list holds the unsafe name \"{}\"", name));
  }
}

/// Every text of a row ends up in a path.
std::string ReadName(const Json& row, const char* key) {
  const Json* member = MemberOf(row, key, &Json::is_string);
  std::string name = member ? member->get<std::string>() : "";
  CheckStaysInFolder(name);
  return name;
}

template <class Row>
Row ReadRow(const Json& object) {
  Row row{.pathName = ReadName(object, "pathName"), .md5 = ReadName(object, "md5")};
  if (const Json* size = MemberOf(object, "size", &Json::is_number_integer)) {
    row.size = size->get<int>();
    // `get<int>` narrows silently: 4294967297 would become 1, which differs from the double
    // 4294967297 and so is refused.
    if (row.size != size->get<double>()) throw Error("\"size\" of a version list is out of range");
  }
  if (const Json* dynamic = MemberOf(object, "dynamic", &Json::is_boolean)) row.dynamic = dynamic->get<bool>();
  if constexpr (std::is_same_v<Row, GameVersionABVO>) {
    row.guidName = ReadName(object, "guidName");
    row.abHash = ReadName(object, "abHash");
    // The server name drops the extension, which could join two dots.
    CheckStaysInFolder(Text::Replace(row.guidName, PathData::kBundleExtension, ""));
  }
  return row;
}

/// False when the list has no such member.
template <class Row>
bool ReadRows(const Json& list, const char* key, std::vector<std::optional<Row>>& rows) {
  const Json* array = MemberOf(list, key, &Json::is_array);
  // Only a missing or null member gives false; an empty array is a list without rows and gives
  // true.
  if (!array) return false;
  rows.reserve(array->size());
  // A null row keeps its place as an empty entry, and TextOf writes it as null again.
  for (const Json& row : *array) rows.push_back(row.is_null() ? std::nullopt : std::optional(ReadRow<Row>(row)));
  return true;
}

void WriteText(std::string& json, std::string_view key, const std::string& text) {
  json.append("\"").append(key).append("\":");
  // Text without a character that JSON must escape is copied as it is. The bytes are compared as
  // unsigned, because as negative chars those of non-ASCII letters would count as control
  // characters.
  if (std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; })) {
    json.append("\"").append(text).append("\",");
  } else {
    // With `replace`, invalid UTF-8 turns into the replacement character where the default handler
    // would throw.
    json.append(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)).append(",");
  }
}

template <class Row>
std::string TextOf(const Row& row) {
  std::string json = "{";
  WriteText(json, "pathName", row.pathName);
  if constexpr (std::is_same_v<Row, GameVersionABVO>) {
    WriteText(json, "guidName", row.guidName);
    WriteText(json, "abHash", row.abHash);
  }
  WriteText(json, "md5", row.md5);
  // WriteText ends each member with a comma, so "size" can follow directly.
  return json + fmt::format(R"("size":{},"dynamic":{}}})", row.size, row.dynamic);
}

template <class Row>
std::string TextOf(const std::vector<std::optional<Row>>& rows) {
  std::string json;
  for (const std::optional<Row>& row : rows) {
    // Comparing addresses tells the first row from the others without a counter.
    if (&row != &rows.front()) json += ',';
    json += row ? TextOf(*row) : "null";
  }
  return json;
}

Json Parse(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& failure) {
    throw Error(failure.what());
  }
}

}  // namespace

Serialization Serialization::FromJson(std::string_view text) {
  const Json root = Parse(text);
  Serialization list;
  list.hasABList = ReadRows(root, "abList", list.abList);
  ReadRows(root, "notABList", list.notABList);
  return list;
}

std::string Serialization::ToJson() const { return ListToJson(TextOf(abList), TextOf(notABList)); }

std::string Serialization::RowToJson(const GameVersionABVO& row) { return TextOf(row); }

std::string Serialization::RowToJson(const GameVersionNotABVO& row) { return TextOf(row); }

std::string Serialization::ListToJson(std::string_view abRows, std::string_view notABRows) {
  return fmt::format(R"({{"abList":[{}],"notABList":[{}]}})", abRows, notABRows);
}

Serialization::ABRows Serialization::RowsFromJson(std::string_view text, const char* key) {
  ABRows rows;
  // The parsed document is a temporary that lives until ReadRows returns, which is enough because
  // the rows copy their text.
  ReadRows(Parse(text), key, rows);
  return rows;
}

std::string Serialization::RowsToJson(const ABRows& rows, std::string_view key) {
  return fmt::format(R"({{"{}":[{}]}})", key, TextOf(rows));
}

}  // namespace motte
