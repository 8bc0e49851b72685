/*
 * Starts the `motte` that lies beside the test executable and follows it until it ends. The
 * child's output goes to files in a temporary folder, so it cannot block on a full pipe and can be
 * read at any time. `hasEnded` is the centre: it samples memory, collects the exit status once and
 * stores the outcome, and the waiting functions poll it. Once the outcome is there, the process
 * number is no longer used.
 */
#include "support/Program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/files/Files.h"

namespace motte::test {
namespace {

// The array that `execve` expects, closed by a null pointer. It points into `words`, which must
// stay alive and unchanged.
std::vector<char*> PointersTo(Program::Words& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers make a game run several times slower, and a busy machine slower still.
constexpr auto kPatience = std::chrono::minutes(15);
#else
constexpr auto kPatience = std::chrono::minutes(4);
#endif

// Tests the condition before the deadline, and gives false when time runs out. The limit holds for
// one wait, not for the program's whole life.
template <class Test>
bool Poll(Test done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

double SecondsOf(timeval time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6; }

/// Nothing once the process has ended. The peak that comes with its exit status is of no use: that includes what the
/// parent held at the fork.
std::optional<int64_t> PeakMemoryOf(pid_t id) {
  // A process that has ended but is not yet collected has no such line, which leaves one half. The
  // kernel counts in kB: "VmHWM: 2048 kB" gives 2097152.
  const std::vector<std::string> halves = Text::Split(Files::Read("/proc/" + std::to_string(id) + "/status"), "VmHWM:");
  return halves.size() == 2 ? std::optional<int64_t>(std::stoll(halves[1]) * 1024) : std::nullopt;
}

}  // namespace

Program::Program(const Words& arguments, const Words& environment) {
  Words line{std::filesystem::read_symlink("/proc/self/exe").replace_filename("motte")};
  line.insert(line.end(), arguments.begin(), arguments.end());
  // Of two entries with one name, the first counts.
  Words variables = environment;
  // Stands after the caller's entries and before the inherited ones, so it overrides the machine's
  // locale but not the caller's.
  variables.emplace_back("LC_ALL=en_US.UTF-8");
  for (char** entry = environ; *entry; ++entry) variables.emplace_back(*entry);

  // Built before the fork, as a child of a process with threads should not allocate: another
  // thread may have held the allocator's lock.
  const std::vector<char*> linePointers = PointersTo(line);
  const std::vector<char*> variablePointers = PointersTo(variables);
  const int outFile = open((_folder / "out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  const int errFile = open((_folder / "err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  _id = fork();
  if (_id == 0) {
    // The kernel sends this when the thread that forked ends, so a crashed test leaves no game
    // running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies that `dup2` makes lack the close-on-exec flag, so they alone survive into the
    // program.
    dup2(outFile, STDOUT_FILENO);
    dup2(errFile, STDERR_FILENO);
    execve(linePointers[0], linePointers.data(), variablePointers.data());
    // Reached only when `execve` fails. `_exit` skips the exit handlers and buffers inherited from
    // the test.
    _exit(127);
  }
  close(outFile);
  close(errFile);
  // No destructor runs after a throw here, which matters because `kill` with -1 would signal every
  // process it may.
  if (_id < 0) throw Error("Cannot start " + line[0]);
}

Program::~Program() {
  if (_outcome) return;
  Signal(SIGKILL);
  waitpid(_id, nullptr, 0);
}

std::string Program::out() const { return Files::Read(_folder / "out"); }

std::string Program::err() const { return Files::Read(_folder / "err"); }

void Program::Signal(int signal) const {
  // After the status is collected, the system may give the number to another process.
  if (!_outcome) kill(_id, signal);
}

bool Program::hasEnded() {
  if (_outcome) return true;
  // Comes before `wait4`, which removes the process's entry in /proc. When there is no figure any
  // more, the last one stays.
  _peakMemory = PeakMemoryOf(_id).value_or(_peakMemory);
  int status = 0;
  rusage usage{};
  if (wait4(_id, &status, WNOHANG, &usage) == _id) {
    // A signal's number is added to 128, so SIGKILL gives 137.
    _outcome = {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), out(), err(), _peakMemory,
                SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime)};
  }
  return _outcome.has_value();
}

bool Program::WaitForOutput(std::string_view text) {
  Poll([&] { return hasEnded() || Text::Contains(out(), text); });
  // Looks again, because the program may have printed the text just before it ended.
  return Text::Contains(out(), text);
}

Program::Outcome Program::Wait() {
  if (!Poll([this] { return hasEnded(); })) throw Error("The program does not end. It wrote:\n" + out() + err());
  return *_outcome;
}

}  // namespace motte::test
