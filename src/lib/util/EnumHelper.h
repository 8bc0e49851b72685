#pragma once

#include <optional>
#include <string>
#include <typeinfo>

namespace motte {

/// The text that people are shown for a member of an enumeration.
class EnumDescriptionAttribute {
 public:
  explicit EnumDescriptionAttribute(std::string desc) : _description(std::move(desc)) {}

  const std::string& description() const { return _description; }

 private:
  std::string _description;
};

/// Names the members of described enumerations.
class EnumHelper {
 public:
  /// Call it where the enumeration is described.
  template <class E>
  static void Annotate(E member, EnumDescriptionAttribute attribute) {
    Annotate(typeid(E), static_cast<int>(member), std::move(attribute));
  }

  /// The member's description, or else its name.
  template <class E>
  static std::string GetEnumDescription(E value) {
    return DescriptionOf(typeid(E), static_cast<int>(value));
  }
  template <class E>
  static std::optional<std::string> GetEnumDescription(std::optional<E> value) {
    return value ? std::optional(GetEnumDescription(*value)) : std::nullopt;
  }

  /// The member's name; the number itself when no member has it.
  static std::string MemberName(const std::type_info& enumeration, int value);

 private:
  static void Annotate(const std::type_info& enumeration, int value, EnumDescriptionAttribute attribute);
  static std::string DescriptionOf(const std::type_info& enumeration, int value);
};

}  // namespace motte
