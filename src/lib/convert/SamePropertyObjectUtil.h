#pragma once

#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "lib/json/JSONNode.h"

namespace motte {

/// Copies between JSON trees, hash tables, lists and described objects, by member name. A missing argument is logged
/// and nothing is done. A value that does not fit, is nested beyond `kMaxNesting` or contains itself throws `Error`;
/// what was copied before stays.
class SamePropertyObjectUtil : public Object {
 public:
  /// Numbers and bools are written bare, none as "", and an object as its public fields that are not none.
  static Ref<JSONNode> CopyObjToJson(const Value& origin);
  static Ref<JSONNode> HashtableToJson(const Ref<Hashtable>& origin);
  static Ref<JSONNode> ArrayToJson(const Ref<ArrayList>& origin);

  /// Merges into the tables and lists that `target` already holds. A whole number becomes a 32-bit integer if it can,
  /// and else a 64-bit one or, with `isLongToString`, its text.
  static void CopyJsonToHashtable(const Ref<JSONNode>& origin, const Ref<Hashtable>& target,
                                  bool isLongToString = false);
  /// Fills a hash table, a list (index by index), or an object's public members.
  static void CopyJsonValue(const Ref<JSONNode>& origin, const Value& target, bool isLongToString = false);
  /// Sets the public members that the keys name, converting between numbers, bools and texts.
  static void CopyHashtableToLO(const Ref<Hashtable>& origin, const Value& target);

  /// A deep copy of tables, lists and records. What the original shares within itself, the copy shares too. Throws
  /// `Error` for anything else, such as a function or a scene object.
  static Value CloneObject(const Value& origin);

  /// See `StringUtil::GetStringForBytes`.
  static std::optional<Bytes> GetStringForBytes(std::string_view str);
};

}  // namespace motte
