// Event<Args...>: handlers keyed by (subscriber, member), called in order, skipped once their
// subscriber is doomed, raised from a snapshot, failures contained per handler.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Probe.h"

namespace ruvo::testing {
namespace {

// Notes each handler call as "<object>.<handler>"; `during` runs inside Act.
class Listener : public Component {
public:
    // The trace belongs to the test; the listener only points to it.
    explicit Listener(Trace* into) : trace(into) {}
    Trace* trace;
    // Empty unless a test sets it. Act checks first, since calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> during;

    void A() { trace->push_back(Name() + ".A"); }
    void B() { trace->push_back(Name() + ".B"); }
    void Act() {
        trace->push_back(Name() + ".Act");
        if (during) during();
    }
    void Fail() {
        // Noted before the throw, so the trace proves that the handler was reached.
        trace->push_back(Name() + ".Fail");
        throw std::runtime_error("boom");
    }
};

// Gives each test an engine, one event without arguments and a trace shared by its listeners.
// Listeners live on engine objects, so destroying an object is how a test dooms a subscriber.
struct Events : ::testing::Test {
    Engine engine;
    Trace trace;
    Event<> event;

    Listener& Make(const std::string& name, Transform* parent = nullptr) {
        return engine.CreateObject(name, parent).AddComponent<Listener>(&trace);
    }
    // Clears the trace first and returns a copy, so each expectation covers exactly one raise,
    // however many came before.
    Trace Raise() {
        trace.clear();
        event.Raise();
        return trace;
    }
};

TEST_F(Events, HandlersRunInSubscriptionOrder) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    // Subscribed in a different order from their creation, so a list sorted by object would not
    // pass.
    event.Subscribe(&c, &Listener::A);
    event.Subscribe(&a, &Listener::A);
    event.Subscribe(&b, &Listener::A);
    EXPECT_EQ(Raise(), (Trace{"c.A", "a.A", "b.A"}));
}

TEST_F(Events, SubscribingTheSamePairAgainCallsItOnceFromTheEndOfTheList) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Subscribe(&a, &Listener::A);
    event.Subscribe(&b, &Listener::A);
    // The pair is already listed first; subscribing it again drops that place and adds it at the
    // end, so a is called once and after b.
    event.Subscribe(&a, &Listener::A);
    EXPECT_EQ(Raise(), (Trace{"b.A", "a.A"}));
}

TEST_F(Events, PairsDifferingInSubscriberOrMemberAreDistinctAndUnsubscribeRemovesOnlyItsPair) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Subscribe(&a, &Listener::A);
    event.Subscribe(&a, &Listener::B);
    event.Subscribe(&b, &Listener::A);
    EXPECT_EQ(Raise(), (Trace{"a.A", "a.B", "b.A"}));

    event.Unsubscribe(&b, &Listener::B);  // never subscribed: nothing changes
    EXPECT_EQ(Raise(), (Trace{"a.A", "a.B", "b.A"}));

    // Only the pair (a, A) goes. The same member on b and the other member on a stay, in their old
    // order.
    event.Unsubscribe(&a, &Listener::A);
    EXPECT_EQ(Raise(), (Trace{"a.B", "b.A"}));
}

TEST_F(Events, AHandlerOfADestroyedSubscriberIsNeverCalledBeforeOrAfterTheFrameEnds) {
    Listener& a = Make("a");
    Listener& doomed = Make("doomed");
    GameObject& parent = engine.CreateObject("parent");
    Listener& child = Make("child", &parent.transform());
    Listener& c = Make("c");
    for (Listener* l : {&a, &doomed, &child, &c}) event.Subscribe(l, &Listener::A);

    engine.Destroy(doomed.gameObject());
    engine.Destroy(parent);  // dooms the child's component with it
    // No frame has run yet, so the doomed listeners are still in memory; being doomed is enough
    // for the event to pass them over.
    EXPECT_EQ(Raise(), (Trace{"a.A", "c.A"})) << "doomed subscribers are skipped at once";

    engine.Frame(0.02);  // frees them; the event still lists them
    EXPECT_EQ(Raise(), (Trace{"a.A", "c.A"}));

    Listener& late = Make("late");  // the list is edited after its dead entries were freed
    // The list still holds entries whose subscribers have been freed, so searching it for a
    // matching pair must not touch the subscribers themselves.
    event.Subscribe(&late, &Listener::A);
    event.Unsubscribe(&a, &Listener::A);
    EXPECT_EQ(Raise(), (Trace{"c.A", "late.A"}));
}

TEST_F(Events, ASubscriberDestroyedByAnEarlierHandlerIsSkippedInThatSameRaise) {
    Listener& killer = Make("killer");
    Listener& victim = Make("victim");
    // Destroy only dooms the victim, and its memory stays until a frame ends. The raise must
    // therefore check each subscriber just before calling it, not once when it begins.
    killer.during = [&] { engine.Destroy(victim.gameObject()); };
    event.Subscribe(&killer, &Listener::Act);
    event.Subscribe(&victim, &Listener::A);
    EXPECT_EQ(Raise(), (Trace{"killer.Act"}));
}

