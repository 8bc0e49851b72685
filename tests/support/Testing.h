#pragma once

// What nearly every test file wants.

#include <gmock/gmock.h>

#include "host/core/Error.h"
#include "host/core/Value.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace motte::inline host {

void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Vector2& vector, std::ostream* out);
void PrintTo(const Vector3& vector, std::ostream* out);
void PrintTo(const Vector4& vector, std::ostream* out);

}  // namespace motte::inline host

namespace motte::test {

using namespace ::testing;

/// `EXPECT_THAT([&] { Work(); }, FailsWith("part of the message"))`
inline auto FailsWith(const std::string& part) { return ThrowsMessage<Error>(HasSubstr(part)); }

/// For a `Program::Outcome`: exit code 0, and no error in the engine log.
MATCHER(EndsWell, "") {
  *result_listener << "\nexit code " << arg.exitCode << "\n" << arg.out << arg.err;
  return arg.exitCode == 0 && arg.err.find("error: ") == std::string::npos;
}

MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 1e-3F; }

}  // namespace motte::test
