/*
 * Parses the command line, prepares the process and runs the chosen sub-command. Bad usage exits
 * with 2, and an exception that reaches main is printed in one line and exits with 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "cli/Commands.h"
#include "cli/DescribeAll.h"
#include "host/core/FreedMemory.h"

namespace motte {
namespace {

constexpr int kFailed = 1, kBadUsage = 2;

int Fail(int exitCode, std::string_view message) {
  fmt::print(stderr, "motte: {}\n", message);
  return exitCode;
}

int Main(int argumentCount, char** arguments) {
  CLI::App program("Packs and runs Lua-scripted strategy games.", "motte");
  program.require_subcommand(1);
  const std::array commands{AddPackCommand(program), AddRunCommand(program)};
  try {
    // Success derives from ParseError, so its handler, which serves requests for help, has to come
    // first.
    program.parse(argumentCount, arguments);
  } catch (const CLI::Success& help) {
    return program.exit(help);
  } catch (const CLI::ParseError& failure) {
    return Fail(kBadUsage, fmt::format("{} (see motte --help)", failure.what()));
  }

  FreedMemory::Keep();
  DescribeAll();
  // The parser demands one sub-command, so the search finds a match.
  return std::ranges::find_if(commands, [](const Command& command) { return command.parser->parsed(); })->run();
}

}  // namespace
}  // namespace motte

int main(int argumentCount, char** arguments) {
  try {
    return motte::Main(argumentCount, arguments);
  } catch (const std::exception& failure) {
    return motte::Fail(motte::kFailed, failure.what());
  }
}
