// Watches the game server's default port while the tests run: no test may reach a
// fixed port (each test server takes a free one, each client is given that one), so
// any connection that arrives here comes from a test that would talk to whatever
// server runs on this machine. Listens on 127.0.0.1:PORT until SIGTERM or SIGINT,
// then prints the connections it saw and exits 1 if there were any; exits 3 when
// the port is taken (another server runs: nothing to watch).
//   usage: port_sentinel [PORT]   (default 6666)
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {
volatile sig_atomic_t g_stop = 0;
void on_signal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  const int port = argc > 1 ? std::atoi(argv[1]) : 6666;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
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
  while (!g_stop) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 200) <= 0) continue;
    const int c = ::accept(fd, nullptr, nullptr);
    if (c >= 0) {
      ++seen;
      ::close(c);
    }
  }
  std::printf("port_sentinel: %ld connection(s) to 127.0.0.1:%d during the tests\n", seen, port);
  return seen == 0 ? 0 : 1;
}
