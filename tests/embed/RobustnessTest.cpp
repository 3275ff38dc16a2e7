// Bad input at the C boundary: null pointers, handles that are not alive, texts that are not
// UTF-8 or too long, bad numbers, and calls from inside the module's own callbacks. Each is
// refused with its status and changes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <latch>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/embed/CHost.h"

namespace ruvo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::CallbackLog;
using testing::CHost;
using testing::kShortSurf;

/// Every entry point that takes a module, with harmless other arguments.
struct EntryPoint {
    // Printed in the failure message, since the tests below run the entries in a loop.
    const char* name;
    // Supplies the remaining arguments and returns the status. Some entries also check their own
    // out parameters, so running one can fail a test whatever the caller does with the status.
    std::function<ruvo_status(ruvo_module*)> call;
};

// Shared by the handle and the thread tests, where each entry is expected to be refused.
// ruvo_destroy comes first: with a live module that is free, it would succeed and leave the
// entries after it a dead handle. A new function that takes a module has to be added here to be
// covered by those tests.
std::vector<EntryPoint> EveryEntryPoint() {
    return {
        {"ruvo_destroy", [](ruvo_module* m) { return ruvo_destroy(m); }},
        {"ruvo_set_bridge", [](ruvo_module* m) { return ruvo_set_bridge(m, nullptr, nullptr); }},
        {"ruvo_call", [](ruvo_module* m) { return ruvo_call(m, "IntroManager", "UnityLoaded", nullptr); }},
        {"ruvo_last_error",
         [](ruvo_module* m) {
             const char* text = nullptr;
             return ruvo_last_error(m, &text, nullptr);
         }},
        {"ruvo_frame", [](ruvo_module* m) { return ruvo_frame(m, 1.0 / 60); }},
        {"ruvo_set_screen_size", [](ruvo_module* m) { return ruvo_set_screen_size(m, 640, 480); }},
        {"ruvo_click",
         [](ruvo_module* m) {
             // Starts at 7 so that a 0 afterwards can only have been written by the library.
             int32_t pressed = 7;
             const ruvo_status s = ruvo_click(m, 1.0f, 1.0f, &pressed);
             EXPECT_EQ(pressed, 0) << "ruvo_click says no button was pressed, whatever the status";
             return s;
         }},
        {"ruvo_get_keep_screen_awake",
         [](ruvo_module* m) {
             int32_t awake = 7;
             const ruvo_status s = ruvo_get_keep_screen_awake(m, &awake);
             // Checked on failure alone: after a success a nonzero answer may be the right one.
             if (s != RUVO_OK) {
                 EXPECT_EQ(awake, 0) << "the answer is cleared on failure";
             }
             return s;
         }},
        {"ruvo_get_draw_list",
         [](ruvo_module* m) {
             // Any pointer that is not null will do as a start value, so the address of the
             // parameter is borrowed. It is compared and never read through. Starting from
             // nullptr, the check below would pass even if the library left the pointer alone.
             const ruvo_draw_list* list = reinterpret_cast<const ruvo_draw_list*>(&m);
             const ruvo_status s = ruvo_get_draw_list(m, &list);
             if (s != RUVO_OK) {
                 EXPECT_EQ(list, nullptr) << "the out pointer is cleared on failure";
             }
             return s;
         }},
    };
}

// ---- Handles ------------------------------------------------------------------------------

TEST(CApiHandles, NullNeverCreatedAndDestroyedHandlesAreRefusedByEveryEntryPoint) {
    // Keeps its value after the destroy, which makes it a handle that was once good and no longer
    // is.
    ruvo_module* destroyed = nullptr;
    ASSERT_EQ(ruvo_create(nullptr, &destroyed), RUVO_OK);
    ASSERT_EQ(ruvo_destroy(destroyed), RUVO_OK);

    int onTheStack = 0;
    // Reading through several of these values would probably crash, so the library has to
    // recognise a handle by its value before it touches what the pointer leads to.
    const std::pair<const char*, ruvo_module*> handles[] = {
        {"NULL", nullptr},
        {"destroyed", destroyed},
        {"a number never handed out", reinterpret_cast<ruvo_module*>(std::uintptr_t{0xDEADBEEF})},
        {"an address on the stack", reinterpret_cast<ruvo_module*>(&onTheStack)},
        {"all bits set", reinterpret_cast<ruvo_module*>(~std::uintptr_t{0})},
    };
    for (const auto& [what, handle] : handles)
        for (const EntryPoint& entry : EveryEntryPoint())
            EXPECT_EQ(entry.call(handle), RUVO_INVALID_HANDLE) << entry.name << " with " << what;
}

