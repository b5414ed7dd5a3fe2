#include "proto/codec/NrbfWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>
#include <typeinfo>

#include "proto/codec/ClassDescription.h"
#include "proto/codec/NrbfFormat.h"
#include "proto/codec/Utf8.h"

namespace Protocol::Nrbf {
namespace {

using Dto::DateTime;

/// The bytes being written. Room is made in large steps and filled through a pointer,
/// so a page is not built one push_back at a time.
class Sink {
 public:
  explicit Sink(std::size_t guess) : buf_(guess) {}

  uint8_t* room(std::size_t n) {
    if (n > buf_.size() - used_) buf_.resize(std::max(2 * buf_.size(), used_ + n));
    uint8_t* p = buf_.data() + used_;
    used_ += n;
    return p;
  }
  std::size_t size() const { return used_; }
  uint8_t* at(std::size_t offset) { return buf_.data() + offset; }

  void u8(uint8_t v) { *room(1) = v; }
  static void store_i32(uint8_t* p, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
  }
  void i32(int32_t v) { store_i32(room(4), v); }
  /// A record type byte and the object id after it.
  void record(RecordType t, int32_t id) {
    uint8_t* p = room(5);
    p[0] = static_cast<uint8_t>(t);
    store_i32(p + 1, id);
  }
  void i64(int64_t v) {
    const auto u = static_cast<uint64_t>(v);
    uint8_t* p = room(8);
    for (int k = 0; k < 8; ++k) p[k] = static_cast<uint8_t>(u >> (8 * k));
  }
  void bytes(const void* data, std::size_t n) {
    if (n > 0) std::memcpy(room(n), data, n);
  }
  /// A length-prefixed string: UTF-8 bytes after their count in 7-bit groups.
  void text(std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    uint8_t* p = room(5 + s.size());
    std::size_t k = 0;
    while (n >= 0x80) {
      p[k++] = static_cast<uint8_t>(n | 0x80);
      n >>= 7;
    }
    p[k++] = static_cast<uint8_t>(n);
    if (!s.empty()) std::memcpy(p + k, s.data(), s.size());
    used_ -= 5 - k;
  }
  void int32s(const std::vector<int32_t>& ints) {
    if constexpr (std::endian::native == std::endian::little) {
      bytes(ints.data(), ints.size() * sizeof(int32_t));
    } else {
      uint8_t* p = room(4 * ints.size());
      for (int32_t v : ints) {
        store_i32(p, v);
        p += 4;
      }
    }
  }

  std::vector<uint8_t> take() {
    buf_.resize(used_);
    // A guess far off (a page of nothing but nulls) is not handed on with the bytes.
    if (buf_.capacity() > 2 * used_ + 4096) buf_.shrink_to_fit();
    return std::move(buf_);
  }

 private:
  std::vector<uint8_t> buf_;
  std::size_t used_ = 0;
};

/// Ids of the records met so far, by address: open addressing, made on first use.
class AddressIds {
 public:
  /// The id of p, or `id` when p is new (then `first` is set).
  int32_t find_or_add(const void* p, int32_t id, bool& first) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    std::size_t i = slot_of(p);
    while (slots_[i].key != nullptr) {
      if (slots_[i].key == p) {
        first = false;
        return slots_[i].id;
      }
      i = (i + 1) & (slots_.size() - 1);
    }
    slots_[i] = {p, id};
    ++count_;
    first = true;
    return id;
  }

 private:
  struct Slot {
    const void* key = nullptr;
    int32_t id = 0;
  };
  std::vector<Slot> slots_;
  std::size_t count_ = 0;

  std::size_t slot_of(const void* p) const {
    const auto h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) * 0x9E37'79B9'7F4A'7C15ull;
    return static_cast<std::size_t>(h >> 32) & (slots_.size() - 1);
  }
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : 2 * old.size(), Slot{});
    for (const Slot& s : old)
      if (s.key != nullptr) {
        std::size_t i = slot_of(s.key);
        while (slots_[i].key != nullptr) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = s;
      }
  }
};

