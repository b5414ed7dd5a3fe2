/*
 * Converts payloads to JSON and back, with the codec's Schema, for_each_field and with_record
 * supplying the class names and members, so no record class is spelled out here. Going out,
 * std::visit picks a ToJson overload, and record_json and value_json call each other down through
 * nested records. Coming in, from_json chooses the kind of payload from the JSON's shape and
 * "$type", then a FromJson reader descends through its read overloads. The reader keeps one error
 * for the whole conversion, and a payload is returned only if the reading succeeded.
 */
#include "app/proto_json.h"

#include <limits>
#include <string>
#include <typeinfo>

namespace proto_json {
namespace {

using Json = nlohmann::ordered_json;
using namespace Protocol;
using Dto::DateTime;
using Dto::DateTimeKind;

const char* kind_name(DateTimeKind k) {
  switch (k) {
    case DateTimeKind::Utc: return "Utc";
    case DateTimeKind::Local: return "Local";
    default: return "Unspecified";
  }
}

// ---- payload to JSON ----

template <class C>
Json record_json(const C& r);

Json value_json(int32_t v) { return v; }
// Keys appear in the order they are assigned, because ordered_json keeps insertion order; this is
// what puts "$type" first here and in the records and arrays below.
Json value_json(const DateTime& t) {
  Json j;
  j["$type"] = "System.DateTime";
  j["ticks"] = t.Ticks;
  j["kind"] = kind_name(t.Kind);
  return j;
}
Json value_json(const Dto::String& s) { return s ? Json(*s) : Json(nullptr); }
Json value_json(const Dto::Int32Array& a) { return a ? Json(*a) : Json(nullptr); }

/// A record under its own class, which may derive from the declared one.
template <class R>
Json value_json(const Dto::Ref<R>& r) {
  if (!r) return nullptr;
  Json out;
  // Tries the record classes by index until one has exactly the object's runtime type, so a
  // derived record is written with its own name and members rather than those of R. The if
  // constexpr keeps the static_cast from being compiled for classes unrelated to R.
  for (std::size_t i = 0; i < record_count && out.is_null(); ++i)
    with_record(i, [&]<class D>() {
      if constexpr (std::is_base_of_v<R, D>)
        if (typeid(*r) == typeid(D)) out = record_json(static_cast<const D&>(*r));
    });
  return out;
}

template <class R>
Json array_json(const RecordArray<R>& a) {
  Json j;
  j["$type"] = Schema<R>::array_name;
  j["$values"] = Json::array();
  for (const auto& e : a) j["$values"].push_back(value_json(e));
  return j;
}
template <class R>
Json value_json(const Dto::Array<R>& a) {
  return a ? array_json(*a) : Json(nullptr);
}

template <class C>
Json record_json(const C& r) {
  Json j;
  j["$type"] = Schema<C>::name;
  // The member's type selects the value_json overload, so a record held in a member recurses back
  // into this function.
  for_each_field<C>([&](const auto& f) { j[std::string(f.name)] = value_json(r.*(f.member)); });
  return j;
}

// Visitor for the Payload variant. The plain overloads for string and integer vector win over the
// template on an equal match, so those two never reach record_json.
struct ToJson {
  template <class C>
  Json operator()(const C& r) const {
    return record_json(r);
  }
  template <class C>
  Json operator()(const RecordArray<C>& a) const {
    return array_json(a);
  }
  Json operator()(const std::string& s) const { return s; }
  Json operator()(const std::vector<int32_t>& v) const { return v; }
};

// ---- JSON to payload ----

class FromJson {
 public:
  // Empty means no failure so far; ok() is defined by it.
  std::string error;

  bool ok() const { return error.empty(); }
  // Only the first failure is kept. It comes from the deepest point reached, so its path is the
  // most exact, and later reports from outer levels cannot overwrite it.
  void fail(const std::string& where, const std::string& why) {
    if (ok()) error = where + ": " + why;
  }

