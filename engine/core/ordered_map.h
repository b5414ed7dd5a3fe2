// A map that iterates in insertion order (tables the game walks "in the
// map's order"). Lookup is hashed; erase keeps the order of the rest.
#pragma once
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  bool contains(const K& k) const { return index_.count(k) != 0; }
  void clear() { items_.clear(); index_.clear(); }

  /// Inserts at the end; false (and no change) when the key exists.
  bool insert(const K& k, V v) {
    if (contains(k)) return false;
    index_.emplace(k, items_.size());
    items_.emplace_back(k, std::move(v));
    return true;
  }
  /// The value under k, inserted default-constructed at the end when absent.
  V& operator[](const K& k) {
    auto it = index_.find(k);
    if (it != index_.end()) return items_[it->second].second;
    index_.emplace(k, items_.size());
    items_.emplace_back(k, V{});
    return items_.back().second;
  }
  V* find(const K& k) {
    auto it = index_.find(k);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  const V* find(const K& k) const {
    auto it = index_.find(k);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  bool erase(const K& k) {
    auto it = index_.find(k);
    if (it == index_.end()) return false;
    size_t i = it->second;
    index_.erase(it);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    for (size_t j = i; j < items_.size(); ++j) index_[items_[j].first] = j;
    return true;
  }
  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  std::vector<value_type> items_;
  std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace eng
