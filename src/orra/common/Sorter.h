#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

/// An unstable sort in place.
namespace Orra::Common::CommonLibrary::Sorter {

/// Exactly -1 if the first comes first, and exactly 1 if the second does. Anything else counts as equal.
template <class T>
using Compare = std::function<int(const T& value1, const T& value2)>;

/// From `left` to `right`, both included.
template <class T>
void DimidiateSort(std::vector<T>& myList, int left, int right,
                   const std::type_identity_t<Compare<T>>& myCompareMethod) {
    if (left >= right) return;
    const T pivot = myList[(left + right) / 2];
    int i = left - 1;
    int j = right + 1;
    for (;;) {
        ++i;
        while (i < right && myCompareMethod(myList[i], pivot) == -1) ++i;
        --j;
        while (j > left && myCompareMethod(myList[j], pivot) == 1) --j;
        if (i >= j) break;
        std::swap(myList[i], myList[j]);
    }
    DimidiateSort(myList, left, i - 1, myCompareMethod);
    DimidiateSort(myList, j + 1, right, myCompareMethod);
}

template <class T>
void DimidiateSort(std::vector<T>& myList, const std::type_identity_t<Compare<T>>& myCompareMethod) {
    DimidiateSort(myList, 0, static_cast<int>(myList.size()) - 1, myCompareMethod);
}

}  // namespace Orra::Common::CommonLibrary::Sorter
