// The local address display shows a dotted IPv4 address that is not the loopback, or nothing.
#include "game/network/本机IP.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "engine/core/ui_widgets.h"
#include "engine/headless/headless_app.h"

TEST(本机IP, ShowsTheFirstNonLoopbackIPv4AddressOrNothing) {
  eng::HeadlessApp app;
  eng::Object& text = app.engine().create("cs");
  text.add<eng::UiText>()->text = "";
  auto* ip = app.engine().create("本机IP").add<客户端::本机IP>();
  ip->cs = text.ref();
  app.run_frames(1);
  const std::string shown = text.get<eng::UiText>()->text;
  EXPECT_EQ(shown, 客户端::本机IP::地址());
  if (!shown.empty()) {
    in_addr a{};
    EXPECT_EQ(inet_pton(AF_INET, shown.c_str(), &a), 1) << shown;
    EXPECT_NE(shown.rfind("127.", 0), 0u) << "the loopback is skipped";
  }
}
