// What one received packet costs the server's only thread: the packet cut from the
// stream with the server's body limit, the payload read and the message answered, as
// a connection does it. A normal leaderboard page request (on 10 000 stored records)
// stands beside the worst payloads a hostile client can craft within the limit.
// Counters: bytes of the packet, ns per byte, and `pages`: what one packet costs in
// normal page requests.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "proto/codec/EncodeTool.h"
#include "proto/codec/PacketStream.h"
#include "proto/records/Dto.h"
#include "proto/records/战绩计算.h"
#include "server/game_service.h"
#include "server/sqlite_statement.h"
#include "server/sqlite_storage.h"
#include "tests/proto/codec/HostileShapes.h"

namespace {
namespace Dto = Protocol::Dto;
using 客户端::Bytes;
using 客户端::EncodeTool;
using 客户端::SocketMsg;

Dto::排行榜玩家战绩 seeded_record(std::mt19937& rng) {
  auto d = std::make_shared<Dto::排行榜详细数据>();
  d->游戏模式 = 1;
  d->载具id = 101 + static_cast<int32_t>(rng() % 10);
  d->困难等级 = static_cast<int32_t>(rng() % 60);
  d->困难进度 = static_cast<int32_t>(rng() % 100);
  d->金钱 = static_cast<int32_t>(rng() % 200'000);
  d->游戏时间 = 600;
  d->name = "玩家" + std::to_string(rng() % 100'000);
  d->平台 = "PC";
  d->游戏版本 = "0.4.0.4";
  d->分数 = Protocol::记录分数(*d);
  Dto::排行榜玩家战绩 r;
  r.数据 = d;
  r.武器列表 = std::vector<int32_t>{1, 12};
  r.僚机武器列表 = std::vector<int32_t>{};
  r.被动道具 = std::vector<std::shared_ptr<Dto::排行榜数据_被动道具>>{};
  return r;
}

/// The service on a seeded database, as the server runs it.
struct Server {
  std::filesystem::path dir;
  std::unique_ptr<server::SqliteStorage> storage;
  server::ServerSettings settings;
  std::unique_ptr<server::GameService> service;
  double page_ns = 0;

  static Server& get() {
    static Server s;
    return s;
  }

  /// Feeds one packet through a fresh stream and answers what it completes.
  std::size_t serve(const Bytes& packet) {
    客户端::PacketStream stream(EncodeTool::MaxServerBodyLength);
    server::Session session;
    auto received = stream.Feed(packet);
    std::size_t out = 0;
    for (const auto& msg : received.messages)
      for (const auto& reply : service->handle(session, msg, server::Clock::now()).replies)
        out += EncodeTool::EncodePacket(EncodeTool::EncodeMsg(reply)).size();
    return out + received.error.size();
  }

  static Bytes page_packet() {
    Dto::排行榜详细数据 q;
    q.游戏模式 = 1;
    q.游戏版本 = "0.4.0.4";
    return EncodeTool::EncodePacket(EncodeTool::EncodeMsg(SocketMsg(2, 1004, q)));
  }

 private:
  Server() {
    dir = std::filesystem::temp_directory_path() / ("steelswarm_payload_cost_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    storage = std::make_unique<server::SqliteStorage>((dir / "server.db").string());
    std::mt19937 rng(3);
    {
      server::Transaction t(storage->db());
      for (int i = 0; i < 10'000; ++i) storage->add_record(seeded_record(rng), 1'700'000'000 + i);
      t.commit();
    }
    service = std::make_unique<server::GameService>(*storage, settings);
    // The yardstick for the `pages` counter: the mean of many page requests.
    const Bytes page = page_packet();
    for (int i = 0; i < 50; ++i) serve(page);
    const auto began = std::chrono::steady_clock::now();
    constexpr int kRounds = 500;
    for (int i = 0; i < kRounds; ++i) benchmark::DoNotOptimize(serve(page));
    page_ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - began).count() / kRounds;
  }
  ~Server() {
    service.reset();
    storage.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void Packet(benchmark::State& state, const Bytes& packet) {
  Server& server = Server::get();
  const auto began = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(server.serve(packet));
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - began).count() /
                    static_cast<double>(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(packet.size()));
  state.counters["bytes"] = static_cast<double>(packet.size());
  state.counters["ns_per_byte"] = benchmark::Counter(static_cast<double>(state.iterations() * packet.size()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                     benchmark::Counter::kIs1000);
  state.counters["pages"] = ns / server.page_ns;
  state.counters["pages_per_page_byte"] =
      (ns / static_cast<double>(packet.size())) / (server.page_ns / static_cast<double>(Server::page_packet().size()));
}

const bool registered = [] {
  benchmark::RegisterBenchmark("Packet/page_request", Packet, Server::page_packet())->Unit(benchmark::kMicrosecond);
  for (const auto& shape : hostile_shapes::worst_shapes()) {
    Bytes body = EncodeTool::EncodeMsg(SocketMsg(2, 1005));
    body.insert(body.end(), shape.payload.begin(), shape.payload.end());
    benchmark::RegisterBenchmark((std::string("Packet/") + shape.name).c_str(), Packet, EncodeTool::EncodePacket(body))
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
