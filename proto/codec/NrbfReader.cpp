#include "proto/codec/NrbfReader.h"

#include <bit>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "proto/codec/NrbfFormat.h"
#include "proto/codec/NrbfParser.h"
#include "proto/codec/RecordArena.h"

namespace Protocol::Nrbf {
namespace {

using Dto::DateTime;

/// Turns the parsed objects into records, starting at the root. A reference must
/// lead to an object of the kind its member declares (a record of a derived class
/// is accepted where its base is declared). A record referred to from several places
/// is built once and shared. A record array referred to from several places is also
/// built once: every further place gets a copy of its element pointers, so the records
/// under it are never walked again. Strings and arrays are copied into each place,
/// against a byte allowance. Records are made in one arena per payload.
class Builder {
 public:
  Builder(Stream& stream, std::size_t allowance) : stream_(stream), allowance_(allowance) {}
  Builder(const Builder&) = delete;
  Builder& operator=(const Builder&) = delete;
  /// From now on the arena lives exactly as long as the records the payload holds.
  ~Builder() {
    if (arena_) arena_->seal();
  }

  Result<Payload> run() {
    const Object& root = *stream_.object(stream_.root_id);
    std::optional<Payload> out;
    switch (root.kind) {
      case Object::Kind::String:
        if (spend(root.text.size())) out = Payload(std::in_place_type<std::string>, root.text);
        break;
      case Object::Kind::Int32Array:
        if (spend(root.int_count * sizeof(int32_t))) out = Payload(std::in_place_type<std::vector<int32_t>>, ints_of(root));
        break;
      case Object::Kind::Record:
        with_record(root.record, [&]<class C>() {
          // Built in its place: nothing else can hold the root, since a reference back
          // to it from below is a cycle, which nests too deep.
          if (!fill_record(std::get<C>(out.emplace(std::in_place_type<C>)), root, 0)) out.reset();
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
  Stream& stream_;
  std::size_t allowance_;
  std::string error_;
  /// Record arrays also held as a second element class (Object::built holds the
  /// first), by object index and that class.
  std::map<std::pair<std::size_t, std::size_t>, const void*> built_arrays_;
  RecordArena* arena_ = nullptr;

  bool ok() const { return error_.empty(); }
  void fail(std::string why) {
    if (ok()) error_ = std::move(why);
  }
  bool spend(std::size_t bytes) {
    if (bytes > allowance_) fail("payload expands beyond its size limit");
    else allowance_ -= bytes;
    return ok();
  }

  Object* target(const Value& v, Object::Kind kind, const char* what) {
    Object* o = stream_.object(static_cast<int32_t>(v.number));
    if (!o) {
      fail("reference to object " + std::to_string(v.number) + ", which is never written");
      return nullptr;
    }
    if (o->kind != kind) {
      fail(std::string("reference to object ") + std::to_string(v.number) + ", which is not " + what);
      return nullptr;
    }
    return o;
  }

  std::size_t index_of(const Object& o) const { return static_cast<std::size_t>(&o - stream_.objects.data()); }

  static std::vector<int32_t> ints_of(const Object& o) {
    std::vector<int32_t> ints(o.int_count);
    if constexpr (std::endian::native == std::endian::little) {
      if (o.int_count > 0) std::memcpy(ints.data(), o.ints, 4 * std::size_t{o.int_count});
    } else {
      for (std::size_t i = 0; i < ints.size(); ++i) {
        const uint8_t* p = o.ints + 4 * i;
        ints[i] = static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
      }
    }
    return ints;
  }

  /// The arena, made when the first record is: room for the stream's records, within
  /// reason (a hostile stream may hold many that nothing refers to).
  RecordArena& arena() {
    if (!arena_) {
      std::size_t bytes = 0;
      for (const Object& o : stream_.objects)
        if (o.kind == Object::Kind::Record) bytes += 64 + record_size(o.record);
      arena_ = RecordArena::create(std::min<std::size_t>(bytes, 64 << 10));
    }
    return *arena_;
  }

  static std::size_t record_size(std::size_t index) {
    std::size_t size = 0;
    with_record(index, [&]<class C>() { size = sizeof(C); });
    return size;
  }

  /// Record `o` as its own class C, into `place` (a member or element declared as R):
  /// built on first use, shared from the place it was first put in after that (which
  /// stays put: records are in the arena, element lists never grow past their length).
  template <class C, class R>
  void build(Object& o, int depth, std::shared_ptr<R>& place) {
    if (o.built) {
      with_record(o.held_as, [&]<class S>() {
        if constexpr (std::is_base_of_v<S, C>) place = std::static_pointer_cast<C>(*static_cast<const std::shared_ptr<S>*>(o.built));
      });
      return;
    }
    if (depth > MaxDepth) return fail("records nested too deep");
    auto record = std::allocate_shared<C>(ArenaAllocator<C>(&arena()));
    if (!fill_record(*record, o, depth)) return;
    place = std::move(record);
    o.built = &place;
    o.held_as = static_cast<uint32_t>(record_index<R>);
  }

  /// The members of record `o`, read as class C.
  template <class C>
  bool fill_record(C& record, const Object& o, int depth) {
    const std::span<const Value> values = stream_.values_of(o);
    std::size_t i = 0;
    for_each_field<C>([&](const auto& f) {
      if (ok()) fill(record.*(f.member), values[i], depth);
      ++i;
    });
    return ok();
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
    if (const Object* s = target(v, Object::Kind::String, "a string"); s && spend(s->text.size())) out.emplace(s->text);
  }

  void fill(Dto::Int32Array& out, const Value& v, int) {
    if (v.kind == Value::Kind::Null) return;
    if (const Object* a = target(v, Object::Kind::Int32Array, "an int32 array");
        a && spend(a->int_count * sizeof(int32_t)))
      out = ints_of(*a);
  }

  template <class R>
  void fill(Dto::Ref<R>& out, const Value& v, int depth) {
    if (v.kind == Value::Kind::Null) return;
    record_as<R>(v, depth + 1, out);
  }

  template <class R>
  void fill(Dto::Array<R>& out, const Value& v, int depth) {
    // After a failure the records that held earlier arrays may be gone.
    if (v.kind == Value::Kind::Null || !ok()) return;
    Object* a = target(v, Object::Kind::RecordArray, "an array of records");
    if (!a) return;
    const std::size_t index = index_of(*a);
    const void* before = nullptr;
    if (a->built && a->held_as == record_index<R>) {
      before = a->built;
    } else if (const auto again = built_arrays_.find({index, record_index<R>}); again != built_arrays_.end()) {
      before = again->second;
    }
    if (before) {
      const auto& elements = *static_cast<const RecordArray<R>*>(before);
      if (spend(elements.size() * sizeof(std::shared_ptr<R>))) out = elements;
      return;
    }
    // An array of a derived class may stand where an array of its base is declared.
    bool fits = false;
    with_record(a->record, [&]<class E>() {
      if constexpr (std::is_base_of_v<R, E>) {
        fits = true;
        // Built where it stands (the record holding it stays put in the arena); later
        // places copy these elements.
        RecordArray<R>& elements = out.emplace();
        if (array_of<R, E>(*a, elements, depth + 1)) {
          if (!a->built) {
            a->built = &elements;
            a->held_as = static_cast<uint32_t>(record_index<R>);
          } else {
            built_arrays_.emplace(std::make_pair(index, record_index<R>), &elements);
          }
        } else {
          out.reset();
        }
      }
    });
    if (!fits) fail("array of " + std::string(record_name(a->record)) + " where another array is declared");
  }

  /// The record a reference leads to, declared as R, into `place` (which holds R or
  /// a base of it); its own class must be R or derive from it.
  template <class R, class Held>
  void record_as(const Value& v, int depth, std::shared_ptr<Held>& place) {
    Object* o = target(v, Object::Kind::Record, "a record");
    if (!o) return;
    bool fits = false;
    with_record(o->record, [&]<class D>() {
      if constexpr (std::is_base_of_v<R, D>) {
        fits = true;
        build<D>(*o, depth, place);
      }
    });
    if (!fits) fail(std::string(record_name(o->record)) + " where " + std::string(Schema<R>::name) + " is declared");
  }

  /// The elements of a record array whose declared element class is E, held as R.
  template <class R, class E>
  bool array_of(const Object& a, RecordArray<R>& out, int depth) {
    // The elements never move: later places of a record are filled from its first.
    out.reserve(a.length);
    for (const Value& v : stream_.values_of(a)) {
      if (!ok()) return false;
      const std::size_t count = v.kind == Value::Kind::NullRun ? static_cast<std::size_t>(v.number) : 1;
      if (!spend(count * sizeof(std::shared_ptr<R>))) return false;
      if (v.kind == Value::Kind::Reference) {
        record_as<E>(v, depth + 1, out.emplace_back());
      } else {
        out.resize(out.size() + count);
      }
    }
    return ok();
  }
};

}  // namespace

Result<Payload> read(std::span<const uint8_t> bytes, std::size_t max_body) {
  // Each thread keeps its tables from one read to the next: a page read does not
  // make them anew, and one that needed much room gives it back (trim).
  thread_local Stream stream;
  std::string error = parse(bytes, stream);
  Result<Payload> out = error.empty() ? Builder(stream, decoded_allowance(bytes.size(), max_body)).run()
                                      : Result<Payload>::fail(std::move(error));
  stream.trim();
  return out;
}

}  // namespace Protocol::Nrbf
