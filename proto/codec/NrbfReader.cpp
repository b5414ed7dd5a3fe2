#include "proto/codec/NrbfReader.h"

#include <string>
#include <type_traits>
#include <map>
#include <unordered_map>
#include <utility>

#include "proto/codec/NrbfFormat.h"
#include "proto/codec/NrbfParser.h"

namespace Protocol::Nrbf {
namespace {

using Dto::DateTime;

/// Turns the parsed objects into records, starting at the root. A reference must
/// lead to an object of the kind its member declares (a record of a derived class
/// is accepted where its base is declared). A record referred to from several places
/// is built once and shared. A record array referred to from several places is also
/// built once: every further place gets a copy of its element pointers, so the records
/// under it are never walked again. Strings and arrays are copied into each place,
/// against a byte allowance.
class Builder {
 public:
  Builder(const Stream& stream, std::size_t allowance) : stream_(stream), allowance_(allowance) {}

  Result<Payload> run() {
    const Object& root = stream_.objects.at(stream_.root_id);
    std::optional<Payload> out;
    switch (root.kind) {
      case Object::Kind::String:
        if (spend(root.text.size())) out = root.text;
        break;
      case Object::Kind::Int32Array:
        if (spend(root.ints.size() * sizeof(int32_t))) out = root.ints;
        break;
      case Object::Kind::Record:
        with_record(root.record, [&]<class C>() {
          if (auto r = build<C>(stream_.root_id, 0)) out = Payload(std::in_place_type<C>, *r);
        });
        break;
      case Object::Kind::RecordArray:
        with_record(root.record, [&]<class C>() {
          RecordArray<C> elements;
          if (array_of<C, C>(root, elements, 0)) out = Payload(std::in_place_type<RecordArray<C>>, std::move(elements));
        });
        break;
    }
    if (!ok() || !out) return Result<Payload>::fail(error_.empty() ? "payload could not be built" : error_);
    return Result<Payload>::ok(std::move(*out));
  }

 private:
  const Stream& stream_;
  std::size_t allowance_;
  std::string error_;
  /// Records built so far, by id, each as its own class.
  std::unordered_map<int32_t, std::shared_ptr<void>> built_;
  /// Record arrays built so far, by id and the element class they are held as.
  std::map<std::pair<int32_t, std::size_t>, std::shared_ptr<void>> built_arrays_;

  bool ok() const { return error_.empty(); }
  void fail(std::string why) {
    if (ok()) error_ = std::move(why);
  }
  bool spend(std::size_t bytes) {
    if (bytes > allowance_) fail("payload expands beyond its size limit");
    else allowance_ -= bytes;
    return ok();
  }

  const Object* target(const Value& v, Object::Kind kind, const char* what) {
    const auto it = stream_.objects.find(static_cast<int32_t>(v.number));
    if (it == stream_.objects.end()) {
      fail("reference to object " + std::to_string(v.number) + ", which is never written");
      return nullptr;
    }
    if (it->second.kind != kind) {
      fail(std::string("reference to object ") + std::to_string(v.number) + ", which is not " + what);
      return nullptr;
    }
    return &it->second;
  }

  /// Record `id` as class C, built on first use.
  template <class C>
  std::shared_ptr<C> build(int32_t id, int depth) {
    if (const auto done = built_.find(id); done != built_.end()) return std::static_pointer_cast<C>(done->second);
    if (depth > MaxDepth) {
      fail("records nested too deep");
      return nullptr;
    }
    const Object& o = stream_.objects.at(id);
    auto record = std::make_shared<C>();
    std::size_t i = 0;
    for_each_field<C>([&](const auto& f) {
      if (ok()) fill(record.get()->*(f.member), o.values[i], depth);
      ++i;
    });
    if (!ok()) return nullptr;
    built_.emplace(id, record);
    return record;
  }

  void fill(int32_t& out, const Value& v, int) { out = static_cast<int32_t>(v.number); }

