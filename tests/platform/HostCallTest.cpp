// Inbound calls by object and method name, outbound messages through the bridge, and calls the
// host makes while the engine is busy.
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/HostObject.h"

namespace ruvo::testing {
namespace {

using Outcome = CallResult::Outcome;

// The target of the calls. It logs them in the order they run, so a test can tell a queued call
// from one that ran at once.
class Greeter : public HostObject {
public:
    std::vector<std::string> heard;

    // Copies the text, since the view need not outlive the call.
    void hello(std::string_view name) { heard.push_back(std::string(name)); }
    void ping() {
        heard.push_back("ping");
        // Sends while ping is still running, which gives a bridge the chance to call back into a
        // busy engine.
        engine().SendToHost("pong");
    }
    void fail() { throw std::runtime_error("Failed to get a valid sceneName"); }

    std::span<const HostMethod> HostMethods() const override {
        // Static, because the returned span only points at the table and must stay valid after the
        // function returns.
        static constexpr HostMethod methods[] = {
            {"hello", HostCall<&Greeter::hello>}, {"ping", HostCall<&Greeter::ping>}, {"fail", HostCall<&Greeter::fail>}};
        return methods;
    }
};

struct Recorder : HostBridge {
    std::vector<std::string> sent;
    std::function<void(std::string_view)> onSend;
    void Send(std::string_view message) override {
        sent.emplace_back(message);
        // The message is recorded first, so it counts even when the callback throws or calls the
        // engine again.
        if (onSend) onSend(message);
    }
};

struct HostCalls : ::testing::Test {
    Engine engine;
    Greeter& greeter = engine.CreateObject("Greeter").AddComponent<Greeter>();
    // Shared with the engine, so a test can read the log or drop its own reference.
    std::shared_ptr<Recorder> bridge = std::make_shared<Recorder>();
    void SetUp() override { engine.AttachBridge(bridge); }
};

TEST_F(HostCalls, ACallReachesTheNamedMethodWithItsArgument) {
    EXPECT_EQ(engine.Call("Greeter", "hello", "Ruvo").outcome, Outcome::Handled);
    EXPECT_EQ(engine.Call("Greeter", "hello").outcome, Outcome::Handled) << "an absent argument arrives empty";
    EXPECT_EQ(engine.Call("Greeter", "ping", "ignored").outcome, Outcome::Handled);
    EXPECT_EQ(greeter.heard, (std::vector<std::string>{"Ruvo", "", "ping"}));
    EXPECT_EQ(bridge->sent, (std::vector<std::string>{"pong"}));
}

TEST_F(HostCalls, CallsThatFindNothingSayWhat) {
    GameObject& sleeper = engine.CreateObject("Sleeper");
    sleeper.AddComponent<Greeter>();
    sleeper.SetActive(false);
    EXPECT_EQ(engine.Call("Nobody", "hello").outcome, Outcome::NoSuchObject);
    EXPECT_EQ(engine.Call("greeter", "hello").outcome, Outcome::NoSuchObject) << "names are exact";
    EXPECT_EQ(engine.Call("Sleeper", "hello").outcome, Outcome::NoSuchObject) << "inactive objects are not addressed";
    EXPECT_EQ(engine.Call("Greeter", "Hello").outcome, Outcome::NoSuchMethod);
    // None of the failed calls may fall back to a method that exists.
    EXPECT_TRUE(greeter.heard.empty());
}

TEST_F(HostCalls, AnErrorRaisedByACallReachesTheCallerAsText) {
    // The exception stops at Call, which turns its text into the result's error.
    const CallResult result = engine.Call("Greeter", "fail");
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.error, "Failed to get a valid sceneName");
}

TEST_F(HostCalls, ACallMadeFromInsideTheBridgeIsQueuedUntilTheOutermostCallReturns) {
    std::vector<Outcome> inner;
    bridge->onSend = [&](std::string_view message) {
        // Reacts to "pong" alone. The queued hello sends nothing, so the exchange ends after one
        // answer.
        if (message == "pong") inner.push_back(engine.Call("Greeter", "hello", "from the bridge").outcome);
    };
    engine.Call("Greeter", "ping");
    EXPECT_EQ(inner, (std::vector<Outcome>{Outcome::Queued}));
    EXPECT_EQ(greeter.heard, (std::vector<std::string>{"ping", "from the bridge"}))
        << "ran after ping had finished, before Call returned";
}

TEST_F(HostCalls, ACallMadeDuringAFrameRunsWhenTheFrameIsOver) {
    Trace trace;
    Probe& probe = AddProbe(engine, trace, "probe");
    probe.onUpdate = [&](Probe&) {
        // The probe updates in the middle of the frame, so the call may only be queued and the log
        // must still be empty.
        EXPECT_EQ(engine.Call("Greeter", "hello", "mid-frame").outcome, Outcome::Queued);
        EXPECT_TRUE(greeter.heard.empty());
    };
    engine.Frame(0.02);
    EXPECT_EQ(greeter.heard, (std::vector<std::string>{"mid-frame"}));
}

TEST_F(HostCalls, AHostThatAnswersEveryMessageWithAnotherSendingCallStillGetsEachCallBack) {
    // Each ping sends a message, and each message queues another ping, so draining the queue until
    // it is empty would not end. Each outermost call or frame below runs just one waiting ping: 2,
    // 3, then 4 messages.
    bridge->onSend = [&](std::string_view) { engine.Call("Greeter", "ping"); };
    engine.Call("Greeter", "ping");
    EXPECT_EQ(bridge->sent.size(), 2u) << "the first answer runs at once; its own answer waits";
    engine.Frame(0.02);
    EXPECT_EQ(bridge->sent.size(), 3u) << "the waiting call runs when the next frame is over";
    engine.Call("Greeter", "hello", "next");
    EXPECT_EQ(bridge->sent.size(), 4u);
}

TEST_F(HostCalls, AFrameAskedForFromInsideTheBridgeIsRefused) {
    bridge->onSend = [&](std::string_view) { engine.Frame(0.02); };
    engine.Call("Greeter", "ping");
    // Zero frames: the refused one did not even advance the clock's count.
    EXPECT_EQ(engine.time().FrameCount(), 0);
}

TEST_F(HostCalls, ABridgeFailureReachesTheSender) {
    bridge->onSend = [](std::string_view) { throw std::runtime_error("bridge down"); };
    // Sent directly, the exception passes through to the caller; raised inside a method, it ends
    // in that call's result.
    EXPECT_THROW(engine.SendToHost("GameStarted"), std::runtime_error);
    const CallResult result = engine.Call("Greeter", "ping");
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.error, "bridge down");
}

TEST_F(HostCalls, WithoutABridgeMessagesAreDropped) {
    engine.AttachBridge(nullptr);
    EXPECT_NO_THROW(engine.SendToHost("UnityLoaded"));
    EXPECT_TRUE(bridge->sent.empty());
}

TEST_F(HostCalls, ABridgeMayDetachItselfWhileSending) {
    bridge->onSend = [&](std::string_view) { engine.AttachBridge(nullptr); };
    // When the callback detaches the bridge, the engine must keep it alive until Send returns, or
    // the running callback would be destroyed under itself. "second" then finds no bridge and is
    // dropped.
    bridge.reset();  // the engine holds the only reference now
    engine.SendToHost("first");
    engine.SendToHost("second");
    EXPECT_FALSE(engine.HasBridge());
}

}  // namespace
}  // namespace ruvo::testing
