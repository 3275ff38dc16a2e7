// Memory running out inside the library: whichever allocation fails, every entry point returns
// a status (RUVO_OUT_OF_MEMORY, or the call's own failure) instead of letting std::bad_alloc
// cross the C boundary, and the module stays usable.
//
// The test binary replaces the global allocation functions, which libruvo.so resolves to as
// well; one of them can be armed to fail after a number of allocations. The counter is the one
// global of these tests: the allocation functions cannot reach anything else.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <string_view>
#include <vector>

#include "tests/embed/CHost.h"

namespace {

// Allocations left before one fails (negative: none fails), and whether one has failed.
std::atomic<long> gAllocationsBeforeFailure{-1};
std::atomic<bool> gFailed{false};

bool FailsNow() {
    if (gAllocationsBeforeFailure.load() < 0 || gAllocationsBeforeFailure.fetch_sub(1) != 0) return false;
    gFailed = true;
    return true;
}

void* Allocate(std::size_t size) {
    if (FailsNow()) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (FailsNow()) throw std::bad_alloc();
    const auto a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

/// Arms the failure of the allocation after `allocations` more, for the length of a scope.
class FailingAllocation {
public:
    explicit FailingAllocation(long allocations) {
        gFailed = false;
        gAllocationsBeforeFailure = allocations;
    }
    ~FailingAllocation() { Disarm(); }
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
    /// True when the armed failure happened.
    static bool Happened() { return gFailed.load(); }
    static void Disarm() { gAllocationsBeforeFailure = -1; }
};

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace ruvo {
namespace {

using testing::CHost;

// The number of allocations a step makes is not known in advance: fail the first, then the
// second, and so on, until the step runs through without reaching the failure. `step(n)` arms
// the failure (a FailingAllocation of n) where the part under test begins.
template <class Step>
void FailEachAllocationOf(const char* what, Step&& step) {
    for (long n = 0;; ++n) {
        ASSERT_LT(n, 100000) << what << " never finished";
        step(n);
        if (!FailingAllocation::Happened()) return;
    }
}

TEST(CApiOutOfMemory, CreatingAModuleFailsCleanlyAtEveryAllocation) {
    FailEachAllocationOf("ruvo_create", [](long n) {
        ruvo_module* module = nullptr;
        ruvo_status status = RUVO_INTERNAL_ERROR;
        {
            const FailingAllocation failing(n);
            status = ruvo_create(nullptr, &module);
        }
        if (status == RUVO_OK) {
            EXPECT_NE(module, nullptr);
            EXPECT_EQ(ruvo_frame(module, 1.0 / 60), RUVO_OK);
            EXPECT_EQ(ruvo_destroy(module), RUVO_OK);
        } else {
            EXPECT_TRUE(FailingAllocation::Happened());
            EXPECT_EQ(status, RUVO_OUT_OF_MEMORY);
            EXPECT_EQ(module, nullptr);
        }
    });
}

TEST(CApiOutOfMemory, ACallFailsWithAStatusAndTheModuleGoesOn) {
    CHost host;
    host.Frames(1);
    FailEachAllocationOf("ruvo_call", [&](long n) {
        const FailingAllocation failing(n);
        const ruvo_status status = host.Call("ScenesManager", "LoadGame", "NOT_A_GAME");
        EXPECT_TRUE(status == RUVO_CALL_FAILED || status == RUVO_OUT_OF_MEMORY) << ruvo_status_text(status);
    });
    EXPECT_EQ(host.Call("IntroManager", "UnityLoadedAck"), RUVO_OK);
    EXPECT_EQ(host.Call("ScenesManager", "LoadGame", "KANGAROO_SURFING"), RUVO_OK);
    host.Frames(1);
    EXPECT_EQ(host.log().Count("GameLoaded_KANGAROO_SURFING"), 1);
}

// The calls a host queued from inside the bridge run as the outer call returns; memory running
// out while they run or while their failure is logged must still end in a status.
TEST(CApiOutOfMemory, ACallWhoseQueuedCallsRunOutOfMemoryEndsInAStatus) {
    CHost host;
    host.Frames(1);
    host.log().onMessage = [&](std::string_view) { host.Call("ScenesManager", "LoadGame", "NOT_A_GAME"); };
    FailEachAllocationOf("ruvo_call and its queued call", [&](long n) {
        const FailingAllocation failing(n);
        const ruvo_status status = host.Call("IntroManager", "UnityLoaded");
        EXPECT_TRUE(status == RUVO_OK || status == RUVO_CALL_FAILED || status == RUVO_OUT_OF_MEMORY)
            << ruvo_status_text(status);
    });
    host.log().onMessage = nullptr;
    EXPECT_EQ(host.Call("IntroManager", "UnityLoadedAck"), RUVO_OK);
}

// A queued call that memory ran out in is dropped with a line; a call the host makes from that
// line is made from inside a callback, and is queued like one from the warning of a failed call.
TEST(CApiOutOfMemory, ACallFromTheLineOfADroppedQueuedCallIsQueuedToo) {
    CHost host;
    host.Frames(1);
    std::vector<ruvo_status> answers;
    host.log().onMessage = [&](std::string_view) { host.Call("ScenesManager", "LoadGame", "NOT_A_GAME"); };
    host.log().onLine = [&](std::string_view line) {
        if (line.find("dropped") != std::string_view::npos) answers.push_back(host.Call("IntroManager", "UnityLoaded"));
    };
    FailEachAllocationOf("ruvo_call and its queued call", [&](long n) {
        const FailingAllocation failing(n);
        host.Call("IntroManager", "UnityLoaded");
    });
    host.log().onLine = nullptr;
    host.log().onMessage = nullptr;
    ASSERT_FALSE(answers.empty()) << "no queued call was dropped";
    for (const ruvo_status answer : answers) EXPECT_EQ(answer, RUVO_QUEUED) << ruvo_status_text(answer);
}

TEST(CApiOutOfMemory, TheFirstDrawListFailsWithAStatusAndTheNextRequestGetsIt) {
    FailEachAllocationOf("ruvo_get_draw_list", [](long n) {
        CHost host;
        host.StartSurf(testing::kShortSurf);
        host.Frames(1);
        const ruvo_draw_list* list = nullptr;
        ruvo_status status = RUVO_INTERNAL_ERROR;
        {
            const FailingAllocation failing(n);
            status = ruvo_get_draw_list(host.module(), &list);
        }
        EXPECT_TRUE(status == RUVO_OK || status == RUVO_OUT_OF_MEMORY) << ruvo_status_text(status);
        ASSERT_EQ(ruvo_get_draw_list(host.module(), &list), RUVO_OK);
        EXPECT_GT(list->item_count, 0u);
    });
}

}  // namespace
}  // namespace ruvo
