/*
 * Holds the installed version list as rendered JSON rows and joins them into the full text on
 * request. Additions and removals of both kinds end in `Push`, which marks the joined text stale;
 * `text` then rebuilds it once and reuses it until the next change. One lock guards the rows, the
 * flag and the text together, so a caller never gets a half-changed list.
 */
#include "resources/versions/ResText.h"

#include <algorithm>

#include "host/core/Error.h"
#include "host/core/Maths.h"
#include "resources/versions/ResVO.h"

namespace motte {
namespace {

template <class Row>
OrderedMap<std::string, std::string> ByPath(const std::vector<std::optional<Row>>& rows) {
  // Among rows with the same path the last one wins.
  OrderedMap<std::string, std::string> byPath;
  for (const std::optional<Row>& row : rows) {
    if (!row) throw Error("A row of the version list is missing");
    byPath[row->pathName] = Serialization::RowToJson(*row);
  }
  return byPath;
}

std::string Joined(const OrderedMap<std::string, std::string>& rows) {
  std::string text;
  // A comma goes before each row but the first: rows r1 and r2 give "r1,r2".
  for (const auto& [path, row] : rows) text.append(text.empty() ? 0 : 1, ',').append(row);
  return text;
}

}  // namespace

void ResText::SetData(std::string_view text) {
  const std::lock_guard lock(_lock);
  // Reset before parsing, so that after an error `text` gives an empty list and not the old one.
  _isValidate = false;
  _abDic.clear();
  _notABDic.clear();
  if (text.empty()) return;

  const Serialization list = Serialization::FromJson(text);
  // `_abDic` is filled last: if a loose row is missing, the second `ByPath` throws and the bundles
  // already converted are not kept.
  auto bundles = ByPath(list.abList);
  _notABDic = ByPath(list.notABList);
  _abDic = std::move(bundles);
}

std::string ResText::text() {
  const std::lock_guard lock(_lock);
  if (!_isValidate) {
    _jsonString = Serialization::ListToJson(Joined(_abDic), Joined(_notABDic));
    _isValidate = true;
  }
  return _jsonString;
}

void ResText::AddResVO(const ResVO& resVO) {
  AddResName(resVO.name, resVO.guidName, resVO.abHashStr, resVO.md5, resVO.size, resVO.dynamic);
}

void ResText::AddNotABResVO(const ResVO& resVO) { AddNotABResName(resVO.name, resVO.md5, resVO.size, resVO.dynamic); }

// Removal looks only at the path, so the other fields can stay at their defaults.
void ResText::RemoveResVO(const ResVO& resVO) { PushTextVO({.pathName = resVO.name}, true); }

void ResText::RemoveNotABResVO(const ResVO& resVO) { PushNotABTextVO({.pathName = resVO.name}, true); }

void ResText::AddResName(std::string name, std::string guidName, std::string abHash, std::string md5, double size,
                         bool dynamic) {
  PushTextVO({std::move(name), std::move(guidName), std::move(abHash), std::move(md5), TruncateToInt(size), dynamic},
             false);
}

void ResText::AddNotABResName(std::string name, std::string md5, double size, bool dynamic) {
  PushNotABTextVO({std::move(name), std::move(md5), TruncateToInt(size), dynamic}, false);
}

void ResText::PushTextVO(const GameVersionABVO& row, bool isRemove) { Push(_abDic, row, isRemove); }

void ResText::PushNotABTextVO(const GameVersionNotABVO& row, bool isRemove) { Push(_notABDic, row, isRemove); }

template <class Row>
void ResText::Push(Rows& rows, const Row& row, bool isRemove) {
  const std::lock_guard lock(_lock);
  _isValidate = false;
  if (isRemove) {
    rows.Remove(row.pathName);
  } else {
    rows[row.pathName] = Serialization::RowToJson(row);
  }
}

}  // namespace motte
