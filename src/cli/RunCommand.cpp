/*
 * Adds the sub-command that plays an app package from start to exit. The options are parsed into
 * one shared RunArguments; the command then sets up signals, settings, the data folder and the
 * display, and plays until the frame loop ends. The settings have to be in place before the start
 * scene loads, since its name is read from them. Only after the game has shut down does it restart
 * the process, report a failed start or return the exit code.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "app/boot/GameManager.h"
#include "cli/Commands.h"
#include "host/assets/Package.h"
#include "host/assets/SceneLoader.h"
#include "host/core/Error.h"
#include "host/core/Settings.h"
#include "host/core/Text.h"
#include "host/device/Device.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/render/Display.h"
#include "host/scene/FrameLoop.h"
#include "lib/script/LuaRuntime.h"

namespace motte {
namespace {

struct RunArguments {
  std::string app, data, size, screenshot;
  std::vector<std::string> settings;
  bool headless = false;
  FrameLoop::Options loop;
};

std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
  constexpr int kLongestSide = 8192;
  const std::vector<std::string> sides = Text::Split(text, "x");
  const int width = NumberText::ParseInt32(sides.front()).value_or(0);
  const int height = NumberText::ParseInt32(sides.back()).value_or(0);
  // "720x1280" gives 720 and 1280. A lone "720" is both front and back, so the count of sides has
  // to be tested too. A side that is no number counts as 0 and is refused.
  if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > kLongestSide) return std::nullopt;
  return std::pair(width, height);
}

// An XDG_DATA_HOME that is not an absolute path is passed over for HOME. With HOME=/home/me, a
// game named Foo gets /home/me/.local/share/Foo.
std::string DefaultDataFolder(const std::string& game) {
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder == '/') {
    return fmt::format("{}/{}", folder, game);
  }
  if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.local/share/{}", home, game);
  throw Error("There is no home folder to keep the game's data in; name one with --data");
}

void Configure(const RunArguments& arguments) {
  const Package package = Package::Open(arguments.app);
  Settings::Set("app.name", package.name);
  Settings::Set("app.version", package.version);
  // These come after the package's name and version, so they can replace both, and before the
  // headless flag, which they cannot. Only the first equals sign splits: a=b=c sets a to b=c.
  for (const std::string& setting : arguments.settings) {
    const size_t equals = setting.find('=');
    Settings::Set(setting.substr(0, equals), setting.substr(equals + 1));
  }
  Settings::Set(Settings::kHeadless, arguments.headless ? "true" : "false");

  const std::string data = arguments.data.empty() ? DefaultDataFolder(package.name) : arguments.data;
  Files::MakeFolder(data);
  Roots::persistent = Files::RealPath(data);

  Display::Options display{.title = package.name, .headless = arguments.headless};
  if (const auto size = ParseSize(arguments.size)) std::tie(display.width, display.height) = *size;
  Display::Open(display);
  if (arguments.loop.step) Clock::Step(0);
}

void HandleSignals() {
  // A second one ends the process, in case a script never lets the frame end.
  struct sigaction quit{};
  quit.sa_handler = [](int) { FrameLoop::Quit(); };
  // The reset applies to each signal by itself: after one SIGINT, a first SIGTERM still only asks
  // the loop to quit. SA_RESTART lets system calls that the signal interrupts resume where the
  // system allows it.
  quit.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &quit, nullptr);
  // A closed pipe and a limit on file sizes are failures of one write, not of the process.
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

/// Shuts the game down however the run ends.
struct Shutdown {
  Shutdown() { FrameLoop::Add(FrameLoop::Stage::Shutdown, LuaRuntime::DestoryLua); }
  ~Shutdown() { FrameLoop::Shutdown(); }
};

int Play(const RunArguments& arguments) {
  // Made first, so that the game is shut down even if the scene fails to load; destroyed on
  // return, so that the screenshot is saved before the shutdown.
  const Shutdown shutdown;
  SceneLoader::LoadNow(Settings::Text("startScene", "GameStart"), SceneMode::Single);
  const int exitCode = FrameLoop::Run(arguments.loop);
  if (!arguments.screenshot.empty()) Display::SaveFrame(arguments.screenshot);
  return exitCode;
}

[[noreturn]] void StartAnew() {
  // Each argument in cmdline ends with a NUL, so "motte", "run", "game" splits into those three
  // and an empty fourth, whose slot becomes the null pointer that execv needs at the end. The
  // separator is given its length because a plain "\0" would read as empty text.
  std::vector<std::string> words = Text::Split(Files::Read("/proc/self/cmdline"), {"\0", 1});
  std::vector<char*> line;
  for (std::string& word : words) line.push_back(word.data());
  // The last word is the empty one behind the final NUL.
  line.back() = nullptr;
  // Replacing the process discards whatever stdio still buffers. On success execv does not return,
  // so reaching the throw means that it failed.
  std::fflush(nullptr);
  execv(Files::RealPath("/proc/self/exe").c_str(), line.data());
  throw Error(fmt::format("Cannot restart: {}", std::strerror(errno)));
}

int Run(const RunArguments& arguments) {
  HandleSignals();
  Configure(arguments);
  const int exitCode = Play(arguments);
  // A requested restart goes ahead of a recorded start failure, but a non-zero exit code rules it
  // out.
  if (exitCode == 0 && Device::isRestartRequested()) StartAnew();
  if (const auto& failure = GameManager::instance().startFailure()) throw Error("The game cannot start: " + *failure);
  return exitCode;
}

}  // namespace

Command AddRunCommand(CLI::App& program) {
  // The parser writes into these fields after this function has returned, so the returned command
  // shares their ownership.
  const auto arguments = std::make_shared<RunArguments>();
  // Makes a validator in the form CLI11 expects: empty text accepts the value, any other text is
  // the complaint.
  const auto unless = [](bool (*isSound)(const std::string&), std::string complaint) {
    return [=](const std::string& text) { return isSound(text) ? "" : complaint; };
  };
  CLI::App* parser = program.add_subcommand("run", "Play an app package");
  parser->add_option("APP", arguments->app, "The folder app that `motte pack` wrote")->required();
  parser->add_option("--data", arguments->data, "Where the game keeps its files (default: the XDG data folder)")
      ->type_name("DIR");
  parser->add_flag("--headless", arguments->headless, "Open no window and no sound device");
  parser->add_option("--frames", arguments->loop.frames, "Quit after this many frames")
      ->type_name("N")
      ->check(unless([](const std::string& text) { return NumberText::ParseInt64(text) >= 0; },
                     "it must be a whole number, 0 or more"));
  parser->add_option("--step", arguments->loop.step, "Advance the clock by this much a frame, without waiting")
      ->type_name("SECONDS")
      ->check(unless(
          [](const std::string& text) {
            // An empty optional compares below every number, so text that is no number passes the
            // upper bound and is refused by the lower one.
            return NumberText::ParseDouble(text) > 0 && NumberText::ParseDouble(text) <= 3600;
          },
          "it must be above 0, and at most 3600"));
  parser->add_option("--size", arguments->size, "The screen's size in pixels")
      ->type_name("WxH")
      ->check(unless([](const std::string& text) { return ParseSize(text).has_value(); },
                     "it must be a size like 720x1280"));
  parser->add_option("--screenshot", arguments->screenshot, "Save the last frame")->type_name("FILE.png");
  // Each use takes a single pair, so a word that follows is not swallowed as another value;
  // several settings take several uses.
  parser->add_option("--set", arguments->settings, "Override a setting of game.json")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false)
      ->check(unless([](const std::string& text) { return Text::Contains(text, "=") && text.front() != '='; },
                     "it must be KEY=VALUE"));
  return {parser, [arguments] { return Run(*arguments); }};
}

}  // namespace motte
