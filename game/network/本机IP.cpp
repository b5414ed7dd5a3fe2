/*
 * Walks the system's interface list for an IPv4 address outside loopback and writes it into a text
 * once, on the component's first run.
 */
#include "game/network/本机IP.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "engine/core/ui_widgets.h"

namespace 客户端 {

std::string 本机IP::地址() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return {};
  std::string found;
  // The interface list holds one entry per address, in interface order.
  for (ifaddrs* a = list; a && found.empty(); a = a->ifa_next) {
    // An interface entry may carry no address at all, so the null test must come before the family
    // is read.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
    if (a->ifa_flags & IFF_LOOPBACK) continue;
    const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) found = text;
  }
  ::freeifaddrs(list);
  return found;
}

void 本机IP::on_first_run() {
  const std::string ip = 地址();
  if (ip.empty()) return;
  if (eng::Object* o = cs.get())
    if (auto* t = o->get<eng::UiText>()) t->text = ip;
}

}  // namespace 客户端
