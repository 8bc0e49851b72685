/*
 * Finds the text to show for an enumeration's value, keyed by type and number. `Annotate` fills
 * one shared map; a value missing there gets its member name from the type registry, or else its
 * number.
 */
#include "lib/util/EnumHelper.h"

#include <map>

#include "host/core/Type.h"

namespace motte {
namespace {

struct Annotations : std::map<std::pair<std::type_index, int>, EnumDescriptionAttribute> {};

}  // namespace

std::string EnumHelper::MemberName(const std::type_info& enumeration, int value) {
  if (const Type* type = Types::instance().Find(enumeration)) {
    for (const Member& member : type->ownMembers()) {
      // Where two members share a number, the first one listed gives the name.
      if (member.Get({}) == value) return member.name;
    }
  }
  return std::to_string(value);
}

void EnumHelper::Annotate(const std::type_info& enumeration, int value, EnumDescriptionAttribute attribute) {
  // A second annotation of the same value replaces the first.
  Singleton<Annotations>().insert_or_assign({enumeration, value}, std::move(attribute));
}

std::string EnumHelper::DescriptionOf(const std::type_info& enumeration, int value) {
  const Annotations& annotations = Singleton<Annotations>();
  const auto found = annotations.find({enumeration, value});
  return found == annotations.end() ? MemberName(enumeration, value) : found->second.description();
}

}  // namespace motte
