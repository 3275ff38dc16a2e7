// The C interface driven as a host drives it: creation and its options, the handshake and a
// whole Surf match, call outcomes and their error texts, the log, the version.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/embed/CHost.h"

namespace ruvo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::CallbackLog;
using testing::CHost;
using testing::kShortSurf;

// Each call here is made between frames and outside any callback, so it runs at once and returns
// its own outcome rather than RUVO_QUEUED. The order is the protocol's: acknowledge, load, one
// frame, then initGame before startGame on the game's entry object.
TEST(CApi, AWholeSurfMatchThroughTheCInterface) {
    CHost host;
    host.Frames(1);
    EXPECT_THAT(host.messages(), ElementsAre("UnityLoaded"));
    EXPECT_EQ(host.Call("IntroManager", "UnityLoadedAck"), RUVO_OK);
    EXPECT_EQ(host.Call("ScenesManager", "LoadGame", "KANGAROO_SURFING"), RUVO_OK);
    host.Frames(1);
    EXPECT_EQ(host.Call("SurfManager", "initGame"), RUVO_OK);
    EXPECT_EQ(host.Call("SurfManager", "startGame", kShortSurf), RUVO_OK);
    EXPECT_EQ(host.Call("SurfManager", "setPlatformForces", R"({"first":3,"second":1,"up":0,"down":0})"), RUVO_OK);
    // Three seconds is 3 / (1/60) + 0.5, cut to 180 frames. The set lasts two seconds, so about
    // one second is left for the end message to arrive.
    host.RunFor(3);

    // Fatal on a mismatch, because the lines below index up to messages()[4].
    ASSERT_EQ(host.messages().size(), 5u);
    EXPECT_EQ(host.messages()[1], "GameLoaded_KANGAROO_SURFING");
    EXPECT_EQ(host.messages()[2], "GameInitialized");
    EXPECT_EQ(host.messages()[3], "GameStarted");
    EXPECT_THAT(host.messages()[4], StartsWith("GameEnded_{\"Score\":"));
    EXPECT_TRUE(host.log().Logged("MATCH ENDED")) << "the game's marker line reaches the log callback";
}

TEST(CApi, CallOutcomesAndTheirErrorTexts) {
    CHost host;
    EXPECT_EQ(host.Call("IntroManager", "UnityLoadedAck"), RUVO_NO_SUCH_OBJECT) << "no scene before the first frame";
    EXPECT_EQ(host.Error(), "no such object");
    host.Frames(1);
    // The same object name now resolves, so the lookup gets as far as the method and fails there
    // instead.
    EXPECT_EQ(host.Call("IntroManager", "NoSuchThing"), RUVO_NO_SUCH_METHOD);
    EXPECT_EQ(host.Error(), "no such method");
    // Object and method both exist here. The game itself refuses the name, and the error text is
    // its own reason, not a fixed text for the status.
    EXPECT_EQ(host.Call("ScenesManager", "LoadGame", "SURF"), RUVO_CALL_FAILED);
    EXPECT_EQ(host.Error(), "Failed to get a valid sceneName");
    EXPECT_EQ(host.Call("ScenesManager", "LoadGame"), RUVO_CALL_FAILED) << "no argument reads as empty text";

    // The text stays readable, and unchanged, until the next call.
    const char* first = nullptr;
    const char* second = nullptr;
    // The length output may be null when only the text is wanted.
    ASSERT_EQ(ruvo_last_error(host.module(), &first, nullptr), RUVO_OK);
    ASSERT_EQ(ruvo_last_error(host.module(), &second, nullptr), RUVO_OK);
    // Compares addresses, not characters: reading the error twice must hand back the same buffer.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "Failed to get a valid sceneName");

    EXPECT_EQ(host.Call("IntroManager", "UnityLoadedAck"), RUVO_OK);
    EXPECT_EQ(host.Error(), "") << "a call that succeeds clears the text";
}

TEST(CApi, AMalformedArgumentIsTheGamesToIgnore) {
    CHost host;
    host.LoadGame("KANGAROO_SURFING");
    EXPECT_EQ(host.Call("SurfManager", "initGame"), RUVO_OK);
    // RUVO_OK says that the method was found and ran, not that its argument could be parsed.
    EXPECT_EQ(host.Call("SurfManager", "startGame", "{not json"), RUVO_OK);
    EXPECT_EQ(host.Call("SurfManager", "setPlatformForces", "[]"), RUVO_OK);
    host.RunFor(1);
    EXPECT_EQ(host.log().Count("GameStarted"), 1) << "sent before the configuration is read";
}

