#pragma once
// A map that iterates in the order in which its keys were added. Look-up is linear: it is meant for small tables.

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace plumfall {

// Adding or removing a key invalidates pointers and references to the values, as with a vector.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  // Adds a default value at the end if the key is new.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return entries_.emplace_back(key, Value{}).second;
  }

  // False, with nothing changed, if the key is there already.
  bool Add(Key key, Value value) {
    if (Contains(key)) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }

  template <class Like>
  [[nodiscard]] const Value* Find(const Like& key) const {
    for (const value_type& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }

  template <class Like>
  [[nodiscard]] Value* Find(const Like& key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }

  template <class Like>
  [[nodiscard]] bool Contains(const Like& key) const {
    return Find(key) != nullptr;
  }

  template <class Like>
  bool Remove(const Like& key) {
    const auto found = std::ranges::find_if(entries_, [&key](const value_type& entry) { return entry.first == key; });
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
  }

  void clear() { entries_.clear(); }
  [[nodiscard]] size_t size() const { return entries_.size(); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] auto begin() { return entries_.begin(); }
  [[nodiscard]] auto end() { return entries_.end(); }
  [[nodiscard]] auto begin() const { return entries_.begin(); }
  [[nodiscard]] auto end() const { return entries_.end(); }

  friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace plumfall
