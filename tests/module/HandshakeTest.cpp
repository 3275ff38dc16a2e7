// The start-up handshake and scene routing, driven as a host drives the module.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/Catalog.h"
#include "tests/support/HostDriver.h"

namespace ruvo {
namespace {

using ::testing::ElementsAre;
using testing::HostDriver;
using Outcome = CallResult::Outcome;

// Plays the host's side: it steps frames, calls methods by object name and reads the messages that
// reach the bridge, with their times. The module repeats UnityLoaded until it is acknowledged or a
// game scene replaces the startup scene. LoadGame then picks a scene by game type, the next frame
// loads it, and GameLoaded_ plus the type answers. The startup objects exist only from the first
// frame on, so a frame has to come before the first call. The last tests cover a failing or absent
// bridge and the entry objects of the games.
TEST(Handshake, TheFirstFrameSendsUnityLoadedToABridgeAttachedBeforeIt) {
    HostDriver host;
    EXPECT_TRUE(host.Texts().empty());
    host.Frames(1);
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded"));
}

TEST(Handshake, AnAcknowledgementBeforeTheFirstWaitEndsLeavesExactlyOneUnityLoaded) {
    HostDriver host;
    host.Frames(1);
    EXPECT_TRUE(host.Call("IntroManager", "UnityLoadedAck").Ok());
    // 5 s hold twelve waits of 0.4 s, so a repeater that missed the acknowledgement would show up
    // here.
    host.RunFor(5);
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded"));
}

TEST(Handshake, WithoutAnAcknowledgementUnityLoadedRepeatsEvery0_4sUntilAGameSceneReplacesTheStartupScene) {
    HostDriver host;
    host.RunFor(2.0);
    // A reference to the bridge's own list, not a copy: it grows with later messages and is
    // emptied by ClearMessages, so it is not read after that point.
    const auto& sent = host.bridge().sent;
    ASSERT_GE(sent.size(), 5u);
    // Starts at 1 because a gap needs the message before it.
    for (std::size_t i = 1; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].text, "UnityLoaded");
        // Frames are 1/60 s apart, so each wait of 0.4 s ends in the first frame at or after it.
        EXPECT_NEAR(sent[i].at - sent[i - 1].at, 0.4, 1.0 / 60 + 1e-9) << "message " << i;
    }
    EXPECT_EQ(sent.size(), 5u) << "at 0, 0.4, 0.8, 1.2 and 1.6 s, plus the frame of 2.0 s at most";

    // No acknowledgement is sent in this test, so the change of scene alone has to stop the
    // repeater.
    ASSERT_TRUE(host.Call("ScenesManager", "LoadGame", kSurfGame.gameType).Ok());
    host.Frames(1);
    // Drops the earlier repeats and the scene's announcement; the 3 s that follow have room for
    // seven more waits.
    host.ClearMessages();
    host.RunFor(3);
    EXPECT_EQ(host.Count("UnityLoaded"), 0);
}

TEST(Handshake, AnInboundUnityLoadedSendsOneAtOnceAndTriggerCoucouNothing) {
    HostDriver host;
    host.Frames(1);
    // Stops the repeater, so a message seen later can come only from the calls below.
    host.Call("IntroManager", "UnityLoadedAck");
    host.ClearMessages();
    EXPECT_TRUE(host.Call("IntroManager", "UnityLoaded").Ok());
    EXPECT_TRUE(host.Call("IntroManager", "TriggerCoucou").Ok());
    // No frame has run since the calls, so the message was sent from inside the call itself.
    // TriggerCoucou is accepted but sends nothing.
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded"));
}

// The calls are neither queued nor ignored: the host is told at once that the object is not there,
// and has to try again after a frame.
TEST(Handshake, CallsBeforeTheFirstFrameFindNoStartupObjects) {
    HostDriver host;
    EXPECT_EQ(host.Call("IntroManager", "UnityLoadedAck").outcome, Outcome::NoSuchObject);
    EXPECT_EQ(host.Call("ScenesManager", "LoadGame", kSurfGame.gameType).outcome, Outcome::NoSuchObject);
}

TEST(Handshake, TheRouterKeepsTheScreenAwake) {
    HostDriver host;
    host.Frames(2);
    EXPECT_EQ(host.engine().screen().SleepTimeout(), Screen::Sleep::NeverSleep);
}

