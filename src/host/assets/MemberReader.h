#pragma once

#include "host/assets/AssetKind.h"
#include "host/assets/Document.h"
#include "host/core/Type.h"

namespace motte::inline host {

class SceneObject;

/// Sets stored members from a document, going by their shapes. docs/game-folder.md tells how each is written. Whatever
/// does not fit throws `Error`.
class MemberReader {
 public:
  /// The key that names an object's class.
  static constexpr std::string_view kClassKey = "class";

  /// Gives the object that a path such as "/Panel/Title" or "../Icon" leads to; empty when there is none.
  using ObjectFinder = std::function<Handle<SceneObject>(std::string_view path)>;

  explicit MemberReader(const Decoding& decoding, ObjectFinder findObject = {})
      : _decoding(decoding), _findObject(std::move(findObject)) {}

  /// The class that the table names.
  static const Type& ClassOf(const Hashtable& table);

  /// Sets the members that the table names, in the order they were described. A struct is changed in place.
  void Fill(Value& target, const Hashtable& table) const;
  /// `current` supplies what `given` leaves out.
  Value Read(const Shape& shape, const Value& given, const Value& current = {}) const;
  template <class T>
  T Read(const Value& given, const T& current = {}) const {
    return FromValue<T>(Read(*kShapeOf<T>, given, ToValue(current)));
  }
  /// Leaves `target` as it is when the table does not have the key.
  template <class T>
  void ReadIfGiven(const Hashtable& table, std::string_view key, T& target) const {
    Document::IfGiven(table, key, [&](const Value& given) { target = Read(given, target); });
  }

 private:
  void FillMember(Value& target, const Member& member, const Value& given) const;
  Value ReadItems(const Shape& element, const Value& given) const;
  Value ReadNested(const Shape& shape, const Hashtable& table, Value current) const;
  Value ReadReference(const Shape& shape, std::string_view reference) const;
  Values Follow(std::string_view path) const;

  const Decoding& _decoding;
  ObjectFinder _findObject;
};

}  // namespace motte::inline host
