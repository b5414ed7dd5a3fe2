// A storage that hands every call to another one and adds nothing of its own: what a
// backend without a batch store of its own gets from the interface (add_records
// storing one by one), and a base for test storages that watch or break calls.
#pragma once
#include "server/storage.h"

namespace server_test {

class ForwardingStorage : public server::Storage {
 public:
  explicit ForwardingStorage(server::Storage& inner) : inner_(inner) {}

  std::optional<std::string> setting(std::string_view key) override { return inner_.setting(key); }
  void set_setting(std::string_view key, std::string_view value) override { inner_.set_setting(key, value); }
  int32_t add_record(const Protocol::Dto::排行榜玩家战绩& record, int64_t at) override { return inner_.add_record(record, at); }
  std::vector<Protocol::Dto::排行榜基础数据> page(int32_t mode, int32_t vehicle, int limit, int offset) override {
    return inner_.page(mode, vehicle, limit, offset);
  }
  std::optional<Protocol::Dto::排行榜玩家战绩> record(int32_t id) override { return inner_.record(id); }
  bool remove_record(int32_t id) override { return inner_.remove_record(id); }
  int32_t add_sponsor(std::string_view name, int32_t amount, std::string_view message) override {
    return inner_.add_sponsor(name, amount, message);
  }
  std::vector<Protocol::Dto::赞助详细数据> sponsors() override { return inner_.sponsors(); }
  void add_feedback(const server::FeedbackEntry& entry) override { inner_.add_feedback(entry); }
  std::vector<server::FeedbackEntry> feedback(int limit) override { return inner_.feedback(limit); }
  int64_t add_notice(const server::Notice& notice) override { return inner_.add_notice(notice); }
  std::vector<server::Notice> notices_after(int64_t id) override { return inner_.notices_after(id); }
  int64_t last_notice_id() override { return inner_.last_notice_id(); }

 protected:
  server::Storage& inner_;
};

}  // namespace server_test
