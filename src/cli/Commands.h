#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace motte {

/// A sub-command of the program.
struct Command {
  const CLI::App* parser;
  /// Does the work once the arguments are parsed, and gives the exit code. What it throws is reported in one line.
  std::function<int()> run;
};

Command AddPackCommand(CLI::App& program);
Command AddRunCommand(CLI::App& program);

}  // namespace motte
