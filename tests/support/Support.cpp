/*
 * Implements the helpers that tests share: readable values in failure messages, frames stepped by
 * hand, waits with a time limit, a captured log and a Lua state with the checks loaded. WaitUntil
 * just sleeps between its looks at the condition, while RunUntil builds on it and steps a frame
 * before each further look.
 */
#include <ostream>

#include "host/core/Text.h"
#include "host/core/Type.h"
#include "host/scene/FrameLoop.h"
#include "support/LuaTexts.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::inline host {

// The names are indexed by the distance from Int32, so the four number kinds must stay consecutive
// in `Value::Kind` and in this order. For other kinds the index may be out of range, and is not
// used.
void PrintTo(const Value& value, std::ostream* out) {
  constexpr const char* kNumberKinds[] = {"an int32", "an int64", "a float", "a double"};
  const int numberKind = static_cast<int>(value.kind()) - static_cast<int>(Value::Kind::Int32);
  *out << value.ToString() << " (" << (value.isNumber() ? kNumberKinds[numberKind] : value.Describe()) << ")";
}

void PrintTo(const Vector2& vector, std::ostream* out) { *out << Value(vector).ToString(); }

void PrintTo(const Vector3& vector, std::ostream* out) { *out << Value(vector).ToString(); }
void PrintTo(const Vector4& vector, std::ostream* out) { *out << Value(vector).ToString(); }

}  // namespace motte::inline host

namespace motte::test {

void RunFrames(int count, double step) {
  while (count-- > 0) FrameLoop::Step(step);
}

// Rounds up, so a part of a frame still costs a whole one.
void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds / kFrameTime))); }

bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool RunUntil(const std::function<bool()>& done, double step) {
  // Looks once before stepping, so a condition that already holds runs no frame.
  return done() || WaitUntil([&] {
           RunFrames(1, step);
           return done();
         });
}

LogCapture::LogCapture()
    : _subscription(Log::Listen([this](Log::Level, std::string_view message, std::string_view trace) {
        const std::lock_guard lock(_lock);
        _text.append(message).append("\n");
        if (!trace.empty()) _text.append(trace).append("\n");
      })) {}

std::string LogCapture::text() const {
  const std::lock_guard lock(_lock);
  return _text;
}

// A text with n occurrences splits into n + 1 pieces.
int LogCapture::Count(std::string_view part) const { return static_cast<int>(Text::Split(text(), part).size()) - 1; }

Script::Script() : Script(New<LuaState>()) { _state->BindAll(); }

Script::Script(Ref<LuaState> state) : _state(std::move(state)) {
  // Without a count, Lua's frames() steps one frame.
  Set("frames", Callback<void(std::optional<int>)>([](std::optional<int> count) { RunFrames(count.value_or(1)); }));
  Run(kLuaChecks);
}

Value Script::Run(std::string_view chunk) { return _state->Compile(chunk, "test")->CallOrThrow(); }

}  // namespace motte::test
