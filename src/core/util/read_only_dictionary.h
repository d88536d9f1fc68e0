/*
 * Wraps a reference to a std::map, so later changes to the map show through the view. Lookups go
 * straight to the map, while the changing methods throw one shared kind of error: a call to them
 * compiles and fails when it runs.
 */
#pragma once
// A live view of a map that refuses every change.

#include <algorithm>
#include <map>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>

namespace plumfall {

// The map must outlive the view.
template <class TKey, class TValue>
class ReadOnlyDictionary {
 public:
  using Pair = std::pair<TKey, TValue>;

  explicit ReadOnlyDictionary(const std::map<TKey, TValue>& dictionary) : dictionary_(dictionary) {}
  // Refuses a temporary map, which would be destroyed at the end of the statement and leave the
  // reference dangling.
  explicit ReadOnlyDictionary(std::map<TKey, TValue>&&) = delete;

  [[nodiscard]] static std::logic_error ReadOnlyException() { return std::logic_error("This dictionary is read-only"); }

  [[nodiscard]] bool IsReadOnly() const { return true; }
  [[nodiscard]] size_t Count() const { return dictionary_.size(); }
  [[nodiscard]] bool ContainsKey(const TKey& key) const { return dictionary_.contains(key); }
  [[nodiscard]] bool Contains(const Pair& pair) const {
    // The key is tested first because operator[] throws for a missing one.
    return ContainsKey(pair.first) && (*this)[pair.first] == pair.second;
  }
  // Points into the map itself, so the pointer is valid only until that entry is erased.
  [[nodiscard]] const TValue* TryGetValue(const TKey& key) const { return ContainsKey(key) ? &(*this)[key] : nullptr; }
  // Throws for a missing key.
  const TValue& operator[](const TKey& key) const { return dictionary_.at(key); }
  [[nodiscard]] auto Keys() const { return std::views::keys(dictionary_); }
  [[nodiscard]] auto Values() const { return std::views::values(dictionary_); }
  [[nodiscard]] auto begin() const { return dictionary_.begin(); }
  [[nodiscard]] auto end() const { return dictionary_.end(); }

  void CopyTo(std::span<Pair> array, size_t index) const {
    // The index is tested first because the unsigned subtraction would wrap if it exceeded the
    // size. With 5 slots, index 3 and 3 pairs, 5 - 3 = 2 is too few, and it throws before writing
    // anything.
    if (index > array.size() || array.size() - index < Count()) throw std::out_of_range("The array is too short");
    std::ranges::copy(dictionary_, array.subspan(index).begin());
  }

  [[noreturn]] void Add(const TKey&, const TValue&) const { throw ReadOnlyException(); }
  [[noreturn]] void Add(const Pair&) const { throw ReadOnlyException(); }
  [[noreturn]] void Set(const TKey&, const TValue&) const { throw ReadOnlyException(); }
  [[noreturn]] void Remove(const TKey&) const { throw ReadOnlyException(); }
  [[noreturn]] void Remove(const Pair&) const { throw ReadOnlyException(); }
  [[noreturn]] void Clear() const { throw ReadOnlyException(); }

 private:
  const std::map<TKey, TValue>& dictionary_;
};

}  // namespace plumfall