// Eight modules are created after the destroy, giving the library ample chance to hand out the old
// value again. If it did, a host holding a stale handle would reach somebody else's module.
TEST(CApiHandles, ADestroyedHandleStaysInvalidWhenNewModulesAreCreated) {
    ruvo_module* old = nullptr;
    ASSERT_EQ(ruvo_create(nullptr, &old), RUVO_OK);
    ASSERT_EQ(ruvo_destroy(old), RUVO_OK);
    std::vector<ruvo_module*> fresh(8);
    for (ruvo_module*& m : fresh) {
        ASSERT_EQ(ruvo_create(nullptr, &m), RUVO_OK);
        EXPECT_NE(m, old);
    }
    // Runs while the eight new modules are alive. Had either call with the old handle hit one of
    // them, the status would differ here, or that module's own destroy below would fail.
    EXPECT_EQ(ruvo_frame(old, 1.0 / 60), RUVO_INVALID_HANDLE);
    EXPECT_EQ(ruvo_destroy(old), RUVO_INVALID_HANDLE) << "a second destroy";
    for (ruvo_module* m : fresh) EXPECT_EQ(ruvo_destroy(m), RUVO_OK);
}

// Puts two modules in different states: one has loaded the game and the other is still at
// start-up. The same call to SurfManager therefore finds its object in one and not in the other.
TEST(CApiHandles, TwoModulesShareNothing) {
    CHost a, b;
    a.LoadGame("KANGAROO_SURFING");
    b.Frames(1);
    EXPECT_EQ(b.Call("SurfManager", "initGame"), RUVO_NO_SUCH_OBJECT);
    EXPECT_EQ(a.Call("SurfManager", "initGame"), RUVO_OK);
    EXPECT_EQ(b.Call("ScenesManager", "LoadGame", "nope"), RUVO_CALL_FAILED);
    // Read after the other module's call has failed. A shared error text would show that failure
    // here.
    EXPECT_EQ(a.Error(), "") << "each module keeps its own error text";
    EXPECT_THAT(a.messages(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_SURFING", "GameInitialized"));
    EXPECT_THAT(b.messages(), ElementsAre("UnityLoaded"));
}

// ---- Null pointers ------------------------------------------------------------------------

TEST(CApiNulls, NullPointersWhereOnesAreNeededAreRefused) {
    // The first frame brings IntroManager into being and sends the single UnityLoaded that the
    // message check below counts on.
    CHost host;
    host.Frames(1);
    EXPECT_EQ(host.Call(nullptr, "UnityLoaded"), RUVO_INVALID_ARGUMENT);
    EXPECT_THAT(host.Error(), HasSubstr("object name is NULL"));
    EXPECT_EQ(host.Call("IntroManager", nullptr), RUVO_INVALID_ARGUMENT);
    EXPECT_THAT(host.Error(), HasSubstr("method name is NULL"));
    EXPECT_EQ(ruvo_last_error(host.module(), nullptr, nullptr), RUVO_INVALID_ARGUMENT);
    EXPECT_EQ(ruvo_get_draw_list(host.module(), nullptr), RUVO_INVALID_ARGUMENT);
    EXPECT_EQ(ruvo_get_keep_screen_awake(host.module(), nullptr), RUVO_INVALID_ARGUMENT);
    EXPECT_THAT(host.messages(), ElementsAre("UnityLoaded")) << "nothing reached the module";

    // Where NULL has a meaning, it is not an error.
    EXPECT_EQ(ruvo_click(host.module(), 1.0f, 1.0f, nullptr), RUVO_OK);
    // Starts at 99 so that the 0 must have been written. The refused calls above left an error
    // text, so a length of 0 also shows that the text does not outlive a later call that succeeds.
    size_t length = 99;
    const char* text = nullptr;
    EXPECT_EQ(ruvo_last_error(host.module(), &text, &length), RUVO_OK);
    EXPECT_EQ(length, 0u);
}

// ---- Texts --------------------------------------------------------------------------------

struct TextCase {
    const char* what;
    // Handed over through c_str(), so a case cannot hold a zero byte: the library would see the
    // text end there.
    std::string bytes;
};

// Includes the values on either side of the surrogate gap, ED 9F BF being U+D7FF and EE 80 80
// being U+E000. In the two-byte case the letters b and e are written as escapes because both are
// hex digits: typed plainly after \x9C they would be read as part of that escape.
const TextCase kWellFormed[] = {
    {"ASCII", "Hello"},
    {"two-byte letters", "\xC3\x9C\x62\x65r"},
    {"the euro sign", "\xE2\x82\xAC"},
    {"the last code point before the surrogates", "\xED\x9F\xBF"},
    {"the first code point after them", "\xEE\x80\x80"},
    {"a four-byte symbol", "\xF0\x9D\x84\x9E"},
    {"the last code point", "\xF4\x8F\xBF\xBF"},
    {"empty", ""},
};

// Several cases lie one step beyond a well-formed one: F4 8F BF BF is U+10FFFF and passes, F4 90
// 80 80 would be U+110000. An overlong form spends more bytes than its value needs, as C1 BF does
// for 0x7F, which fits in one. In the Latin-1 case E9 announces two more bytes but the NUL
// follows, so a decoder must stop there.
const TextCase kMalformed[] = {
    {"a lone continuation byte", "a\x80"},
    {"an overlong NUL", "\xC0\x80"},
    {"an overlong two-byte form", "\xC1\xBF"},
    {"an overlong three-byte form", "\xE0\x80\xAF"},
    {"an overlong four-byte form", "\xF0\x8F\xBF\xBF"},
    {"a high surrogate", "\xED\xA0\x80"},
    {"a low surrogate", "\xED\xBF\xBF"},
    {"past U+10FFFF", "\xF4\x90\x80\x80"},
    {"a lead byte that never starts a character", "\xF5\x80\x80\x80"},
    {"0xFF", "\xFF"},
    {"a sequence cut short at the end", "ok\xE2\x82"},
    {"a sequence cut short by ASCII", "\xE2\x82z"},
    {"a four-byte sequence missing its last byte", "\xF0\x9F\x98"},
    {"Latin-1 text", "caf\xE9"},
};

// The expected statuses are failures of the lookup or of LoadGame itself, not RUVO_NOT_UTF8. That
// is how the test knows a text passed the check and got as far as the module, in each of the three
// places.
TEST(CApiTexts, WellFormedUtf8ReachesTheModuleInEveryPlace) {
    CHost host;
    host.Frames(1);
    for (const TextCase& c : kWellFormed) {
        EXPECT_EQ(host.Call(c.bytes.c_str(), "UnityLoaded"), RUVO_NO_SUCH_OBJECT) << c.what;
        EXPECT_EQ(host.Call("IntroManager", c.bytes.c_str()), RUVO_NO_SUCH_METHOD) << c.what;
        EXPECT_EQ(host.Call("ScenesManager", "LoadGame", c.bytes.c_str()), RUVO_CALL_FAILED) << c.what;
        EXPECT_EQ(host.Error(), "Failed to get a valid sceneName") << c.what;
    }
}

// One bad text at a time goes into each place while the others stay good, so the error has to name
// the right one.
TEST(CApiTexts, MalformedUtf8IsRefusedBeforeItReachesTheModule) {
    CHost host;
    host.Frames(1);
    for (const TextCase& c : kMalformed) {
        EXPECT_EQ(host.Call(c.bytes.c_str(), "UnityLoaded"), RUVO_NOT_UTF8) << c.what;
        EXPECT_THAT(host.Error(), HasSubstr("object name is not valid UTF-8")) << c.what;
        EXPECT_EQ(host.Call("IntroManager", c.bytes.c_str()), RUVO_NOT_UTF8) << c.what;
        EXPECT_THAT(host.Error(), HasSubstr("method name")) << c.what;
        // IntroManager.UnityLoaded exists and would send its message again if it ran, which the
        // count after the loop would reveal.
        EXPECT_EQ(host.Call("IntroManager", "UnityLoaded", c.bytes.c_str()), RUVO_NOT_UTF8) << c.what;
        EXPECT_THAT(host.Error(), HasSubstr("argument")) << c.what;
    }
    EXPECT_THAT(host.messages(), ElementsAre("UnityLoaded")) << "UnityLoaded with a bad argument never ran";
}

// The limits are inclusive and leave out the NUL: a name of 256 bytes passes and one of 257 is
// refused. The expected error texts spell the limits out as numbers, so they must change together
// with the constants.
TEST(CApiTexts, TextsUpToTheirLimitPassAndLongerOnesAreRefused) {
    CHost host;
    host.Frames(1);
    const std::string longestName(RUVO_MAX_NAME_BYTES, 'n');
    const std::string longName(RUVO_MAX_NAME_BYTES + 1, 'n');
    const std::string longestArgument(RUVO_MAX_ARGUMENT_BYTES, 'a');
    const std::string longArgument(RUVO_MAX_ARGUMENT_BYTES + 1, 'a');

    // A lookup failure is the good outcome here, because it comes after the length check.
    EXPECT_EQ(host.Call(longestName.c_str(), "m"), RUVO_NO_SUCH_OBJECT);
    EXPECT_EQ(host.Call("IntroManager", longestName.c_str()), RUVO_NO_SUCH_METHOD);
    EXPECT_EQ(host.Call("ScenesManager", "LoadGame", longestArgument.c_str()), RUVO_CALL_FAILED);

    EXPECT_EQ(host.Call(longName.c_str(), "m"), RUVO_TOO_LONG);
    EXPECT_THAT(host.Error(), HasSubstr("object name is longer than 256 bytes"));
    EXPECT_EQ(host.Call("IntroManager", longName.c_str()), RUVO_TOO_LONG);
    EXPECT_EQ(host.Call("IntroManager", "UnityLoaded", longArgument.c_str()), RUVO_TOO_LONG);
    EXPECT_THAT(host.Error(), HasSubstr("argument is longer than 1048576 bytes"));
    EXPECT_THAT(host.messages(), ElementsAre("UnityLoaded"));
}

// A text without its NUL: the library looks no further than one byte past the limit, so a buffer
// of exactly that size is refused without being read beyond (AddressSanitizer would say so).
TEST(CApiTexts, ATextMissingItsNulIsNotReadPastTheLimit) {
    CHost host;
    host.Frames(1);
    // The size must stay exactly one past the limit. A longer buffer would hide a read that goes
    // too far, and a shorter one would make the library's permitted look at that last byte a read
    // out of bounds.
    const std::vector<char> name(RUVO_MAX_NAME_BYTES + 1, 'n');
    const std::vector<char> argument(RUVO_MAX_ARGUMENT_BYTES + 1, 'a');
    EXPECT_EQ(host.Call(name.data(), "m"), RUVO_TOO_LONG);
    EXPECT_EQ(host.Call("IntroManager", name.data()), RUVO_TOO_LONG);
    EXPECT_EQ(host.Call("IntroManager", "UnityLoaded", argument.data()), RUVO_TOO_LONG);
}

// ---- Numbers ------------------------------------------------------------------------------

TEST(CApiNumbers, BadFrameStepsAreRefusedAndNoFrameRuns) {
    const double inf = std::numeric_limits<double>::infinity();
    // Zero is missing because it is a valid step. The negative denormal is the smallest step below
    // zero, which a check with a tolerance would let through. NaN compares false with everything,
    // so a plain test for less than zero would miss it.
    const double steps[] = {-1.0, -1e-300, -std::numeric_limits<double>::denorm_min(), -inf, inf,
                            std::nan(""), -std::nan("")};
    CHost host;
    for (double step : steps) {
        EXPECT_EQ(ruvo_frame(host.module(), step), RUVO_INVALID_ARGUMENT) << step;
        EXPECT_THAT(host.Error(), HasSubstr("time step")) << step;
    }
    EXPECT_TRUE(host.messages().empty()) << "the first frame, which sends UnityLoaded, never ran";
    // IntroManager exists once a frame has run, so its absence confirms that none did.
    EXPECT_EQ(host.Call("IntroManager", "UnityLoadedAck"), RUVO_NO_SUCH_OBJECT);
}

TEST(CApiNumbers, BadScreenSizesAndClicksAreRefused) {
    // One past the largest side accepted, which is 32768 as the first accepted size below shows.
    const int32_t big = 32769;
    // Each side goes out of range on its own as well as together with the other, so a check of one
    // side alone would not pass.
    const std::pair<int32_t, int32_t> sizes[] = {
        {-1, 480}, {640, -1}, {big, 480}, {640, big}, {INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}};
    CHost host;
    for (const auto& [w, h] : sizes)
        EXPECT_EQ(ruvo_set_screen_size(host.module(), w, h), RUVO_INVALID_ARGUMENT) << w << " x " << h;
    EXPECT_EQ(ruvo_set_screen_size(host.module(), 32768, 0), RUVO_OK);
    EXPECT_EQ(ruvo_set_screen_size(host.module(), 0, 0), RUVO_OK);

    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> points[] = {{nan, 1.0f}, {1.0f, nan}, {inf, 1.0f}, {1.0f, -inf}};
    for (const auto& [x, y] : points) {
        int32_t pressed = 5;
        EXPECT_EQ(ruvo_click(host.module(), x, y, &pressed), RUVO_INVALID_ARGUMENT) << x << ", " << y;
        EXPECT_EQ(pressed, 0);
    }
    // Finite coordinates are accepted however large. No int32_t can hold 1e30, so converting it to
    // an integer before the hit test would be undefined.
    EXPECT_EQ(ruvo_click(host.module(), -1e30f, 1e30f, nullptr), RUVO_OK) << "far off the screen: a miss";
}

// ---- Calls from inside the callbacks ------------------------------------------------------

TEST(CApiReentry, ACallFromInsideTheBridgeIsQueuedAndRunsOnceTheFrameReturns) {
    CHost host;
    std::vector<ruvo_status> answers;
    host.log().onMessage = [&](std::string_view message) {
        if (message == "UnityLoaded") answers.push_back(host.Call("IntroManager", "UnityLoadedAck"));
    };
    host.Frames(1);
    // Left without an acknowledgement, the start-up scene announces itself again. Running on gives
    // it time to do so, and a lost queued call would then show as a second UnityLoaded.
    host.RunFor(2);
    EXPECT_THAT(answers, ElementsAre(RUVO_QUEUED));
    EXPECT_EQ(host.log().Count("UnityLoaded"), 1) << "the queued acknowledgement ran after the first frame";
}

// The warning about a queued call that failed is written as the outer call returns; a call the
// host makes from that line is a call from inside a callback like any other.
TEST(CApiReentry, ACallFromTheLogLineOfAFailedQueuedCallIsQueuedToo) {
    CHost host;
    host.Frames(1);
    std::vector<ruvo_status> answers;
    // Makes the handler act once, so that a single failing call is queued and a single warning is
    // expected.
    bool queued = false;
    host.log().onMessage = [&](std::string_view) {
        if (queued) return;
        queued = true;
        EXPECT_EQ(host.Call("ScenesManager", "LoadGame", "NOT_A_GAME"), RUVO_QUEUED);
    };
    host.log().onLine = [&](std::string_view line) {
        // The handler receives the module's other log lines too, so it answers just the warning
        // about this call.
        if (line.find("queued call ScenesManager.LoadGame") != std::string_view::npos)
            answers.push_back(host.Call("IntroManager", "UnityLoadedAck"));
    };
    EXPECT_EQ(host.Call("IntroManager", "UnityLoaded"), RUVO_OK);
    host.log().onLine = nullptr;
    host.log().onMessage = nullptr;
    EXPECT_THAT(answers, ElementsAre(RUVO_QUEUED));
    EXPECT_EQ(host.Error(), "") << "the outer call's outcome stands";

    // The acknowledgement runs with the next frame: the start-up scene stops announcing itself.
    host.RunFor(2);
    // One comes from the first frame and one from the explicit call above. A third would mean that
    // the acknowledgement was lost.
    EXPECT_EQ(host.log().Count("UnityLoaded"), 2);
}

// The statuses are collected inside the callback and compared once the outer call is back. Exactly
// three are expected, so the test also relies on one message per outer call.
TEST(CApiReentry, FramesClicksAndDestroyFromInsideACallbackAreBusyAndChangeNothing) {
    CHost host;
    std::vector<ruvo_status> answers;
    host.log().onMessage = [&](std::string_view) {
        answers.push_back(ruvo_frame(host.module(), 1.0 / 60));
        answers.push_back(ruvo_click(host.module(), 10.0f, 10.0f, nullptr));
        answers.push_back(ruvo_destroy(host.module()));
    };
    host.Frames(1);
    EXPECT_THAT(answers, ElementsAre(RUVO_BUSY, RUVO_BUSY, RUVO_BUSY));
    // A refusal on the module's own thread leaves its text even though the frame itself succeeds.
    // Refusals met by a second thread do not, as the thread test below checks.
    EXPECT_THAT(host.Error(), HasSubstr("inside one of the module's callbacks"));

    answers.clear();
    EXPECT_EQ(host.Call("IntroManager", "UnityLoaded"), RUVO_OK) << "from inside a call, too";
    EXPECT_THAT(answers, ElementsAre(RUVO_BUSY, RUVO_BUSY, RUVO_BUSY));
    host.log().onMessage = nullptr;

    // The module is whole and still alive.
    EXPECT_EQ(host.Call("IntroManager", "UnityLoadedAck"), RUVO_OK);
    EXPECT_EQ(host.Call("ScenesManager", "LoadGame", "KANGAROO_SURFING"), RUVO_OK);
    host.Frames(1);
    EXPECT_EQ(host.log().Count("GameLoaded_KANGAROO_SURFING"), 1);
}

TEST(CApiReentry, FromInsideACallbackTheOtherCallsWork) {
    CHost host;
    std::vector<ruvo_status> answers;
    CallbackLog later;
    host.log().onMessage = [&](std::string_view) {
        const ruvo_draw_list* list = nullptr;
        answers.push_back(ruvo_get_draw_list(host.module(), &list));
        answers.push_back(ruvo_set_screen_size(host.module(), 320, 200));
        const char* text = nullptr;
        answers.push_back(ruvo_last_error(host.module(), &text, nullptr));
        // Replaces the bridge while it is delivering a message. That message still counts for the
        // host's log and the next goes to `later`, so this handler runs once and `answers` stays
        // at four entries.
        answers.push_back(ruvo_set_bridge(host.module(), &CallbackLog::Message, &later));
    };
    host.Frames(1);
    EXPECT_THAT(answers, ElementsAre(RUVO_OK, RUVO_OK, RUVO_OK, RUVO_OK));
    EXPECT_THAT(host.messages(), ElementsAre("UnityLoaded"));
    EXPECT_EQ(host.Call("IntroManager", "UnityLoaded"), RUVO_OK);
    EXPECT_THAT(later.messages, ElementsAre("UnityLoaded")) << "the bridge swapped inside a send takes the next";
    const ruvo_draw_list* list = nullptr;
    host.Frames(1);
    ASSERT_EQ(ruvo_get_draw_list(host.module(), &list), RUVO_OK);
    EXPECT_EQ(list->width, 320);
}

// Being busy belongs to one module, not to the library: the module whose callback is running
// cannot be destroyed from there, but another one can.
TEST(CApiReentry, AModulesCallbackMayDestroyAnotherModule) {
    CHost host;
    ruvo_module* other = nullptr;
    ASSERT_EQ(ruvo_create(nullptr, &other), RUVO_OK);
    // Starts as a status the test does not accept, so a callback that never ran fails it.
    ruvo_status destroyed = RUVO_INTERNAL_ERROR;
    host.log().onMessage = [&](std::string_view) { destroyed = ruvo_destroy(other); };
    host.Frames(1);
    EXPECT_EQ(destroyed, RUVO_OK);
    EXPECT_EQ(ruvo_frame(other, 0.0), RUVO_INVALID_HANDLE);
}

// Each queued call sends a message that queues another, so emptying the queue until nothing is
// left would never end. With the calls made while it drains held over, three frames give 2 + 1 + 1
// = 4 messages, and the limit of 8 leaves room for the scene's own repeats.
TEST(CApiReentry, AHostAnsweringEveryMessageWithACallStillGetsItsFrameBack) {
    CHost host;
    int calls = 0;
    host.log().onMessage = [&](std::string_view) {
        ++calls;
        host.Call("IntroManager", "UnityLoaded");
    };
    host.Frames(3);
    host.log().onMessage = nullptr;
    EXPECT_EQ(calls, static_cast<int>(host.messages().size()));
    EXPECT_LE(host.messages().size(), 8u) << "each queued call waits for the end of the next frame";
}

// Each message answered with two calls doubles the queue every frame, without end unless it is
// bounded: past the bound the calls are refused where the host sees it, the frame runs no more
// than the bound of calls, and the module comes out of it whole.
TEST(CApiReentry, AHostAnsweringEveryMessageWithTwoCallsMeetsTheQueuesBound) {
    CHost host;
    int queued = 0, refused = 0;
    std::string refusal;
    host.log().onMessage = [&](std::string_view) {
        for (int i = 0; i < 2; ++i) {
            const ruvo_status s = host.Call("IntroManager", "UnityLoaded");
            queued += s == RUVO_QUEUED;
            // The count rises for RUVO_QUEUE_FULL alone, and the text is fetched at the first
            // refusal, before a later call can replace it.
            if (s == RUVO_QUEUE_FULL && refused++ == 0) refusal = host.Error();
        }
    };
    std::size_t lastFrame = 0;
    // The first frame's message queues 2 calls, which run as it returns and queue 4. After frame n
    // about 2 to the power n + 1 are waiting, so 1024 is reached after frame 9 and 14 frames go
    // well past the bound.
    for (int frame = 0; frame < 14; ++frame) {
        const std::size_t before = host.messages().size();
        host.Frames(1);
        // Overwritten every round, so it ends as the count for the last frame, when the queue has
        // long been at its bound. The + 1 in the check below allows for a message the frame sends
        // itself.
        lastFrame = host.messages().size() - before;
    }
    host.log().onMessage = nullptr;

    EXPECT_GT(refused, 0);
    EXPECT_THAT(refusal, HasSubstr("1024 calls are already waiting"));
    EXPECT_LE(lastFrame, RUVO_MAX_QUEUED_CALLS + 1) << "a frame runs at most the queue's worth of calls";
    int warnings = 0;
    for (const testing::LogLine& line : host.log().lines)
        warnings += line.level == RUVO_LOG_WARNING && line.text.find("calls refused") != std::string::npos;
    EXPECT_GE(warnings, 1);
    // The 14 is the number of frames run above and has to follow it.
    EXPECT_LE(warnings, 14) << "one line per frame, not one per refused call";

    host.Frames(1);  // what is still queued drains
    EXPECT_EQ(host.Call("IntroManager", "UnityLoadedAck"), RUVO_OK);
    EXPECT_EQ(host.Call("ScenesManager", "LoadGame", "KANGAROO_SURFING"), RUVO_OK);
    host.Frames(1);
    EXPECT_EQ(host.log().Count("GameLoaded_KANGAROO_SURFING"), 1);
}

// ---- Threads ------------------------------------------------------------------------------

// A thread holds the module inside its bridge callback while a second thread tries every entry
// point on it: each is refused as busy, the module is not destroyed under the first, and once
// the first has left, any thread may use it.
TEST(CApiThreads, ASecondThreadIsRefusedWhileOneIsInsideTheModule) {
    CHost host;
    std::latch inside(1), release(1);
    bool held = false;
    host.log().onMessage = [&](std::string_view) {
        // Later messages must return at once. Counting the `inside` latch down a second time would
        // take it below zero, which is undefined.
        if (std::exchange(held, true)) return;
        inside.count_down();
        release.wait();
    };
    std::thread first([&] { EXPECT_EQ(ruvo_frame(host.module(), CHost::kStep), RUVO_OK); });
    inside.wait();
    std::vector<std::pair<std::string, ruvo_status>> answers;
    // The statuses are stored here and checked after the join. An assertion that returned early
    // from this point would leave the first thread waiting for `release` and destroy a thread that
    // is still joinable, which ends the program.
    for (const EntryPoint& entry : EveryEntryPoint()) answers.emplace_back(entry.name, entry.call(host.module()));
    release.count_down();
    first.join();
    for (const auto& [name, status] : answers) EXPECT_EQ(status, RUVO_BUSY) << name;

    EXPECT_EQ(host.Error(), "") << "the refusals left the first thread's call its own outcome";
    EXPECT_EQ(host.Call("IntroManager", "UnityLoadedAck"), RUVO_OK) << "from this thread, now that it is free";
    EXPECT_EQ(host.Call("ScenesManager", "LoadGame", "KANGAROO_SURFING"), RUVO_OK);
    host.Frames(1);
    // Two refused entries would have shown here: ruvo_set_bridge with NULL would have cut off the
    // GameLoaded message, and the UnityLoaded call would have added a second one.
    EXPECT_THAT(host.messages(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_SURFING"));
}

TEST(CApiThreads, OfThreadsDestroyingOneModuleAtOnceExactlyOneDoesIt) {
    constexpr int kThreads = 4;
    for (int round = 0; round < 20; ++round) {
        ruvo_module* module = nullptr;
        ASSERT_EQ(ruvo_create(nullptr, &module), RUVO_OK);
        ASSERT_EQ(ruvo_frame(module, 0.0), RUVO_OK);
        // Lets the threads go together once all four have arrived. Overlap still depends on
        // scheduling, hence the repeated rounds.
        std::latch start(kThreads);
        std::vector<ruvo_status> statuses(kThreads);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                // Each thread writes its own element of a vector that is already full size, so no
                // lock is needed.
                statuses[static_cast<std::size_t>(i)] = ruvo_destroy(module);
            });
        for (std::thread& t : threads) t.join();
        int destroyed = 0;
        for (ruvo_status s : statuses) {
            destroyed += s == RUVO_OK;
            // Which refusal a losing thread gets is a matter of timing, so both are accepted. The
            // sum below is what insists on a single success.
            EXPECT_TRUE(s == RUVO_OK || s == RUVO_BUSY || s == RUVO_INVALID_HANDLE) << ruvo_status_text(s);
        }
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(ruvo_frame(module, 0.0), RUVO_INVALID_HANDLE);
    }
}

TEST(CApiThreads, ModulesOnDifferentThreadsRunTheSameMatchAlike) {
    auto play = [](std::vector<std::string>& out) {
        CHost host;
        host.StartSurf(kShortSurf);
        host.RunFor(3);
        out = host.messages();
    };
    std::vector<std::string> results[4];
    std::vector<std::thread> threads;
    // std::thread copies its arguments, so the reference has to be wrapped for `play` to write
    // into the array.
    for (auto& result : results) threads.emplace_back(play, std::ref(result));
    for (std::thread& t : threads) t.join();
    // Without this check, four runs that sent nothing would count as alike.
    ASSERT_EQ(results[0].size(), 5u);
    for (const auto& result : results) EXPECT_EQ(result, results[0]);
}

}  // namespace
}  // namespace ruvo
