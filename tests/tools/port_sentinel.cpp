// Watches the game server's default port while the tests run: no test may reach a
// fixed port (each test server takes a free one, each client is given that one), so
// any connection that arrives here comes from a test that would talk to whatever
// server runs on this machine. Listens on 127.0.0.1:PORT until SIGTERM or SIGINT,
// then prints the connections it saw and exits 1 if there were any; exits 3 when
// the port is taken (another server runs: nothing to watch). Only connections from
// processes under the one that started the watch count: on a shared machine other
// people's programs may use the port too.
//   usage: port_sentinel [PORT]   (default 6666)
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <iterator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>

namespace {
volatile sig_atomic_t g_stop = 0;
void on_signal(int) { g_stop = 1; }

/// The inode of the TCP socket whose local port is `port` (from /proc/net/tcp), 0 if none.
unsigned long socket_inode(int port) {
  std::ifstream tcp("/proc/net/tcp");
  std::string line;
  std::getline(tcp, line);
  while (std::getline(tcp, line)) {
    std::istringstream in(line);
    std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout;
    unsigned long inode = 0;
    in >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
    const auto colon = local.find(':');
    if (colon != std::string::npos && std::stoi(local.substr(colon + 1), nullptr, 16) == port) return inode;
  }
  return 0;
}

/// The process holding the socket with that inode, 0 if none is found.
pid_t owner_of(unsigned long inode) {
  const std::string want = "socket:[" + std::to_string(inode) + "]";
  DIR* proc = ::opendir("/proc");
  if (!proc) return 0;
  pid_t found = 0;
  while (dirent* e = ::readdir(proc)) {
    const pid_t pid = static_cast<pid_t>(std::atoi(e->d_name));
    if (pid <= 0) continue;
    const std::string fds = std::string("/proc/") + e->d_name + "/fd";
    DIR* d = ::opendir(fds.c_str());
    if (!d) continue;
    while (dirent* f = ::readdir(d)) {
      char target[64] = {};
      const std::string link = fds + "/" + f->d_name;
      const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
      if (n > 0 && want == std::string(target, static_cast<std::size_t>(n))) found = pid;
    }
    ::closedir(d);
    if (found) break;
  }
  ::closedir(proc);
  return found;
}

pid_t parent_of(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto close = all.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream in(all.substr(close + 2));
  char state = 0;
  pid_t ppid = 0;
  in >> state >> ppid;
  return ppid;
}

/// Whether the process is `ancestor` or runs under it.
bool descends_from(pid_t pid, pid_t ancestor) {
  for (int depth = 0; pid > 1 && depth < 64; ++depth, pid = parent_of(pid))
    if (pid == ancestor) return true;
  return false;
}

std::string command_of(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline");
  std::string cmd((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (char& c : cmd)
    if (c == '\0') c = ' ';
  return cmd;
}
}  // namespace

int main(int argc, char** argv) {
  const int port = argc > 1 ? std::atoi(argv[1]) : 6666;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Closed connections of an earlier watch may linger on the port (TIME_WAIT).
  const int yes = 1;
  if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 64) != 0) {
    std::printf("port_sentinel: 127.0.0.1:%d is taken; not watched\n", port);
    return 3;
  }
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  ::sigaction(SIGTERM, &sa, nullptr);
  ::sigaction(SIGINT, &sa, nullptr);
  std::printf("port_sentinel: watching 127.0.0.1:%d\n", port);
  std::fflush(stdout);
  long seen = 0;
  const pid_t watcher = ::getppid();
  while (!g_stop) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 200) <= 0) continue;
    sockaddr_in peer{};
    socklen_t len = sizeof peer;
    const int c = ::accept(fd, reinterpret_cast<sockaddr*>(&peer), &len);
    if (c < 0) continue;
    // The peer's socket is still open while ours is: find the process behind it.
    const pid_t who = owner_of(socket_inode(ntohs(peer.sin_port)));
    if (who != 0 && descends_from(who, watcher)) {
      ++seen;
      std::printf("port_sentinel: connection from %s\n", command_of(who).c_str());
    } else if (who == 0) {
      std::printf("port_sentinel: a connection from a process already gone (not counted)\n");
    }
    std::fflush(stdout);
    ::close(c);
  }
  std::printf("port_sentinel: %ld connection(s) to 127.0.0.1:%d during the tests\n", seen, port);
  return seen == 0 ? 0 : 1;
}
