/*
 * Drives the message bus, weak events, the observable, the interface events and the singleton
 * manager, mostly by letting three Ears write into one shared log and comparing the text. The
 * order of the log is the order of the calls, and a missing entry means that a listener was
 * skipped. An Ear can also run a one-time action in the middle of a delivery, which is how the
 * tests change subscriptions, nest calls or throw while a delivery is under way. Bus messages need
 * a Step to arrive, whereas weak events and Execute call at once.
 */
#include "framework/core/DispatchOnSet.h"
#include "framework/core/ExecutePureEvents.h"
#include "framework/core/UIMsgMgr.h"
#include "support/engine/EngineTest.h"

namespace dusk {
namespace {

/// Writes its name and what it hears, and then does what the test asks, once.
struct Ear : Object, IShowGoBackBtn, IShowLeftBtn {
    Ear(std::string& log, char name) : log(log), name(name) {}

    void Hear(int value) {
        log += fmt::format("{}{} ", name, value);
        // The action is cleared before it runs, so a nested delivery to the same Ear does not
        // start it again.
        if (const auto call = std::exchange(then, {})) call();
    }
    void OnMessage(int, const Any& first, const Any&) { Hear(first.Or(0)); }
    void GoBack(PureBoolEventData data) override { Hear(data.Flag); }
    // The fixed 9 tells this call from GoBack, which logs its flag as 1 or 0.
    void ShowLeftBtn(PureBoolEventData) override { Hear(9); }

    Delegate<int> OnValue() { return {this, &Ear::Hear}; }
    MessageCallback OnBus() { return {this, &Ear::OnMessage}; }

    std::string& log;
    char name;
    std::function<void()> then;
};

class BusTest : public EngineTest {
protected:
    // Empties the log as well, so each check sees only what was heard since the last one.
    std::string Heard() { return std::exchange(mLog, {}); }

    std::string mLog;
    Ear mA{mLog, 'a'}, mB{mLog, 'b'}, mC{mLog, 'c'};
    UIMsgMgr& mBus = UIMsgMgr::Instance();
};

TEST_F(BusTest, OneMessageArrivesPerFrameAndAnUnheardOneIsLost) {
    // Nobody listens to id 1 yet, so this message is dropped and no 0 is ever logged.
    mBus.DispatchMessage(1, 0);
    // mA is attached twice but hears each message once.
    for (Ear* ear : {&mA, &mB, &mA}) mBus.AttachListener(1, ear->OnBus());
    // Sent from inside the delivery of 1, the 3 queues behind the waiting 2 and arrives in the
    // third frame.
    mA.then = [this] { mBus.DispatchMessage(1, 3); };
    mBus.DispatchMessage(1, 1);
    mBus.DispatchMessage(1, 2);
    for (const char* expected : {"a1 b1 ", "a2 b2 ", "a3 b3 ", ""}) {
        Step();
        EXPECT_EQ(Heard(), expected);
    }
}

TEST_F(BusTest, ListenersChangedDuringADeliveryAreNeverCalledTwiceOrLate) {
    for (Ear* ear : {&mA, &mB}) mBus.AttachListener(1, ear->OnBus());
    // mB is detached before its turn and misses 1; mC joins too late for 1 and hears only 2.
    mA.then = [this] {
        mBus.DetachListener(1, mB.OnBus());
        mBus.DetachListener(1, mA.OnBus());
        mBus.AttachListener(1, mC.OnBus());
    };
    mBus.DispatchMessage(1, 1);
    mBus.DispatchMessage(1, 2);
    Step(2);
    EXPECT_EQ(Heard(), "a1 c2 ");

    mBus.DetachByObject(&mC);
    mBus.DispatchMessage(1, 3);
    EXPECT_FALSE(mBus.IsIdle()) << "an id emptied by DetachByObject still takes messages";
}

TEST_F(BusTest, AWeakEventAppliesChangesAfterTheFiring) {
    WeakEvent<int> event;
    auto gone = std::make_unique<Ear>(mLog, 'x');
    // A weak event keeps duplicates, so mB is called twice per firing. The Ear destroyed before
    // the first firing is passed over.
    for (Ear* ear : {&mA, gone.get(), &mB, &mB}) event += ear->OnValue();
    gone.reset();
    mA.then = [&] {
        event -= mB.OnValue();
        event += mC.OnValue();
    };
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(Heard(), "a1 b1 b1 a2 c2 ");
    // One removal took out both entries of mB, and the dead Ear is gone too, which leaves mA and
    // mC.
    EXPECT_EQ(event.Count(), 2);
}

TEST_F(BusTest, AWeakEventSurvivesNestingAndAThrowingSubscriber) {
    WeakEvent<int> event;
    event += mA.OnValue();
    event += mB.OnValue();
    mA.then = [&] { event.Invoke(2); };
    event.Invoke(1);
    EXPECT_EQ(Heard(), "a1 a2 b2 b1 ");

    mA.then = [] { throw std::runtime_error("no"); };
    // The exception reaches the caller and mB misses 3, yet the removal that follows still takes
    // effect before 4.
    EXPECT_THROW(event.Invoke(3), std::runtime_error);
    event -= mA.OnValue();
    event.Invoke(4);
    EXPECT_EQ(Heard(), "a3 b4 ");
}

TEST_F(BusTest, AnObservableNotifiesBeforeStoringEvenAnEqualValue) {
    DispatchOnSet<Ear, int> pile(mA, 1);
    // The handler reads the old value through pile.Value() while next carries the new one, hence
    // 1>2 and then 2>2.
    pile.NotifyOnValueSet(
        {&mB, [&](Ear& sender, int next) { mLog += fmt::format("{}:{}>{} ", sender.name, pile.Value(), next); }});
    pile.Set(2);
    pile.Set(2);
    EXPECT_EQ(Heard(), "a:1>2 a:2>2 ");
}

TEST_F(BusTest, PureEventsReachEachInterfaceOnceInOrder) {
    using namespace ExecutePureEvents;
    for (Ear* ear : {&mB, &mA, &mB, &mC}) RegisterEvent(ear);
    // mB runs first and unregisters mC in the middle of the delivery, so mC hears nothing at all.
    mB.then = [this] { UnRegeisterEvent(&mC); };
    Execute(ShowGoBackHandler, true);
    // Ear does not implement this interface, so the call leaves no entry.
    Execute(ShowPlayerInfoHandler, true);
    Execute(ShowLeftBtnHandler, false);
    EXPECT_EQ(Heard(), "b1 a1 b9 a9 ");
}

struct Counting : MonoSingleton<Counting> {
    // Goes through Instance() rather than this: the text lands in the same object only if the
    // manager is registered before Init runs.
    void Init() override { Instance().notices += "Init "; }
    void Start() override { notices += "Start "; }
    void Update() override { notices += "Update "; }
    // Calling an empty std::function throws, so quit has to be set before the services shut down.
    void UnInit() override { quit(); }

    std::string notices;
    std::function<void()> quit;
};

TEST_F(BusTest, AManagerIsRegisteredBeforeInitAndEndsAtQuit) {
    EXPECT_FALSE(Counting::IsValid());
    int quits = 0;
    Counting::Instance().quit = [&] { ++quits; };
    Step(2);
    EXPECT_EQ(Counting::Instance().notices, "Init Start Update Update ");
    Services::Shutdown();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(Counting::IsValid());
}

}  // namespace
}  // namespace dusk