// Changes made while a raise runs apply from the next raise: the raise in progress walks the
// list as it was when it began.
TEST(EventsDuringARaise, TheRaiseInProgressUsesItsSnapshotAndTheNextRaiseSeesTheChange) {
    // One edit made by self's handler during the first raise, the trace expected from that raise,
    // and the trace expected from the next.
    struct Case {
        const char* what;
        std::function<void(Event<>&, Listener& self, Listener& other, Listener& newcomer)> edit;
        Trace first, second;
    };
    // An unsubscribed handler is still called in the raise under way, because the snapshot holds
    // it. A destroyed subscriber is not: doom is checked at each call, membership only at the
    // start.
    const Case cases[] = {
        {"subscribing a newcomer",
         [](Event<>& e, Listener&, Listener&, Listener& n) { e.Subscribe(&n, &Listener::A); },
         {"self.Act", "other.A"},
         {"self.Act", "other.A", "newcomer.A"}},
        {"unsubscribing a later handler",
         [](Event<>& e, Listener&, Listener& o, Listener&) { e.Unsubscribe(&o, &Listener::A); },
         {"self.Act", "other.A"},
         {"self.Act"}},
        {"unsubscribing itself",
         [](Event<>& e, Listener& s, Listener&, Listener&) { e.Unsubscribe(&s, &Listener::Act); },
         {"self.Act", "other.A"},
         {"other.A"}},
        {"subscribing itself again, which moves it to the end",
         [](Event<>& e, Listener& s, Listener&, Listener&) { e.Subscribe(&s, &Listener::Act); },
         {"self.Act", "other.A"},
         {"other.A", "self.Act"}},
        {"clearing the event",
         [](Event<>& e, Listener&, Listener&, Listener&) { e.Clear(); },
         {"self.Act", "other.A"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine, trace and event for each case, so no edit leaks into the next.
        Engine engine;
        Trace trace;
        Event<> event;
        Listener& self = engine.CreateObject("self").AddComponent<Listener>(&trace);
        Listener& other = engine.CreateObject("other").AddComponent<Listener>(&trace);
        Listener& newcomer = engine.CreateObject("newcomer").AddComponent<Listener>(&trace);
        bool edited = false;
        self.during = [&] {
            // exchange returns false the first time and true afterwards, so the edit happens in
            // the first raise only and the second raise shows just its effect.
            if (!std::exchange(edited, true)) c.edit(event, self, other, newcomer);
        };
        event.Subscribe(&self, &Listener::Act);
        event.Subscribe(&other, &Listener::A);

        event.Raise();
        EXPECT_EQ(trace, c.first);
        trace.clear();
        event.Raise();
        EXPECT_EQ(trace, c.second);
    }
}

TEST_F(Events, AThrowingHandlerIsLoggedAgainstItsObjectAndLaterHandlersStillRun) {
    std::vector<std::string> log;
    CaptureLog(engine, log);
    Listener& a = Make("a");
    Listener& thrower = Make("thrower");
    Listener& b = Make("b");
    event.Subscribe(&a, &Listener::A);
    event.Subscribe(&thrower, &Listener::Fail);
    event.Subscribe(&b, &Listener::A);

    EXPECT_EQ(Raise(), (Trace{"a.A", "thrower.Fail", "b.A"}));
    // Stops here unless there is exactly one entry, since the checks below read log[0].
    ASSERT_EQ(log.size(), 1u);
    // rfind limited to position 0 can match only at the very start, so this tests for a prefix.
    // The remaining parts are looked for separately, which leaves the wording between them free.
    EXPECT_EQ(log[0].rfind("error: ", 0), 0u) << log[0];
    EXPECT_NE(log[0].find("'thrower'"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("boom"), std::string::npos) << log[0];

    EXPECT_EQ(Raise(), (Trace{"a.A", "thrower.Fail", "b.A"})) << "the failing handler stays subscribed";
}

class Receiver : public Component {
public:
    // Keeps the address, not the text, so the test can tell the caller's own string from an equal
    // copy. It is valid only as long as that string lives.
    const std::string* textSeen = nullptr;
    std::string copySeen;

    void Add(int& counter, const std::string& text, std::string copy) {
        ++counter;
        textSeen = &text;
        // Recorded before the parameter is spoilt, so copySeen shows the value as it arrived.
        copySeen = copy;
        copy = "spoilt";  // the handler's own copy: the next handler must not see this
    }
};

TEST(EventArguments, ReferencesReachTheCallersObjectsAndEveryHandlerGetsTheFullValue) {
    Engine engine;
    Receiver& first = engine.CreateObject("first").AddComponent<Receiver>();
    Receiver& second = engine.CreateObject("second").AddComponent<Receiver>();
    // Covers the three ways of passing an argument: a reference to write through, a const
    // reference and a value.
    Event<int&, const std::string&, std::string> event;
    event.Subscribe(&first, &Receiver::Add);
    event.Subscribe(&second, &Receiver::Add);

    int counter = 40;
    const std::string text = "by reference";
    // A string this long usually lies outside the string's internal buffer, so moving from it
    // would typically leave it empty, and the second handler would then receive an empty value.
    event.Raise(counter, text, std::string("a value long enough to live on the heap"));

    // Each handler adds one: 40 + 1 + 1 = 42. Had the counter been copied for the handlers, it
    // would still be 40 here.
    EXPECT_EQ(counter, 42) << "both handlers wrote through the same reference";
    EXPECT_EQ(first.textSeen, &text);
    EXPECT_EQ(second.textSeen, &text);
    EXPECT_EQ(first.copySeen, "a value long enough to live on the heap");
    EXPECT_EQ(second.copySeen, "a value long enough to live on the heap")
        << "a value argument must not be moved into the first handler";
}

}  // namespace
}  // namespace ruvo::testing