class LoadGame : public ::testing::Test {
protected:
    // Brings a test past the handshake: the frame creates the startup objects, the acknowledgement
    // ends the repeats, and the list is emptied so that the tests see the answers to loads alone.
    void SetUp() override {
        host.Frames(1);
        host.Call("IntroManager", "UnityLoadedAck");
        host.ClearMessages();
    }
    // A handled result means the type was accepted; the scene itself changes in the next frame.
    CallResult Load(std::string_view type) { return host.Call("ScenesManager", "LoadGame", type); }
    HostDriver host;
};

TEST_F(LoadGame, EveryGameTypeLoadsItsSceneAndIsAnnouncedOnce) {
    // One host plays through the whole catalogue, so from the second game on, each scene replaces
    // another game's scene and not the startup scene.
    for (const GameDescriptor& game : kGames) {
        host.ClearMessages();
        ASSERT_EQ(Load(game.gameType).outcome, Outcome::Handled) << game.gameType;
        EXPECT_TRUE(host.Texts().empty()) << "announced only once the scene is ready";
        host.Frames(1);
        EXPECT_EQ(host.engine().ActiveScene().Name(), game.sceneName);
        EXPECT_THAT(host.Texts(), ElementsAre("GameLoaded_" + std::string(game.gameType)));
        // Three more frames give a repeated announcement the chance to appear.
        host.Frames(3);
        EXPECT_EQ(host.bridge().sent.size(), 1u) << "nothing more for " << game.gameType;
    }
}

TEST_F(LoadGame, ATypeWithoutASceneFailsWithTheRoutersErrorAndChangesNothing) {
    // The type has to match exactly: a short form, other letter case, a trailing space and an
    // empty text all fail.
    for (std::string_view type : {"SURF", "kangaroo_surfing", "Kangaroo_Surfing", "", "KANGAROO_SURFING ",
                                  "BALANCE_ASSESSMENT", "STRENGTH_ASSESSMENT", "JUMP_ASSESSMENT"}) {
        const CallResult result = Load(type);
        EXPECT_EQ(result.outcome, Outcome::Failed) << type;
        EXPECT_EQ(result.error, "Failed to get a valid sceneName") << type;
    }
    // A load that had been requested in spite of the error would be complete after these frames.
    host.Frames(2);
    EXPECT_EQ(host.engine().ActiveScene().Name(), "Startup");
    EXPECT_TRUE(host.Texts().empty());
    EXPECT_NE(host.engine().FindObject("IntroManager"), nullptr);
}

// The failed request leaves nothing pending that could be announced along with the valid one.
TEST_F(LoadGame, AFailedTypeThenAValidOneIsAnsweredOnce) {
    Load("SURF");
    Load(kDroneGame.gameType);
    host.Frames(2);
    EXPECT_THAT(host.Texts(), ElementsAre("GameLoaded_DRONE"));
}

// Asking for the scene that is already active loads and announces it again; it is not skipped.
TEST_F(LoadGame, TwiceInARowAfterTheFirstLoadCompletedAnswersEachLoad) {
    Load(kSurfGame.gameType);
    host.Frames(1);
    Load(kSurfGame.gameType);
    host.Frames(1);
    EXPECT_THAT(host.Texts(), ElementsAre("GameLoaded_KANGAROO_SURFING", "GameLoaded_KANGAROO_SURFING"));
}

// Only the latest request is kept until the frame loads it, and the announced type belongs to that
// request too, so the surf game is neither loaded nor announced.
TEST_F(LoadGame, TwiceBeforeTheFirstLoadCompletesTheLastWinsWithOneAnswer) {
    Load(kSurfGame.gameType);
    Load(kMemoryGame.gameType);
    host.Frames(3);
    EXPECT_EQ(host.engine().ActiveScene().Name(), kMemoryGame.sceneName);
    EXPECT_THAT(host.Texts(), ElementsAre("GameLoaded_KANGAROO_MEMORY"));
}