TEST(CApi, WithoutABridgeMessagesAreDroppedAndDetachingStopsThem) {
    CHost host;
    // CHost's constructor has already attached a bridge, so this null replaces a working one.
    ASSERT_EQ(ruvo_set_bridge(host.module(), nullptr, nullptr), RUVO_OK);
    host.Frames(1);
    EXPECT_TRUE(host.messages().empty());
    // Calling UnityLoaded makes the module send that message on demand, so the bridge can be
    // tested without waiting for a frame to send one.
    EXPECT_EQ(host.Call("IntroManager", "UnityLoaded"), RUVO_OK);
    EXPECT_TRUE(host.messages().empty());

    CallbackLog other;
    ASSERT_EQ(ruvo_set_bridge(host.module(), &CallbackLog::Message, &other), RUVO_OK);
    EXPECT_EQ(host.Call("IntroManager", "UnityLoaded"), RUVO_OK);
    EXPECT_THAT(other.messages, ElementsAre("UnityLoaded")) << "a new bridge gets the user pointer given with it";
}

TEST(CApi, MessagesAreNulTerminatedCopies) {
    struct Seen {
        std::size_t length = 0, cLength = 0;
    } seen;
    ruvo_module* module = nullptr;
    ASSERT_EQ(ruvo_create(nullptr, &module), RUVO_OK);
    // The lambda captures nothing, so it converts to the plain function pointer the C interface
    // takes. Its state has to travel through the user pointer.
    ruvo_set_bridge(
        module,
        [](void* user, const char* text, size_t length) {
            auto& s = *static_cast<Seen*>(user);
            s.length = length;
            s.cLength = std::strlen(text);
        },
        &seen);
    ruvo_frame(module, 0.0);
    // Checked against the literal first: both fields start at 0, so comparing them only with each
    // other would pass even if no message came.
    EXPECT_EQ(seen.length, std::strlen("UnityLoaded"));
    EXPECT_EQ(seen.cLength, seen.length);
    EXPECT_EQ(ruvo_destroy(module), RUVO_OK);
}

TEST(CApi, AFrameOfZeroSecondsRunsAndBuildsTheStartupScene) {
    CHost host;
    ASSERT_EQ(ruvo_frame(host.module(), 0.0), RUVO_OK);
    // Negative zero compares equal to zero, so a check for negative durations must let it through.
    // As no time passes, the second frame adds no second UnityLoaded.
    ASSERT_EQ(ruvo_frame(host.module(), -0.0), RUVO_OK);
    EXPECT_THAT(host.messages(), ElementsAre("UnityLoaded"));
    EXPECT_EQ(host.Call("IntroManager", "UnityLoadedAck"), RUVO_OK);
}

TEST(CApi, ALongFrameCountsAsAThirdOfASecond) {
    CHost host;
    host.Frames(1);  // UnityLoaded at 0, the next one due at 0.4 s
    ASSERT_EQ(ruvo_frame(host.module(), 1e300), RUVO_OK);
    EXPECT_EQ(host.log().Count("UnityLoaded"), 1) << "1/3 s has passed, not 1e300";
    ASSERT_EQ(ruvo_frame(host.module(), 1e300), RUVO_OK);
    // Two capped frames make 2/3 s, which is past the 0.4 s at which the second message is due.
    EXPECT_EQ(host.log().Count("UnityLoaded"), 2);
}

// ---- Options ------------------------------------------------------------------------------

// The start-up scene asks that the screen stay awake, and the wish holds through the games.
TEST(CApi, TheModulesWishToKeepTheScreenAwakeIsPublished) {
    CHost host;
    const auto awake = [&] {
        // Starts at a value that neither expectation accepts, so a call that leaves it unwritten
        // fails the test.
        int32_t keep = -1;
        EXPECT_EQ(ruvo_get_keep_screen_awake(host.module(), &keep), RUVO_OK);
        return keep;
    };
    EXPECT_EQ(awake(), 0) << "nothing runs before the first frame";
    host.StartSurf(kShortSurf);
    EXPECT_EQ(awake(), 1);
    host.RunFor(3);
    ASSERT_THAT(host.messages().back(), StartsWith("GameEnded_"));
    EXPECT_EQ(awake(), 1) << "still on the end screen";
}

TEST(CApiOptions, InitFillsTheDefaultsAndNullOptionsMeanTheSame) {
    ruvo_options options;
    // Filled with junk so that a field the init call forgets to set shows up below instead of
    // happening to be zero.
    std::memset(&options, 0xAB, sizeof options);
    ASSERT_EQ(ruvo_options_init(&options), RUVO_OK);
    EXPECT_EQ(options.size, sizeof(ruvo_options));
    EXPECT_EQ(options.seed, 5489u);
    EXPECT_EQ(options.log, nullptr);
    EXPECT_EQ(options.log_user, nullptr);
    EXPECT_EQ(options.flags, 0u);
    EXPECT_EQ(ruvo_options_init(nullptr), RUVO_INVALID_ARGUMENT);

    ruvo_module* module = nullptr;
    ASSERT_EQ(ruvo_create(nullptr, &module), RUVO_OK);
    EXPECT_NE(module, nullptr);
    EXPECT_EQ(ruvo_frame(module, CHost::kStep), RUVO_OK);
    EXPECT_EQ(ruvo_destroy(module), RUVO_OK);
}