  bool read(const Json& j, int32_t& out, const std::string& where) {
    // fail() returns nothing; the comma operator makes the whole expression false. The other
    // readers use the same form.
    if (!j.is_number_integer()) return fail(where, "expected an integer"), false;
    // Unsigned numbers are compared as uint64_t, since one above the int64_t range would turn
    // negative if fetched as signed. 2147483648 is refused in this branch, -2147483649 in the
    // signed one.
    if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()}
                               : (j.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                  j.get<int64_t>() > std::numeric_limits<int32_t>::max()))
      return fail(where, "integer out of the int32 range"), false;
    out = static_cast<int32_t>(j.get<int64_t>());
    return true;
  }

  bool read(const Json& j, DateTime& out, const std::string& where) {
    if (!j.is_object() || type_of(j) != "System.DateTime") return fail(where, "expected a System.DateTime object"), false;
    for (const auto& [key, value] : j.items())
      if (key != "$type" && key != "ticks" && key != "kind") return fail(where, "unknown key \"" + key + "\""), false;
    // A const Json must not be indexed with a missing key, hence the contains test. A missing
    // "ticks" becomes null and then fails the integer check like any other wrong value; "kind"
    // below works the same way.
    const Json& ticks = j.contains("ticks") ? j["ticks"] : Json();
    if (!ticks.is_number_integer() || (!ticks.is_number_unsigned() && ticks.get<int64_t>() < 0) ||
        ticks.get<uint64_t>() > uint64_t{DateTime::MaxTicks})
      return fail(where + ".ticks", "expected an integer from 0 to " + std::to_string(DateTime::MaxTicks)), false;
    out.Ticks = ticks.get<int64_t>();
    const Json& kind = j.contains("kind") ? j["kind"] : Json();
    if (kind == "Local") out.Kind = DateTimeKind::Local;
    else if (kind == "Utc") out.Kind = DateTimeKind::Utc;
    else if (kind == "Unspecified") out.Kind = DateTimeKind::Unspecified;
    else return fail(where + ".kind", "expected \"Local\", \"Utc\" or \"Unspecified\""), false;
    return true;
  }

  bool read(const Json& j, Dto::String& out, const std::string& where) {
    if (j.is_null()) return out.reset(), true;
    if (!j.is_string()) return fail(where, "expected a string or null"), false;
    out = j.get<std::string>();
    return true;
  }

  bool read_ints(const Json& j, std::vector<int32_t>& out, const std::string& where) {
    if (!j.is_array()) return fail(where, "expected an array of integers"), false;
    out.clear();
    // Each element is appended first and then filled in place. On failure out keeps the elements
    // so far, so it counts only when the result is true. The index goes into the path, as in
    // "payload[3]".
    for (std::size_t i = 0; i < j.size(); ++i)
      if (!read(j[i], out.emplace_back(), where + "[" + std::to_string(i) + "]")) return false;
    return true;
  }

  bool read(const Json& j, Dto::Int32Array& out, const std::string& where) {
    if (j.is_null()) return out.reset(), true;
    return read_ints(j, out.emplace(), where);
  }

  // Reads a nullable record whose "$type" may name R or a class derived from it. The lambda sets
  // fits only for such a class; an unknown name or an unrelated class leaves it false and is
  // reported afterwards. out is cleared first and set only after a complete read, so a failure
  // leaves it null.
  template <class R>
  bool read(const Json& j, Dto::Ref<R>& out, const std::string& where) {
    out.reset();
    if (j.is_null()) return true;
    const std::string type = type_of(j);
    const std::size_t index = record_by_name(type);
    bool fits = false;
    with_record(index, [&]<class D>() {
      if constexpr (std::is_base_of_v<R, D>) {
        fits = true;
        auto r = std::make_shared<D>();
        if (read_record(j, *r, where)) out = r;
      }
    });
    if (!fits) fail(where, "expected a record of " + std::string(Schema<R>::name) + " or null, got \"" + type + "\"");
    // A failure inside read_record has already been recorded in error, so the reader's state is
    // the result.
    return ok();
  }

