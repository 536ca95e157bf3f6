/*
 * Forks a command run through `env`, which adds the settings, and reads its output and errors back
 * from one pipe, keeping what follows a line for the next read.
 */
#include "window/Process.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace window_test {

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
  std::vector<std::string> words{"env"};
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int ends[2];
  if (pipe(ends) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("cannot start " + command.front());
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    execvp(argv[0], argv.data());
    // `_exit` leaves the exit handlers copied from the parent unrun.
    _exit(127);
  }
  // With the parent's copy of the write end open, the read would never see the output end.
  close(ends[1]);
  output_ = ends[0];
}

Process::~Process() {
  if (pid_ != 0) {
    kill(pid_, SIGTERM);
    // Waiting after the signal leaves no zombie behind.
    exitCode();
  }
  close(output_);
}

std::optional<std::string> Process::readLine(std::chrono::milliseconds patience) {
  while (unread_.find('\n') == unread_.npos) {
    pollfd waiting{output_, POLLIN};
    char bytes[256];
    if (poll(&waiting, 1, static_cast<int>(patience.count())) <= 0) return std::nullopt;
    const ssize_t count = read(output_, bytes, sizeof bytes);
    if (count <= 0) return std::nullopt;
    unread_.append(bytes, static_cast<std::size_t>(count));
  }
  const std::string line = unread_.substr(0, unread_.find('\n'));
  unread_.erase(0, line.size() + 1);
  return line;
}

int Process::exitCode() {
  int status = 0;
  // Clearing `pid_` tells the destructor that nothing is left to stop.
  waitpid(std::exchange(pid_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace window_test