/// Room the stream of a payload will most likely need, so that it is rarely grown.
std::size_t size_guess(const Payload& root) {
  return std::visit(
      [](const auto& v) -> std::size_t {
        using V = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) {
          return 64 + v.size();
        } else if constexpr (std::is_same_v<V, std::vector<int32_t>>) {
          return 64 + 4 * v.size();
        } else if constexpr (requires { v.size(); }) {
          // An entry takes some 60 bytes, a detailed one about twice that; a null one byte.
          std::size_t records = 0;
          for (const auto& e : v) records += e != nullptr;
          return 512 + 80 * records + (v.size() - records);
        } else {
          return 512;
        }
      },
      root);
}

class Writer {
 public:
  explicit Writer(const Payload& root) : out_(size_guess(root)) {}

  std::vector<uint8_t> run(const Payload& root) {
    // Header: root id 1, no header objects (id -1), version 1.0.
    uint8_t* h = out_.room(17);
    h[0] = static_cast<uint8_t>(RecordType::SerializedStreamHeader);
    Sink::store_i32(h + 1, 1);
    Sink::store_i32(h + 5, -1);
    Sink::store_i32(h + 9, 1);
    Sink::store_i32(h + 13, 0);
    next_id_ = 2;
    std::visit([&](const auto& value) { write_root(value); }, root);
    // Objects queued while this runs are written after the ones before them.
    for (std::size_t k = 0; k < pending_.size(); ++k) {
      const Pending next = pending_[k];
      next.write(*this, next.id, next.object);
    }
    out_.u8(static_cast<uint8_t>(RecordType::MessageEnd));
    return out_.take();
  }

 private:
  /// An object referred to but not written yet.
  struct Pending {
    void (*write)(Writer&, int32_t, const void*);
    int32_t id;
    const void* object;
  };

  Sink out_;
  int32_t next_id_ = 1;
  int32_t library_id_ = 0;
  /// Records already numbered, by address, so a shared record is written once.
  AddressIds ids_;
  /// The record met last, when nothing else has been numbered since.
  const void* previous_ = nullptr;
  int32_t previous_id_ = 0;
  /// The id of the first object of each class (0: none yet): later ones refer to its member list.
  std::array<int32_t, record_count> class_ids_{};
  /// Objects referred to but not written yet, in the order they were met.
  std::vector<Pending> pending_;

  void ensure_library() {
    if (library_id_ != 0) return;
    library_id_ = fresh_id();
    out_.record(RecordType::BinaryLibrary, library_id_);
    out_.text(LibraryName);
  }

  template <class C>
  void write_root(const C& record) {
    ensure_library();
    write_record(1, record);
  }
  template <class C>
  void write_root(const RecordArray<C>& array) {
    ensure_library();
    write_record_array(1, array);
  }
  void write_root(const std::string& s) { write_string(1, s); }
  void write_root(const std::vector<int32_t>& ints) { write_ints(1, ints); }

  void write_string(int32_t id, const std::string& s) {
    out_.record(RecordType::BinaryObjectString, id);
    if (valid_utf8(s)) out_.text(s);
    else out_.text(sanitize_utf8(s));
  }

  void write_ints(int32_t id, const std::vector<int32_t>& ints) {
    out_.record(RecordType::ArraySinglePrimitive, id);
    out_.i32(static_cast<int32_t>(ints.size()));
    out_.u8(static_cast<uint8_t>(PrimitiveType::Int32));
    out_.int32s(ints);
  }

  template <class C>
  void write_record(int32_t id, const C& record) {
    int32_t& first_of_class = class_ids_[record_index<C>];
    if (first_of_class != 0) {
      out_.record(RecordType::ClassWithId, id);
      out_.i32(first_of_class);
    } else {
      first_of_class = id;
      out_.record(RecordType::ClassWithMembersAndTypes, id);
      const ClassDescription& d = class_description<C>();
      const std::size_t start = out_.size();
      out_.bytes(d.bytes.data(), d.bytes.size());
      for (std::size_t at : d.library_at) Sink::store_i32(out_.at(start + at), library_id_);
    }
    for_each_field<C>([&](const auto& f) { write_member(record.*(f.member)); });
  }

