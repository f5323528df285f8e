#pragma once

#include <algorithm>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace dusk {

/// A binary min-heap. Unlike the standard one it shows its items, and the order in which equal items leave depends
/// only on the sequence of pushes and pops, whatever the library. `Push` and `Pop` hold the queue's lock.
template <class T, class Less = std::less<T>>
class PriorityQueue {
public:
    void Push(T item) {
        std::scoped_lock lock(mMutex);
        mItems.push_back(std::move(item));
        SiftUp(mItems.size() - 1);
    }

    /// Removes the smallest item. Throws `std::out_of_range` on an empty queue.
    T Pop() {
        std::scoped_lock lock(mMutex);
        std::swap(mItems.at(0), mItems.back());
        T smallest = std::move(mItems.back());
        mItems.pop_back();
        SiftUp(SinkRootToLeaf());
        return smallest;
    }

    /// The smallest item. Throws `std::out_of_range` on an empty queue.
    const T& First() const { return mItems.at(0); }
    bool Empty() const { return mItems.empty(); }
    bool Contains(const T& item) const { return std::ranges::find(mItems, item) != mItems.end(); }
    /// Every item, in heap order.
    const std::vector<T>& Items() const { return mItems; }

    /// Negative, zero or positive.
    static int Compare(const T& a, const T& b) { return Less{}(b, a) - Less{}(a, b); }

private:
    void SiftUp(size_t at) {
        for (; at > 0 && Compare(mItems[(at - 1) / 2], mItems[at]) > 0; at = (at - 1) / 2)
            std::swap(mItems[(at - 1) / 2], mItems[at]);
    }

    size_t SinkRootToLeaf() {
        size_t at = 0;
        for (size_t child = 1; child < mItems.size(); child = 2 * at + 1) {
            if (child + 1 < mItems.size() && Compare(mItems[child + 1], mItems[child]) <= 0) ++child;
            std::swap(mItems[at], mItems[child]);
            at = child;
        }
        return at;
    }

    std::vector<T> mItems;
    std::mutex mMutex;
};

}  // namespace dusk