TEST(CApiOptions, ABadSizeOrAnUnknownFlagIsRefusedAndCreatesNothing) {
    struct Case {
        const char* what;
        uint32_t size, flags;
    };
    const Case cases[] = {
        {"a zeroed size", 0, 0},
        {"a size short of the first version", sizeof(ruvo_options) - 1, 0},
        {"the size of only the seed", 8, 0},
        {"an unknown flag", sizeof(ruvo_options), 2},
        {"every flag", sizeof(ruvo_options), 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        ruvo_options options = CHost::DefaultOptions();
        options.size = c.size;
        options.flags = c.flags;
        // A refused create must write null here, so that a host testing the handle afterwards
        // never uses a leftover pointer.
        ruvo_module* module = reinterpret_cast<ruvo_module*>(&options);  // must be overwritten
        EXPECT_EQ(ruvo_create(&options, &module), RUVO_INVALID_ARGUMENT) << c.what;
        EXPECT_EQ(module, nullptr) << c.what;
    }
    EXPECT_EQ(ruvo_create(nullptr, nullptr), RUVO_INVALID_ARGUMENT);
}

TEST(CApiOptions, ALargerStructureFromANewerHeaderIsAccepted) {
    struct Newer {
        ruvo_options known;
        uint64_t laterField;
    } newer{};
    ruvo_options_init(&newer.known);
    // The size field covers the whole larger structure, while the pointer passed is to its first
    // member, which has the same address.
    newer.known.size = sizeof newer;
    // Non-zero on purpose: content beyond the known fields must not cause a refusal.
    newer.laterField = 42;
    ruvo_module* module = nullptr;
    ASSERT_EQ(ruvo_create(&newer.known, &module), RUVO_OK);
    EXPECT_EQ(ruvo_destroy(module), RUVO_OK);
}

TEST(CApiOptions, TheLogCallbackGetsLinesWithTheirLevels) {
    CHost host;
    host.Frames(1);
    // A queued call that fails is logged as a warning once it has run.
    host.log().onMessage = [&](std::string_view) {
        // This runs inside the bridge callback of the UnityLoaded call below, so the module puts
        // it off. RUVO_QUEUED is all the caller learns, which is why the later failure goes to the
        // log.
        EXPECT_EQ(host.Call("ScenesManager", "LoadGame", "NOT_A_GAME"), RUVO_QUEUED);
    };
    // The queued call has run by the time this returns, so the log can be searched without another
    // frame.
    EXPECT_EQ(host.Call("IntroManager", "UnityLoaded"), RUVO_OK);
    host.log().onMessage = nullptr;
    bool found = false;
    for (const testing::LogLine& line : host.log().lines) {
        if (line.text.find("queued call ScenesManager.LoadGame") == std::string::npos) continue;
        found = true;
        EXPECT_EQ(line.level, RUVO_LOG_WARNING);
        EXPECT_THAT(line.text, HasSubstr("Failed to get a valid sceneName"));
    }
    EXPECT_TRUE(found);
}

TEST(CApiOptions, OneSeedReplaysTheSameMatch) {
    auto play = [](uint32_t seed) {
        ruvo_options options = CHost::DefaultOptions();
        options.seed = seed;
        CHost host(options);
        host.StartSurf(kShortSurf);
        // 90 frames, which ends inside the two-second set while the match is still on.
        host.RunFor(1.5);
        const ruvo_draw_list* list = nullptr;
        EXPECT_EQ(ruvo_get_draw_list(host.module(), &list), RUVO_OK);
        std::vector<float> picture;
        // Positions are copied out because the list belongs to the module, which is destroyed with
        // the host on return. They are later compared exactly, with no tolerance.
        for (uint32_t i = 0; i < list->vertex_count; ++i) {
            picture.push_back(list->vertices[i].x);
            picture.push_back(list->vertices[i].y);
        }
        return picture;
    };
    const std::vector<float> first = play(7);
    // Without this, two empty pictures would count as a faithful replay.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first) << "another seed, other spawns";
}

// ---- Version ------------------------------------------------------------------------------

TEST(CApiVersion, TheNumberAndTheTextAgree) {
    const uint32_t v = ruvo_version();
    // The major number sits from bit 16 up, the minor in bits 8 to 15 and the patch in the low 8:
    // 0x010203 reads as 1.2.3.
    const std::string text = std::to_string(v >> 16) + "." + std::to_string((v >> 8) & 0xFFu) + "." +
                             std::to_string(v & 0xFFu);
    EXPECT_EQ(text, ruvo_version_text());
    EXPECT_NE(v, 0u);
}

TEST(CApiVersion, EveryStatusHasAName) {
    // The loop relies on the status values running without gaps up to RUVO_QUEUE_FULL. A status
    // added after it is not covered until this bound moves.
    for (int s = RUVO_OK; s <= RUVO_QUEUE_FULL; ++s)
        EXPECT_STRNE(ruvo_status_text(static_cast<ruvo_status>(s)), "unknown status") << s;
    EXPECT_STREQ(ruvo_status_text(RUVO_QUEUED), "queued");
    EXPECT_STREQ(ruvo_status_text(static_cast<ruvo_status>(1000)), "unknown status");
}

}  // namespace
}  // namespace ruvo
