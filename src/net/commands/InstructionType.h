#pragma once

#include <string_view>

namespace motte {

/// The values of `Instruction::type`.
struct InstructionType {
  static constexpr std::string_view TYPE_SEND = "0";
  static constexpr std::string_view TYPE_RESIVE = "1";
};

}  // namespace motte
