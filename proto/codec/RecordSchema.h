// What the codec knows about each record class: its full name on the wire and its
// members in stream order. Writer, reader and tools all walk these tables, so a
// record's wire form is stated once.
#pragma once
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "proto/records/Dto.h"

namespace Protocol {

template <class... T>
struct TypeList {};

/// Every record class the codec builds; its position is the class index.
using Records = TypeList<Dto::游戏信息, Dto::服务器返回信息, Dto::排行榜基础数据, Dto::排行榜详细数据,
                         Dto::排行榜数据_被动道具, Dto::排行榜玩家战绩, Dto::公告, Dto::反馈数据,
                         Dto::赞助基础数据, Dto::赞助详细数据, Dto::动态数据>;

/// One member: its wire name and where it lives in the record.
template <class C, class M>
struct Field {
  std::string_view name;
  M C::*member;
};

/// A field of C, also for members C inherits.
template <class C, class M, class B>
constexpr Field<C, M> field(std::string_view name, M B::*member) {
  return Field<C, M>{name, member};
}

template <class C>
struct Schema;

#define PROTOCOL_SCHEMA(Class, ...)                                                        \
  template <>                                                                              \
  struct Schema<Dto::Class> {                                                              \
    using C = Dto::Class;                                                                  \
    static constexpr std::string_view name = "Protocol.Dto." #Class;                       \
    static constexpr std::string_view array_name = "Protocol.Dto." #Class "[]";            \
    static constexpr auto fields() { return std::tuple{__VA_ARGS__}; }                     \
  };

PROTOCOL_SCHEMA(游戏信息, field<C>("游戏版本", &C::游戏版本))
PROTOCOL_SCHEMA(服务器返回信息, field<C>("响应代码", &C::响应代码), field<C>("标题", &C::标题),
                field<C>("信息", &C::信息))
PROTOCOL_SCHEMA(排行榜基础数据, field<C>("id", &C::id), field<C>("name", &C::name), field<C>("分数", &C::分数),
                field<C>("游戏时间", &C::游戏时间), field<C>("载具id", &C::载具id), field<C>("平台", &C::平台),
                field<C>("游戏模式", &C::游戏模式))
// A derived record lists its own members first, then the inherited ones.
PROTOCOL_SCHEMA(排行榜详细数据, field<C>("困难等级", &C::困难等级), field<C>("困难进度", &C::困难进度),
                field<C>("金钱", &C::金钱), field<C>("游戏版本", &C::游戏版本), field<C>("id", &C::id),
                field<C>("name", &C::name), field<C>("分数", &C::分数), field<C>("游戏时间", &C::游戏时间),
                field<C>("载具id", &C::载具id), field<C>("平台", &C::平台), field<C>("游戏模式", &C::游戏模式))
PROTOCOL_SCHEMA(排行榜数据_被动道具, field<C>("道具id", &C::道具id), field<C>("道具数量", &C::道具数量))
PROTOCOL_SCHEMA(排行榜玩家战绩, field<C>("数据", &C::数据), field<C>("武器列表", &C::武器列表),
                field<C>("僚机武器列表", &C::僚机武器列表), field<C>("被动道具", &C::被动道具))
PROTOCOL_SCHEMA(公告, field<C>("内容", &C::内容))
PROTOCOL_SCHEMA(反馈数据, field<C>("类型", &C::类型), field<C>("内容", &C::内容), field<C>("名称", &C::名称),
                field<C>("游戏版本", &C::游戏版本))
PROTOCOL_SCHEMA(赞助基础数据, field<C>("id", &C::id), field<C>("名称", &C::名称), field<C>("数值", &C::数值),
                field<C>("留言", &C::留言))
PROTOCOL_SCHEMA(赞助详细数据, field<C>("id", &C::id), field<C>("名称", &C::名称), field<C>("数值", &C::数值),
                field<C>("留言", &C::留言))
PROTOCOL_SCHEMA(动态数据, field<C>("time", &C::time))

#undef PROTOCOL_SCHEMA

/// Calls f(field) for each member of C in stream order.
template <class C, class F>
void for_each_field(F&& f) {
  std::apply([&](const auto&... fl) { (f(fl), ...); }, Schema<C>::fields());
}

template <class C>
constexpr std::size_t field_count = std::tuple_size_v<decltype(Schema<C>::fields())>;

namespace detail {
template <class C, class... R>
constexpr std::size_t index_of(TypeList<R...>) {
  std::size_t i = 0, found = sizeof...(R);
  ((std::is_same_v<C, R> ? (found = i, ++i) : ++i), ...);
  return found;
}

template <class F, class... R>
bool with_record(std::size_t index, F& f, TypeList<R...>) {
  std::size_t i = 0;
  bool done = false;
  ((!done && i++ == index ? (f.template operator()<R>(), done = true) : false), ...);
  return done;
}

template <class... R>
constexpr std::size_t count(TypeList<R...>) {
  return sizeof...(R);
}
}  // namespace detail

inline constexpr std::size_t record_count = detail::count(Records{});

/// The class index of record C.
template <class C>
inline constexpr std::size_t record_index = detail::index_of<C>(Records{});

/// Calls f.template operator()<C>() for the record class with that index; false for none.
template <class F>
bool with_record(std::size_t index, F&& f) {
  return detail::with_record(index, f, Records{});
}

/// The class index named by a full class name ("Protocol.Dto.公告"), or record_count.
inline std::size_t record_by_name(std::string_view name) {
  std::size_t found = record_count;
  for (std::size_t i = 0; i < record_count && found == record_count; ++i)
    with_record(i, [&]<class C>() {
      if (Schema<C>::name == name) found = i;
    });
  return found;
}

/// The full class name of the record with that index.
inline std::string_view record_name(std::size_t index) {
  std::string_view n;
  with_record(index, [&]<class C>() { n = Schema<C>::name; });
  return n;
}

}  // namespace Protocol