  void write_member(int32_t v) { out_.i32(v); }
  void write_member(const DateTime& t) {
    const int64_t ticks = std::clamp<int64_t>(t.Ticks, 0, DateTime::MaxTicks);
    out_.i64(ticks | static_cast<int64_t>(static_cast<uint64_t>(t.Kind) << 62));
  }
  void write_member(const Dto::String& s) {
    if (!s) return out_.u8(static_cast<uint8_t>(RecordType::ObjectNull));
    write_string(fresh_id(), *s);
  }
  void write_member(const Dto::Int32Array& ints) {
    if (!ints) return out_.u8(static_cast<uint8_t>(RecordType::ObjectNull));
    const int32_t id = fresh_id();
    later(id, &*ints, [](Writer& w, int32_t at, const void* p) { w.write_ints(at, *static_cast<const std::vector<int32_t>*>(p)); });
    reference(id);
  }
  template <class R>
  void write_member(const Dto::Ref<R>& record) {
    if (!record) return out_.u8(static_cast<uint8_t>(RecordType::ObjectNull));
    reference(schedule(record));
  }
  template <class R>
  void write_member(const Dto::Array<R>& array) {
    if (!array) return out_.u8(static_cast<uint8_t>(RecordType::ObjectNull));
    const int32_t id = fresh_id();
    later(id, &*array, [](Writer& w, int32_t at, const void* p) { w.write_record_array(at, *static_cast<const RecordArray<R>*>(p)); });
    reference(id);
  }

  void later(int32_t id, const void* object, void (*write)(Writer&, int32_t, const void*)) {
    pending_.push_back(Pending{write, id, object});
  }

  void reference(int32_t id) { out_.record(RecordType::MemberReference, id); }

  /// The id of an object that cannot have been met before (a string, an array held
  /// by its member, the library).
  int32_t fresh_id() {
    previous_ = nullptr;
    return next_id_++;
  }

  /// The id of a referred-to record, numbering and queueing it when first met.
  /// A standard writer counts every meeting, not only the first: a record met again
  /// keeps its id but uses up the next number, unless it is the very object met last.
  template <class R>
  int32_t schedule(const std::shared_ptr<R>& record) {
    const void* p = record.get();
    if (p == previous_) return previous_id_;
    bool first = false;
    const int32_t id = ids_.find_or_add(p, next_id_++, first);
    if (first) later(id, record.get(), [](Writer& w, int32_t at, const void* r) { w.write_as_own_class(at, *static_cast<const R*>(r)); });
    previous_ = p;
    previous_id_ = id;
    return id;
  }

  /// Writes a record under its own class, which may derive from the declared one.
  template <class R>
  void write_as_own_class(int32_t id, const R& record) {
    if (typeid(record) == typeid(R)) return write_record(id, record);
    bool written = false;
    for (std::size_t i = 0; i < record_count && !written; ++i)
      with_record(i, [&]<class D>() {
        if constexpr (std::is_base_of_v<R, D>) {
          if (typeid(record) == typeid(D)) {
            write_record(id, static_cast<const D&>(record));
            written = true;
          }
        }
      });
    if (!written) write_record(id, record);
  }

  template <class R>
  void write_record_array(int32_t id, const RecordArray<R>& array) {
    out_.record(RecordType::BinaryArray, id);
    out_.u8(SingleArray);
    out_.i32(1);  // rank
    out_.i32(static_cast<int32_t>(array.size()));
    out_.u8(static_cast<uint8_t>(BinaryType::Class));
    out_.text(Schema<R>::name);
    out_.i32(library_id_);
    int32_t nulls = 0;
    for (const auto& element : array) {
      if (!element) {
        ++nulls;
        continue;
      }
      null_run(nulls);
      nulls = 0;
      reference(schedule(element));
    }
    null_run(nulls);
  }

  /// A run of null elements in the shortest form a standard writer uses.
  void null_run(int32_t n) {
    if (n == 0) return;
    if (n == 1) return out_.u8(static_cast<uint8_t>(RecordType::ObjectNull));
    if (n < 256) {
      out_.u8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
      return out_.u8(static_cast<uint8_t>(n));
    }
    out_.u8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
    out_.i32(n);
  }
};

}  // namespace

std::vector<uint8_t> write(const Payload& root) { return Writer(root).run(root); }

}  // namespace Protocol::Nrbf
