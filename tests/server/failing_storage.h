// A storage every call of which fails: a disk that is gone (StorageError) or a
// database that cannot be reached (StorageUnavailable).
#pragma once
#include "server/storage.h"

namespace server_test {

// Stands in for a broken backend, with the kind of failure fixed at construction. add_records
// isn't overridden, so a batch goes through the interface's own version, which stores one by one
// and fails in add_record.
class FailingStorage final : public server::Storage {
 public:
  enum Kind { disk_gone, unreachable };
  // Keeps the pointer without copying the text, so why must outlive the storage; a string literal
  // does.
  FailingStorage(Kind kind, const char* why) : kind_(kind), why_(why) {}
  std::optional<std::string> setting(std::string_view) override { fail(); }
  void set_setting(std::string_view, std::string_view) override { fail(); }
  int32_t add_record(const Protocol::Dto::排行榜玩家战绩&, int64_t) override { fail(); }
  std::vector<Protocol::Dto::排行榜基础数据> page(int32_t, int32_t, int, int) override { fail(); }
  std::optional<Protocol::Dto::排行榜玩家战绩> record(int32_t) override { fail(); }
  bool remove_record(int32_t) override { fail(); }
  int32_t add_sponsor(std::string_view, int32_t, std::string_view) override { fail(); }
  std::vector<Protocol::Dto::赞助详细数据> sponsors() override { fail(); }
  void add_feedback(const server::FeedbackEntry&) override { fail(); }
  std::vector<server::FeedbackEntry> feedback(int) override { fail(); }
  int64_t add_notice(const server::Notice&) override { fail(); }
  std::vector<server::Notice> notices_after(int64_t) override { fail(); }
  int64_t last_notice_id() override { fail(); }

 private:
  [[noreturn]] void fail() const {
    // The two types matter to the caller: after StorageUnavailable the service sends no reply,
    // while another failed store is answered as not ranked.
    if (kind_ == unreachable) throw server::StorageUnavailable(why_);
    throw server::StorageError(why_);
  }
  Kind kind_;
  const char* why_;
};

}  // namespace server_test