// The router has to outlive the change of scene, or the host could not ask for a second game. The
// handshake object goes with the startup scene.
TEST_F(LoadGame, TheRouterSurvivesAndTheHandshakeObjectIsGone) {
    Load(kBreakoutGame.gameType);
    host.Frames(1);
    EXPECT_EQ(host.Call("IntroManager", "UnityLoaded").outcome, Outcome::NoSuchObject);
    EXPECT_EQ(Load(kRugbyGame.gameType).outcome, Outcome::Handled);
    host.Frames(1);
    EXPECT_THAT(host.Texts(), ElementsAre("GameLoaded_KANGAROO_BREAKOUT", "GameLoaded_KANGAROO_RUGBY"));
}

TEST_F(LoadGame, ALoadedSceneThatPlaysNoGameIsAnnouncedWithoutAType) {
    host.engine().RegisterScene("Elsewhere", [](Engine&) {});
    Load(kSurfGame.gameType);
    // Goes past the router, which still took a valid surf request before. The announcement follows
    // the scene that was really loaded, so no type comes after the underscore.
    host.engine().LoadScene("Elsewhere");  // a later request in the same frame wins
    host.Frames(1);
    EXPECT_THAT(host.Texts(), ElementsAre("GameLoaded_"));
}

TEST(HostLink, AFailingBridgePassesItsErrorToTheSenderAndTheModuleRunsOn) {
    HostDriver host;
    // Set before the first frame, so that the very first UnityLoaded already fails.
    host.bridge().failing = true;
    host.Frames(1);  // the repeater's send fails; the failure is logged where the routine runs
    host.Call("IntroManager", "UnityLoadedAck");
    // This send happens inside the host's own call, so the bridge's error comes back as the result
    // of that call.
    const CallResult unityLoaded = host.Call("IntroManager", "UnityLoaded");
    EXPECT_EQ(unityLoaded.outcome, Outcome::Failed);
    EXPECT_EQ(unityLoaded.error, "bridge unavailable");

    // The scene still loads; only its announcement is lost.
    EXPECT_TRUE(host.Call("ScenesManager", "LoadGame", kScubaGame.gameType).Ok());
    host.Frames(2);
    EXPECT_EQ(host.engine().ActiveScene().Name(), kScubaGame.sceneName);
    host.bridge().failing = false;
    host.Call("ScenesManager", "LoadGame", kScubaGame.gameType);
    host.Frames(1);
    // A single answer: the announcement lost while the bridge was failing is not sent again later.
    EXPECT_THAT(host.Texts(), ElementsAre("GameLoaded_KANGAROO_SCUBA"));
}

TEST(HostLink, WithoutABridgeMessagesAreDroppedAndTheGameStillRuns) {
    // Uses the module directly, with no bridge attached to it.
    Module module;
    module.Frame(1.0 / 60);
    EXPECT_TRUE(module.Call("ScenesManager", "LoadGame", kJungleGame.gameType).Ok());
    module.Frame(1.0 / 60);
    EXPECT_EQ(module.engine().ActiveScene().Name(), kJungleGame.sceneName);
}

TEST(HostLink, AnotherGamesEntryObjectIsNoSuchObject) {
    HostDriver host;
    host.Frames(1);
    host.Call("ScenesManager", "LoadGame", kScubaGame.gameType);
    host.Frames(1);
    // The scuba scene is active, so the desert game's object does not exist, although the
    // catalogue names it.
    EXPECT_EQ(host.Call(std::string(kDesertGame.entryObject), "initGame").outcome, Outcome::NoSuchObject);
    EXPECT_EQ(host.Count("GameInitialized"), 0);
}

// The catalogue names each game's entry object; a scene that is built must hold it under that
// name, or the host's calls would find nothing.
TEST(HostLink, EveryBuiltGameSceneAnswersInitGameOnItsCataloguedEntryObject) {
    int built = 0;
    for (const GameDescriptor& game : kGames) {
        // A new host per game keeps the count of GameInitialized to that game's own.
        HostDriver host;
        host.Frames(1);
        host.Call("ScenesManager", "LoadGame", game.gameType);
        host.Frames(1);
        if (host.engine().ActiveScene().Objects().empty()) continue;  // a game not built yet
        ++built;
        EXPECT_TRUE(host.Call(game.entryObject, "initGame").Ok()) << game.entryObject;
        EXPECT_EQ(host.Count("GameInitialized"), 1) << game.entryObject;
    }
    // Without this the test would pass even if the loop had skipped all the games.
    EXPECT_GE(built, 1);
}

}  // namespace
}  // namespace ruvo
