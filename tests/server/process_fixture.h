// The steelswarm-server executable as the tests run it: a child process on
// 127.0.0.1 with a port of its own choosing (read back from its log), a database in
// a temp folder, and its log collected for the checks.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace server_test {

/// Path of the built server executable.
const char* server_binary();

/// One finished run of the executable.
struct ProcessRun {
  int code = -1;  // exit code, -1 when it had to be killed
  std::string out, err;
};

/// Runs the executable with these arguments to its end (killed after `bound`).
ProcessRun run_server_command(const std::vector<std::string>& args,
                              std::chrono::milliseconds bound = std::chrono::seconds(20));

class ServerProcess {
 public:
  /// Starts `steelswarm-server --listen 127.0.0.1:0 --db DB [extra...]` and waits
  /// (bounded) until it reports the port it listens on; port() is 0 if it never does.
  ServerProcess(const std::string& database, std::vector<std::string> extra = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  uint16_t port() const { return port_; }
  pid_t pid() const { return pid_; }
  /// Sends the signal and waits (bounded) for the process; returns its exit code,
  /// or 128 + signal when the signal ended it, -1 when it did not end in time.
  int stop(int signal);
  bool running() const { return pid_ > 0; }
  /// Everything the server has logged so far.
  std::string log() const;

 private:
  void collect();

  pid_t pid_ = -1;
  int log_fd_ = -1;
  uint16_t port_ = 0;
  mutable std::mutex mutex_;
  std::string log_;
  std::thread reader_;
};

/// A config file with these lines in the folder; returns its path.
std::string write_config(const std::string& folder, const std::vector<std::string>& lines);

}  // namespace server_test
