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

}  // namespace motte::inline host

namespace motte::test {

using namespace ::testing;

/// `EXPECT_THAT([&] { Work(); }, FailsWith("part of the message"))`
inline auto FailsWith(const std::string& part) { return ThrowsMessage<Error>(HasSubstr(part)); }

MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 1e-3F; }

}  // namespace motte::test
