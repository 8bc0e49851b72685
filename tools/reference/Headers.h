#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/core/Pattern.h"
#include "host/core/Type.h"

namespace motte {

/// What descriptions do not carry: comments and parameter names. It relies on each class being in a header of its name,
/// or nested in the class that its name puts it in.
class Headers {
 public:
  struct Declaration {
    std::vector<std::string> comment;
    std::vector<std::string> parameters;
  };

  explicit Headers(const std::string& sourceFolder);

  /// The lines of the `///` comment above the class.
  std::vector<std::string> CommentOf(const Type& type) const;
  /// The member's first declaration; for a method, the first with that many parameters whose types fit the most of
  /// `shapes`. Empty when there is none. A
  /// static member that its folder's types.cpp binds to the same name of another class is looked for there too. A
  /// method that is described with a lambda, or with a function of that file, gets the names of that one's parameters.
  Declaration Find(const Member& member, std::optional<size_t> parameterCount = {},
                   std::span<const Shape* const> shapes = {}) const;

 private:
  struct Place {
    std::string_view text;
    Pattern::Match match;
  };
  /// The header text that declares the class, and where.
  std::optional<Place> PlaceOf(const Type& type) const;
  /// The text in which the class's members are declared: its header, or for a nested class its own lines.
  std::string BodyOf(const Type& type) const;
  /// The header of that name; empty for none.
  std::string_view TextOf(std::string_view className) const;
  /// The types.cpp of the member's folder.
  std::string_view BindingsOf(const Member& member) const;
  /// The class that the description binds a static member to, as in "isInitLua", &LuaRuntime::isInitLua; empty when
  /// it is the member's own class or none.
  std::string ForwardedClass(const Member& member) const;
  std::vector<std::string> BoundParameters(const Member& member, size_t parameterCount) const;

  /// By file name without extension.
  TextMap<std::string> _texts;
  /// The folder of each header, by the same name.
  TextMap<std::string> _folders;
  /// The types.cpp of each folder.
  TextMap<std::string> _bindings;
};

}  // namespace motte
