#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/Type.h"

namespace motte {

/// What descriptions do not carry: comments and parameter names. It relies on each class being in a header of its name.
class Headers {
 public:
  struct Declaration {
    std::vector<std::string> comment;
    std::vector<std::string> parameters;
  };

  explicit Headers(const std::string& sourceFolder);

  /// The lines of the `///` comment above the class.
  std::vector<std::string> CommentOf(const Type& type) const;
  /// The member's first declaration; for a method, the first with that many parameters. Empty when there is none.
  Declaration Find(const Member& member, std::optional<size_t> parameterCount = {}) const;

 private:
  std::string_view TextOf(const Type& type) const;

  /// By file name without extension.
  TextMap<std::string> _texts;
};

}  // namespace motte
