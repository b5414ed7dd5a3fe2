// A real steelswarm-server started for a benchmark: its log drained on a thread of
// its own (the first line names the port it took), its peak memory and CPU time
// read from /proc, stopped with SIGTERM when done.
#pragma once
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace bench_server {

class ServerProcess {
 public:
  /// Starts `binary` with `args` on core `cpu` (-1: the cores of the caller) and waits
  /// up to `wait` for it to name its port; port() reads 0 when it never did.
  ServerProcess(const char* binary, const std::vector<std::string>& args, int cpu, std::chrono::seconds wait) {
    std::vector<char*> argv{const_cast<char*>(binary)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int err[2];
    if (::pipe2(err, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      if (cpu >= 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        ::sched_setaffinity(0, sizeof one, &one);
      }
      ::dup2(err[1], STDERR_FILENO);
      ::execv(binary, argv.data());
      ::_exit(127);
    }
    ::close(err[1]);
    auto port = std::make_shared<std::atomic<int>>(0);
    log_ = std::thread([fd = err[0], port] {
      std::string text;
      char buf[4096];
      static const std::regex serving(R"(serving on 127\.0\.0\.1:(\d+))");
      for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) {
        if (*port) continue;
        text.append(buf, static_cast<std::size_t>(n));
        std::smatch m;
        if (std::regex_search(text, m, serving)) *port = std::stoi(m[1]);
      }
      ::close(fd);
    });
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!*port && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    port_ = static_cast<uint16_t>(port->load());
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    if (log_.joinable()) log_.join();
  }

  uint16_t port() const { return port_; }
  /// Peak resident memory (VmHWM) in KiB.
  long peak_kib() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    long value = 0;
    while (status >> key) {
      if (key == "VmHWM:" && status >> value) return value;
      status.ignore(1 << 10, '\n');
    }
    return 0;
  }
  /// CPU time so far (user and system), in seconds.
  double cpu_seconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    double user = 0, sys = 0;
    // Fields after the name: state is the 3rd field, utime the 14th, stime the 15th.
    for (int i = 3; i <= 15 && rest >> field; ++i) {
      if (i == 14) user = std::stod(field);
      if (i == 15) sys = std::stod(field);
    }
    return (user + sys) / static_cast<double>(::sysconf(_SC_CLK_TCK));
  }

 private:
  pid_t pid_ = -1;
  uint16_t port_ = 0;
  std::thread log_;
};

}  // namespace bench_server