  void fill(DateTime& out, const Value& v, int) {
    const auto raw = static_cast<uint64_t>(v.number);
    out.Ticks = static_cast<int64_t>(raw & 0x3FFF'FFFF'FFFF'FFFFull);
    // Kind 3 is a local time in the hour a clock change repeats.
    const uint64_t kind = raw >> 62;
    out.Kind = kind == 0 ? Dto::DateTimeKind::Unspecified : kind == 1 ? Dto::DateTimeKind::Utc : Dto::DateTimeKind::Local;
  }

  void fill(Dto::String& out, const Value& v, int) {
    if (v.kind == Value::Kind::Null) return;
    if (const Object* s = target(v, Object::Kind::String, "a string"); s && spend(s->text.size())) out = s->text;
  }

  void fill(Dto::Int32Array& out, const Value& v, int) {
    if (v.kind == Value::Kind::Null) return;
    if (const Object* a = target(v, Object::Kind::Int32Array, "an int32 array");
        a && spend(a->ints.size() * sizeof(int32_t)))
      out = a->ints;
  }

  template <class R>
  void fill(Dto::Ref<R>& out, const Value& v, int depth) {
    if (v.kind == Value::Kind::Null) return;
    out = record_as<R>(v, depth + 1);
  }

  template <class R>
  void fill(Dto::Array<R>& out, const Value& v, int depth) {
    if (v.kind == Value::Kind::Null) return;
    const Object* a = target(v, Object::Kind::RecordArray, "an array of records");
    if (!a) return;
    const auto key = std::make_pair(static_cast<int32_t>(v.number), record_index<R>);
    if (const auto done = built_arrays_.find(key); done != built_arrays_.end()) {
      const auto& elements = *std::static_pointer_cast<RecordArray<R>>(done->second);
      if (spend(elements.size() * sizeof(std::shared_ptr<R>))) out = elements;
      return;
    }
    // An array of a derived class may stand where an array of its base is declared.
    bool fits = false;
    with_record(a->record, [&]<class E>() {
      if constexpr (std::is_base_of_v<R, E>) {
        fits = true;
        auto elements = std::make_shared<RecordArray<R>>();
        if (array_of<R, E>(*a, *elements, depth + 1)) {
          out = *elements;
          built_arrays_.emplace(key, std::move(elements));
        }
      }
    });
    if (!fits) fail("array of " + std::string(record_name(a->record)) + " where another array is declared");
  }

  /// The record a reference leads to, as R; its own class must be R or derive from it.
  template <class R>
  std::shared_ptr<R> record_as(const Value& v, int depth) {
    const Object* o = target(v, Object::Kind::Record, "a record");
    if (!o) return nullptr;
    std::shared_ptr<R> out;
    bool fits = false;
    with_record(o->record, [&]<class D>() {
      if constexpr (std::is_base_of_v<R, D>) {
        fits = true;
        out = build<D>(static_cast<int32_t>(v.number), depth);
      }
    });
    if (!fits) fail(std::string(record_name(o->record)) + " where " + std::string(Schema<R>::name) + " is declared");
    return ok() ? out : nullptr;
  }

  /// The elements of a record array whose declared element class is E, held as R.
  template <class R, class E>
  bool array_of(const Object& a, RecordArray<R>& out, int depth) {
    for (const Value& v : a.values) {
      if (!ok()) return false;
      const std::size_t count = v.kind == Value::Kind::NullRun ? static_cast<std::size_t>(v.number) : 1;
      if (!spend(count * sizeof(std::shared_ptr<R>))) return false;
      if (v.kind == Value::Kind::Reference) out.push_back(record_as<E>(v, depth + 1));
      else out.resize(out.size() + count);
    }
    return ok();
  }
};

}  // namespace

Result<Payload> read(std::span<const uint8_t> bytes, std::size_t max_body) {
  Result<Stream> stream = parse(bytes);
  if (!stream) return Result<Payload>::fail(std::move(stream.error));
  return Builder(*stream.value, decoded_allowance(bytes.size(), max_body)).run();
}

}  // namespace Protocol::Nrbf