  template <class R>
  bool read_array(const Json& j, RecordArray<R>& out, const std::string& where) {
    // The array's type name must match exactly, unlike a single record's, where a derived class is
    // accepted.
    if (type_of(j) != Schema<R>::array_name) return fail(where, "expected " + std::string(Schema<R>::array_name)), false;
    for (const auto& [key, value] : j.items())
      if (key != "$type" && key != "$values") return fail(where, "unknown key \"" + key + "\""), false;
    if (!j.contains("$values") || !j["$values"].is_array()) return fail(where, "expected \"$values\" as an array"), false;
    const Json& values = j["$values"];
    out.clear();
    for (std::size_t i = 0; i < values.size(); ++i)
      if (!read(values[i], out.emplace_back(), where + "[" + std::to_string(i) + "]")) return false;
    return true;
  }

  template <class R>
  bool read(const Json& j, Dto::Array<R>& out, const std::string& where) {
    if (j.is_null()) return out.reset(), true;
    return read_array(j, out.emplace(), where);
  }

  // Walks the JSON's keys rather than the class's members: an unknown key is an error, while a
  // member absent from the JSON keeps the value it already has in out. "$type" is skipped because
  // the caller has used it to choose C. An empty where marks the top level, whose path starts with
  // the class name.
  template <class C>
  bool read_record(const Json& j, C& out, const std::string& where) {
    const std::string here = where.empty() ? std::string(Schema<C>::name) : where;
    for (const auto& [key, value] : j.items()) {
      if (key == "$type") continue;
      bool known = false;
      for_each_field<C>([&](const auto& f) {
        // for_each_field goes on after a match, so known also makes the remaining members do
        // nothing.
        if (known || f.name != key) return;
        known = true;
        read(value, out.*(f.member), here + "." + key);
      });
      if (!known) fail(here, "no member \"" + key + "\"");
      if (!ok()) return false;
    }
    return true;
  }

  // Gives an empty string for anything but an object with a textual "$type", so callers can
  // compare the result without testing the shape first.
  static std::string type_of(const Json& j) {
    if (!j.is_object() || !j.contains("$type") || !j["$type"].is_string()) return {};
    return j["$type"].get<std::string>();
  }
};

}  // namespace

Json to_json(const Payload& payload) { return std::visit(ToJson{}, payload); }

Result<Payload> from_json(const Json& j) {
  FromJson reader;
  std::optional<Payload> out;
  if (j.is_string()) {
    out = j.get<std::string>();
  } else if (j.is_array()) {
    std::vector<int32_t> ints;
    if (reader.read_ints(j, ints, "payload")) out = std::move(ints);
  } else if (j.is_object()) {
    std::string type = FromJson::type_of(j);
    // For an array the two last characters are cut off to find the element class:
    // "Protocol.Dto.公告[]" looks up "Protocol.Dto.公告". The size test keeps a bare "[]" from
    // counting as an array of a class with no name.
    const bool array = type.size() > 2 && type.ends_with("[]");
    const std::size_t index = record_by_name(array ? type.substr(0, type.size() - 2) : type);
    // with_record reports whether the index stood for a class. A false result gives the
    // unknown-class error; a failed read inside the lambda has left its own error and an empty
    // out.
    const bool known = with_record(index, [&]<class C>() {
      if (array) {
        RecordArray<C> a;
        if (reader.read_array(j, a, type)) out = Payload(std::in_place_type<RecordArray<C>>, std::move(a));
      } else {
        C r;
        if (reader.read_record(j, r, "")) out = Payload(std::in_place_type<C>, std::move(r));
      }
    });
    if (!known) reader.fail("payload", type.empty() ? "object without \"$type\"" : "unknown class \"" + type + "\"");
  } else {
    reader.fail("payload", "expected a record object, a string or an array of integers");
  }
  if (!out) return Result<Payload>::fail(reader.error.empty() ? "payload: not understood" : reader.error);
  return Result<Payload>::ok(std::move(*out));
}

}  // namespace proto_json
