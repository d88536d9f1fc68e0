#pragma once
// The sort behind rankings and races. Its exact order of equal elements decides places, so std::sort cannot stand in.

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace plumfall {

// Whether the first argument, an element, goes before the second, the pivot.
template <class T>
using DelegateBool = std::function<bool(const T&, const T&)>;

template <class T>
class ISort {
 public:
  virtual ~ISort() = default;
  virtual void Sort(std::vector<T>& sortData, const DelegateBool<T>& condition) const = 0;
};

// Partitions around the last element. Quadratic on ordered input, so it is for short lists.
template <class T>
class QuickSort final : public ISort<T> {
 public:
  void Sort(std::vector<T>& sortData, const DelegateBool<T>& condition) const override {
    quickSort(sortData, 0, static_cast<int>(sortData.size()) - 1, condition);
  }

 private:
  static void quickSort(std::vector<T>& sortData, int low, int high, const DelegateBool<T>& condition) {
    while (low < high) {
      const int pivot = partition(sortData, low, high, condition);
      quickSort(sortData, low, pivot - 1, condition);
      low = pivot + 1;
    }
  }

  static int partition(std::vector<T>& sortData, int low, int high, const DelegateBool<T>& condition) {
    int boundary = low;
    for (int i = low; i < high; ++i) {
      if (condition(sortData[i], sortData[high])) std::swap(sortData[boundary++], sortData[i]);
    }
    std::swap(sortData[boundary], sortData[high]);
    return boundary;
  }
};

struct SortCtrl {
  enum class ESortType { QuickSort = 0 };

  template <class T>
  static void Sort(std::vector<T>& sortData, const std::type_identity_t<DelegateBool<T>>& condition,
                   ESortType typeSort = ESortType::QuickSort) {
    if (typeSort == ESortType::QuickSort) QuickSort<T>().Sort(sortData, condition);
  }
};

}  // namespace plumfall
