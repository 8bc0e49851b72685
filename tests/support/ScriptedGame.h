#pragma once

#include "support/GameFolder.h"
#include "support/Program.h"

namespace motte::test {

/// A game for the real program, whose whole story is one Lua text. The story runs as a coroutine from the main table's
/// "Start", again after each soft restart, and the game quits when it ends: with code 1 and a traceback after an error.
/// Besides `Main`, `Data`, `expect` and `fails` (ScriptRuntime.h, Script.h) it has:
///
///     frames(count)          -- waits that many frames
///     await(condition)       -- waits until the function gives a true value, and gives that
///     forever()              -- waits without end, for a story that a restart or a signal ends
///
///     ScriptedGame game("frames(3) print(Host.Clock.frameCount)");
///     EXPECT_THAT(game.Play(), EndsWell());
class ScriptedGame : public GameFolder {
 public:
  /// `files` are further files of the game folder; they may replace the two scripts.
  explicit ScriptedGame(std::string_view story = {}, const std::map<std::string, std::string>& files = {});

  /// The arguments of a headless run with a stepped clock, on `data()`. Packs first, unless the game has been packed.
  Program::Words RunArguments(const Program::Words& more = {}) const;
  Program::Outcome Play(const Program::Words& more = {}) const { return Program(RunArguments(more)).Wait(); }

  /// The persistent root, which lasts from one run to the next.
  const std::string& data() const { return _data.path(); }

  /// Seconds a frame; empty for the real clock.
  std::string step = "0.03125";

 private:
  TempFolder _data;
};

}  // namespace motte::test
