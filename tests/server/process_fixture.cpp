/*
 * Runs the real server executable as a child process, either to its end with its output collected
 * or as a live server that a test can stop by signal. Both ways start the child with its output on
 * pipes and reap it within a time bound. For a live server a reader thread gathers stderr into a
 * log shared under a mutex, and the constructor finds the port in that log. Once the child is
 * reaped its pid is forgotten, so it is not signalled again.
 */
#include "process_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <regex>

#include "server_fixture.h"

namespace server_test {
namespace {

/// Starts the executable with stdout and stderr on pipes; returns the pid.
pid_t spawn(const std::vector<std::string>& args, int& out_fd, int& err_fd) {
  // Built before the fork: the child of a threaded process only execs.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(server_binary()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out_pipe[2], err_pipe[2];
  // Close-on-exec keeps these ends out of other children started meanwhile; one holding a write
  // end would delay end-of-file for the reader. The copies made by dup2 do not carry the flag.
  if (::pipe2(out_pipe, O_CLOEXEC) != 0) return -1;
  if (::pipe2(err_pipe, O_CLOEXEC) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out_pipe[1], STDOUT_FILENO);
    ::dup2(err_pipe[1], STDERR_FILENO);
    ::close(out_pipe[0]);
    ::close(out_pipe[1]);
    ::close(err_pipe[0]);
    ::close(err_pipe[1]);
    ::execv(server_binary(), argv.data());
    ::_exit(127);
  }
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  out_fd = out_pipe[0];
  err_fd = err_pipe[0];
  return pid;
}

/// Waits for the child up to the bound; its exit code, 128 + signal, or -1.
int wait_for(pid_t pid, std::chrono::milliseconds bound) {
  int status = 0;
  // Polls without blocking, so a child that hangs costs only the bound.
  const bool ended = eventually([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, bound);
  if (!ended) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

const char* server_binary() { return STEELSWARM_SERVER_BINARY; }

ProcessRun run_server_command(const std::vector<std::string>& args, std::chrono::milliseconds bound) {
  ProcessRun run;
  int out_fd = -1, err_fd = -1;
  const pid_t pid = spawn(args, out_fd, err_fd);
  if (pid < 0) return run;
  const auto until = std::chrono::steady_clock::now() + bound;
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  int open = 2;
  while (open > 0 && std::chrono::steady_clock::now() < until) {
    // Waking every 100 ms lets the loop check the deadline even if the child stays silent.
    if (::poll(fds, 2, 100) <= 0) continue;
    for (auto& f : fds) {
      if (f.fd < 0 || !(f.revents & (POLLIN | POLLHUP))) continue;
      char buf[4096];
      const ssize_t n = ::read(f.fd, buf, sizeof buf);
      if (n <= 0) {
        ::close(f.fd);
        // poll skips negative descriptors, so a finished pipe no longer wakes it.
        f.fd = -1;
        --open;
        continue;
      }
      (f.fd == out_fd ? run.out : run.err).append(buf, static_cast<std::size_t>(n));
    }
  }
  for (auto& f : fds)
    if (f.fd >= 0) ::close(f.fd);
  // The exit gets only what is left of the bound: if reading took 9 of 10 seconds, one remains.
  // Past the deadline it is 0, never negative.
  run.code = wait_for(pid, std::chrono::milliseconds(std::max<int64_t>(
                               0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                      until - std::chrono::steady_clock::now()).count())));
  if (run.code == -1) {
    ::kill(pid, SIGKILL);
    // Reaps the killed child so no zombie stays; the code remains -1.
    wait_for(pid, std::chrono::seconds(5));
  }
  return run;
}

ServerProcess::ServerProcess(const std::string& database, std::vector<std::string> extra) {
  // Port 0 lets the system pick a free port, so servers can run side by side.
  std::vector<std::string> args = {"--listen", "127.0.0.1:0", "--db", database};
  args.insert(args.end(), extra.begin(), extra.end());
  int out_fd = -1;
  pid_ = spawn(args, out_fd, log_fd_);
  if (out_fd >= 0) ::close(out_fd);
  if (pid_ < 0) return;
  // Must start before the wait below, which only sees what this thread has put in the log.
  reader_ = std::thread([this] { collect(); });
  static const std::regex serving(R"(serving on 127\.0\.0\.1:(\d+))");
  eventually(
      [&] {
        std::smatch m;
        const std::string text = log();
        if (!std::regex_search(text, m, serving)) return false;
        port_ = static_cast<uint16_t>(std::stoi(m[1]));
        return true;
      },
      std::chrono::seconds(10));
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0 && stop(SIGTERM) == -1) stop(SIGKILL);
  // Destroying a thread that is still joinable would end the test program.
  if (reader_.joinable()) reader_.join();
}

void ServerProcess::collect() {
  // Drained all the time, so a busy server never blocks on a full pipe.
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(log_fd_, buf, sizeof buf);
    if (n <= 0) break;
    std::lock_guard lock(mutex_);
    log_.append(buf, static_cast<std::size_t>(n));
  }
  ::close(log_fd_);
}

int ServerProcess::stop(int signal) {
  if (pid_ <= 0) return -1;
  ::kill(pid_, signal);
  const int code = wait_for(pid_, std::chrono::seconds(10));
  if (code != -1) {
    pid_ = -1;
    // The child's exit ends the pipe, so the reader finishes and the log is complete when this
    // returns. After a timeout the join is skipped, as it could block.
    if (reader_.joinable()) reader_.join();
  }
  return code;
}

std::string ServerProcess::log() const {
  std::lock_guard lock(mutex_);
  return log_;
}

std::string write_config(const std::string& folder, const std::vector<std::string>& lines) {
  const std::string path = folder + "/server.conf";
  std::ofstream out(path);
  for (const auto& l : lines) out << l << "\n";
  return path;
}

}  // namespace server_test
