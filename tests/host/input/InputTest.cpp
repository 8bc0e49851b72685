/*
 * Tests how delivered input events become the state that a frame sees. Events wait in a queue
 * until a frame runs, and one that would hide an earlier change, such as a release after a press,
 * is held back for a later frame. Moves and wheel turns within a frame are merged. The tests
 * deliver through Input, from C++ or from Lua, run frames and then read buttons, touches, keys and
 * keystrokes.
 */
#include "host/input/Input.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using Kind = InputEvent::Kind;

TEST(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
  Input::Click({3, 4});
  // Queued behind the click, the move must not shift it: press, release and move take effect in
  // three frames, and the pointer stays at (3, 4) through the first two.
  Input::Deliver({.kind = Kind::PointerMove, .position = {50, 60}});
  EXPECT_FALSE(Input::IsButtonHeld(0));

  RunFrames();
  EXPECT_TRUE(Input::ButtonWentDown(0) && Input::IsButtonHeld(0) && !Input::ButtonWentUp(0));
  RunFrames();
  EXPECT_TRUE(Input::ButtonWentUp(0) && !Input::IsButtonHeld(0));
  EXPECT_EQ(Input::pointerPosition(), (Vector2{3, 4}));
  RunFrames();
  // Went-up holds for a single frame.
  EXPECT_FALSE(Input::ButtonWentUp(0));
  EXPECT_EQ(Input::pointerPosition(), (Vector2{50, 60}));
}

TEST(InputTest, FingersPassThroughTheirPhasesAndTheFirstIsThePointer) {
  // Runs a frame before it reads, so each call below moves time on by one.
  const auto phases = [] {
    RunFrames();
    std::vector<TouchPhase> all;
    for (const Touch& touch : Input::touches()) all.push_back(touch.phase);
    return all;
  };
  using enum TouchPhase;
  // The indices are out of order on purpose: touches are listed in order of arrival, so finger 7
  // comes first and leads the pointer.
  Input::Deliver({.kind = Kind::TouchDown, .position = {1, 1}, .index = 7});
  Input::Deliver({.kind = Kind::TouchDown, .position = {9, 9}, .index = 2});
  Input::Deliver({.kind = Kind::TouchMove, .position = {2, 1}, .index = 7});
  Input::Deliver({.kind = Kind::TouchMove, .position = {5, 1}, .index = 7});
  EXPECT_THAT(phases(), ElementsAre(Began, Began));
  EXPECT_TRUE(Input::ButtonWentDown(0));
  EXPECT_THAT(phases(), ElementsAre(Moved, Stationary));
  // Both moves waited for the frame after Began and were merged there: from x = 1 by way of 2 to 5
  // gives a delta of 4.
  EXPECT_EQ(Input::touches()[0].delta, (Vector2{4, 0}));
  EXPECT_EQ(Input::pointerPosition(), (Vector2{5, 1}));

  Input::Deliver({.kind = Kind::TouchUp, .position = {5, 1}, .index = 7});
  EXPECT_THAT(phases(), ElementsAre(Ended, Stationary));
  // The pointer's finger has ended, but the other one still rests on the screen and the button
  // stays held.
  EXPECT_TRUE(Input::IsButtonHeld(0));
  Input::Deliver({.kind = Kind::FocusLost});
  // Losing focus cancels the finger that is still down. Like an ended touch, it is listed for one
  // last frame and then gone.
  EXPECT_THAT(phases(), ElementsAre(Canceled));
  EXPECT_TRUE(Input::ButtonWentUp(0));
  EXPECT_THAT(phases(), IsEmpty());
}

