#include "engine/core/Delegate.h"

#include "engine/core/Any.h"
#include "support/engine/EngineTest.h"

namespace dusk {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Bump() { ++total; }
    int total = 0;
};

TEST(Ref, ReadsAsEmptyAndThrowsOnceItsObjectIsGone) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = counter.get();
    ref->Bump();
    counter = std::make_unique<Counter>();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->Bump(), DeadRef);
}

TEST(Event, HoldsEachMethodOnceAndForgetsDeadObjects) {
    Counter kept;
    auto dropped = std::make_unique<Counter>();
    Event<int> event;
    event += {&kept, &Counter::Add};
    event += {&kept, &Counter::Add};
    event += {&kept, &Counter::Bump};
    event += {dropped.get(), [] { FAIL(); }};
    dropped.reset();
    event(10);
    EXPECT_EQ(kept.total, 11);

    event -= {&kept, &Counter::Add};
    event(10);
    EXPECT_EQ(kept.total, 12);
}

TEST(Any, GivesOnlyTheTypeItHoldsAndSharesRecords) {
    EXPECT_EQ(Any(3).Or(0), 3);
    EXPECT_EQ(Any(3.f).Or(0), 0);
    EXPECT_EQ(*Any("text").As<std::string>(), "text");
    EXPECT_FALSE(Any(std::shared_ptr<int>()).HasValue());

    const auto counter = std::make_shared<Counter>();
    const Any asBase = std::shared_ptr<Object>(counter);
    EXPECT_EQ(asBase.As<Counter>(), counter);
    EXPECT_TRUE(asBase.Is<Object>());
}

}  // namespace
}  // namespace dusk
