/*
 * Pins down the edge behaviour of the framework's containers: the order of ties in the queue, and
 * what the two serializable forms do with arrays whose lengths differ or whose keys repeat. The
 * JSON checks compare exact text, so the order of the entries is part of what they fix.
 */
#include "framework/core/Collections.h"
#include "framework/core/PriorityQueue.h"
#include "framework/core/SerializableDictionary.h"
#include "framework/core/Serialization.h"

#include <gtest/gtest.h>

#include <map>

namespace dusk {
namespace {

// Only time takes part in the comparison, so items with equal times are ties and name shows which
// one came out.
struct Timed {
    int time;
    char name;
    bool operator<(const Timed& other) const { return time < other.time; }
};

TEST(PriorityQueue, PopsSmallestFirstWithAFixedOrderOfTies) {
    PriorityQueue<Timed> queue;
    for (Timed item : {Timed{5, 'z'}, {1, 'a'}, {1, 'b'}, {1, 'c'}, {3, 'y'}}) queue.Push(item);
    std::string order;
    while (!queue.Empty()) order += queue.Pop().name;
    EXPECT_EQ(order, "abcyz");
    EXPECT_THROW(queue.Pop(), std::out_of_range);
    EXPECT_THROW(queue.First(), std::out_of_range);

    for (char name : {'a', 'b', 'c', 'd'}) queue.Push({1, name});
    order.clear();
    while (!queue.Empty()) order += queue.Pop().name;
    // Ties leave in a repeatable order that is not the order of insertion. A change in how the
    // queue moves equal items would show up here.
    EXPECT_EQ(order, "acbd");
}

TEST(Serialization, KeepsInsertionOrderAndIgnoresSurplus) {
    using Stored = Serialization<int, int>;
    EXPECT_EQ(Stored({{7, 2}, {3, 1}}).ToJson(), R"({"keys":[7,3],"values":[2,1]})");
    EXPECT_EQ(Stored().ToJson(), R"({"keys":[],"values":[]})");
    // Keys and values are paired by position; the third key has no partner and is dropped. A
    // repeated key is an error instead.
    EXPECT_EQ(Stored::FromJson(R"({"keys":[7,3,9],"values":[2,1]})").ToDictionary().Keys(), (std::vector{7, 3}));
    EXPECT_THROW(Stored::FromJson(R"({"keys":[7,7],"values":[2,1]})"), std::invalid_argument);
    EXPECT_EQ(Serialization<int>::FromJson(Serialization<int>({4, 2}).ToJson()).ToList(), (std::vector{4, 2}));
}

TEST(SerializableDictionary, LoadingFillsMissingValuesAndDropsTheArrays) {
    SerializableDictionary<int, int> saved{{1, 10}, {2, 20}};
    saved.OnBeforeSerialize();
    saved.storedValues.pop_back();
    // Added after the arrays were written, so loading discards it. The arrays then hold keys 1 and
    // 2 but only the value 10, and key 2 gets 0.
    saved[3] = 30;
    saved.OnAfterDeserialize();
    EXPECT_EQ(saved.Values(), (std::vector{10, 0}));
    EXPECT_TRUE(saved.storedKeys.empty());
    EXPECT_THROW(saved.At(3), std::out_of_range);
}

TEST(Collections, RemoveKeysReturnsWhatItTookOut) {
    std::map<int, char> map{{1, 'a'}, {2, 'b'}, {3, 'c'}};
    const auto removed = UtilExtension::RemoveKeys(map, [](const auto& entry) { return entry.first % 2 == 1; });
    EXPECT_EQ(removed, (std::map<int, char>{{1, 'a'}, {3, 'c'}}));
    EXPECT_EQ(map, (std::map<int, char>{{2, 'b'}}));
}

}  // namespace
}  // namespace dusk