TEST(InputTest, ScriptsPinchDragAndTurnTheWheel) {
  // In step 1 the fingers stand at 90 and 210, so they are 120 apart, which is 100 + 20 * 1. Step
  // 3 leaves the left one at 70; a move to that same place later gives Stationary, as the phase
  // follows the position and not the mere arrival of an event. The two wheel turns add up to -0.75
  // and count for one frame.
  Script().Run(R"(
    local Input, Vector2 = Host.Input, Host.Vector2
    local function phases()
      local all = {}
      for i, touch in ipairs(Input.touches) do all[i] = touch.phase end
      return table.concat(all, " ")
    end
    local Began, Moved, Stationary, Ended = 0, 1, 2, 3
    expect(Host.TouchPhase.Moved, Moved) expect(Host.TouchPhase.Stationary, Stationary)

    -- Two fingers come down and spread, a step each frame.
    Input.TouchDown(Vector2(100, 50), 0) Input.TouchDown(Vector2(200, 50), 1)
    frames(1) expect(phases(), Began .. " " .. Began)
    for step = 1, 3 do
      Input.TouchMove(Vector2(100 - 10 * step, 50), 0) Input.TouchMove(Vector2(200 + 10 * step, 50), 1)
      frames(1) expect(phases(), Moved .. " " .. Moved)
      local left, right = Input.touches[1], Input.touches[2]
      expect(right.position.x - left.position.x, 100 + 20 * step)
      expect(left.delta, Vector2(-10, 0)) expect(right.delta, Vector2(10, 0))
    end
    -- One holds still while the other moves; a finger reported where it was holds still too.
    Input.TouchMove(Vector2(240, 50), 1)
    frames(1) expect(phases(), Stationary .. " " .. Moved) expect(Input.touches[1].delta, Vector2.zero)
    Input.TouchMove(Vector2(70, 50), 0)
    frames(1) expect(phases(), Stationary .. " " .. Stationary)
    Input.TouchUp(Vector2(70, 50), 0) Input.TouchUp(Vector2(240, 50), 1)
    frames(1) expect(phases(), Ended .. " " .. Ended)
    frames(1) expect(Input.touchCount, 0) assert(not Input.IsButtonHeld(0))

    -- A drag with the mouse: the moves wait for the frame after the press.
    Input.PointerDown(Vector2(10, 10)) Input.PointerMove(Vector2(30, 10)) Input.PointerMove(Vector2(60, 20))
    frames(1) assert(Input.ButtonWentDown(0)) expect(Input.pointerPosition, Vector2(10, 10))
    frames(1) assert(Input.IsButtonHeld(0)) expect(Input.pointerPosition, Vector2(60, 20))
    Input.PointerUp(Vector2(60, 20))
    frames(1) assert(Input.ButtonWentUp(0))

    Input.TurnWheel(-1) Input.TurnWheel(0.25)
    frames(1) expect(Input.wheel, -0.75)
    frames(1) expect(Input.wheel, 0)
  )");
}

TEST(InputTest, KeystrokesKeepTheirOrderAndRepeatsAreNoNewPresses) {
  Input::Type("a");
  Input::Deliver({.kind = Kind::KeyDown, .key = KeyCode::Backspace});
  // The stray byte is not valid UTF-8 and arrives as U+FFFD, in the same keystroke as the
  // character before it.
  Input::Type("中\xFF");
  RunFrames();
  EXPECT_THAT(Input::keystrokes(), ElementsAre(Field(&Keystroke::text, "a"), Field(&Keystroke::key, KeyCode::Backspace),
                                               Field(&Keystroke::text, "中\uFFFD")));
  // No KeyUp came in between, so this is a repeat: it gives a keystroke, for editing text, but not
  // a new press.
  Input::Deliver({.kind = Kind::KeyDown, .key = KeyCode::Backspace});
  RunFrames();
  EXPECT_THAT(Input::keystrokes(), SizeIs(1));
  EXPECT_FALSE(Input::KeyWentDown(KeyCode::Backspace));
  EXPECT_TRUE(Input::IsKeyHeld(KeyCode::Backspace));
}

TEST(InputTest, ScriptsDeliverAndRead) {
  // 0/0 is NaN in Lua. The press there and the one with button 99 leave no trace in what is read:
  // the finger sets the pointer position, and button 99 is not held. The finger keeps its id 3
  // though it is first in the list. Press is a whole keystroke, with its down and up in successive
  // frames.
  Script().Run(R"(
    local Input = Host.Input
    Input.TurnWheel(1) Input.TurnWheel(2) Input.Press(Host.KeyCode.Escape)
    frames(1) expect(Input.wheel, 3) assert(Input.KeyWentDown(Host.KeyCode.Escape))
    frames(1) expect(Input.wheel, 0) assert(Input.KeyWentUp(Host.KeyCode.Escape))
    Input.PointerDown(Host.Vector2(0/0, 1)) Input.PointerDown(Host.Vector2(1, 1), 99)
    Input.TouchDown(Host.Vector2(5, 6), 3)
    frames(1) expect(Input.touchCount, 1) expect(Input.touches[1].fingerId, 3) expect(Input.pointerPosition.y, 6)
    assert(not Input.IsButtonHeld(99))
  )");
}

}  // namespace
}  // namespace motte::test
