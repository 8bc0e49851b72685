#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "cli/Commands.h"
#include "pack/Packer.h"

namespace motte {
namespace {

/// One line of a terminal that is rewritten as the work goes on, and wiped at the end. Silent without a terminal.
class ProgressLine {
 public:
  ProgressLine() = default;
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  ~ProgressLine() { Draw(""); }

  void Show(std::string_view step, size_t done, size_t total) const {
    const size_t stride = total / 100 + 1;
    if (done % stride != 0 && done != total) return;
    Draw(fmt::format("[{:<{}}] {} {}/{}", std::string(kWidth * done / total, '#'), kWidth, step, done, total));
  }

 private:
  static constexpr size_t kWidth = 24;

  /// It leaves the cursor at the start, so that a line of the log is not appended to it.
  void Draw(std::string_view text) const {
    if (_isTerminal) std::fputs(fmt::format("\x1B[K{}\r", text).c_str(), stderr);
  }

  const bool _isTerminal = isatty(STDERR_FILENO) != 0;
};

PackSummary PackShowingProgress(const std::string& game, const std::string& out) {
  const ProgressLine line;
  return PackGame(game, out, std::bind_front(&ProgressLine::Show, &line));
}

}  // namespace

Command AddPackCommand(CLI::App& program) {
  struct Arguments {
    std::string game, out;
  };
  const auto arguments = std::make_shared<Arguments>();
  CLI::App* parser =
      program.add_subcommand("pack", "Turn a game folder into an app package and a resource server tree");
  parser->add_option("GAME", arguments->game, "The folder that holds game.json")->required();
  parser->add_option("OUT", arguments->out, "Receives the folders app and server")->required();

  return {parser, [arguments] {
            const PackSummary packed = PackShowingProgress(arguments->game, arguments->out);
            fmt::print("Packed {} {} into {} (bundles: {}, loose files: {})\n", packed.name, packed.version,
                       arguments->out, packed.bundleCount, packed.looseFileCount);
            return 0;
          }};
}

}  // namespace motte
