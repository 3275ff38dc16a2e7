// Test support: a host that plays Memory end to end (see GameHost), steering the cursor to a
// place by the forces of every fixed frame, and reads where the cards lie.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "autopilot/PlatformForcesCall.h"
#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryItemsHandler.h"
#include "games/memory/MemoryPlayerController.h"
#include "games/memory/MemoryStatsHandler.h"
#include "platform/GameObject.h"
#include "tests/games/GameHost.h"

namespace ruvo::testing {

class MemoryHost : public GameHost {
public:
    explicit MemoryHost(std::uint32_t seed = 7u) : GameHost(kMemoryGame.gameType, seed) {}

    /// The forces that put the cursor's target at `place` (arena frame, within the 20 × 11 arena)
    /// on plates (range of interest 0.5): the module's mapping in reverse, each axis weighing
    /// 400, sent unrounded.
    static std::string ForcesTo(Vec2 place) {
        const PlatformForces f = CursorForces(place, {20.0f, 11.0f}, 0.5f);
        return fmt::format(R"({{"first": {}, "second": {}, "up": {}, "down": {}}})", f.first, f.second, f.up, f.down);
    }
    /// Frames for `seconds`, each after a sample steering the cursor to `place`.
    void Steer(Vec2 place, double seconds) { Drive(seconds, "setPlatformForces", ForcesTo(place)); }
    /// Steers the cursor onto `card` until it is on it (at most 2 s); whether it got there.
    bool Reach(const MemoryCard& card) {
        for (int i = 0; i < 120 && !card.isHovered(); ++i) Steer(At(card), kStep);
        return card.isHovered();
    }
    /// Rests the cursor on `card` until it has turned face up (at most 2 s after reaching it).
    bool Open(const MemoryCard& card) {
        if (!Reach(card)) return false;
        for (int i = 0; i < 120 && !card.IsFlipped(); ++i) Steer(At(card), kStep);
        return card.IsFlipped();
    }

    /// Where `card` lies in the arena's frame, which the cursor moves in.
    static Vec2 At(const MemoryCard& card) { return Vec2(card.transform().LocalPosition()); }

    MemoryItemsHandler& Dealer() { return *engine().FindObjectOfType<MemoryItemsHandler>(); }
    MemoryPlayerController& Cursor() { return *engine().FindObjectOfType<MemoryPlayerController>(); }
    MemoryStatsHandler& Stats() { return *engine().FindObjectOfType<MemoryStatsHandler>(); }
    /// The dealt cards still in play, in grid order.
    std::vector<MemoryCard*> Cards() {
        std::vector<MemoryCard*> cards;
        for (const Ref<MemoryCard>& card : Dealer().memoryCards())
            if (MemoryCard* c = card.Get(); c && c->IsAlive()) cards.push_back(c);
        return cards;
    }
    /// The dealt cards by face, read off the scene (as the test may, and a player may not).
    std::map<std::string, std::vector<MemoryCard*>> CardsByFace() {
        std::map<std::string, std::vector<MemoryCard*>> byFace;
        for (MemoryCard* card : Cards()) byFace[std::string(card->CardName())].push_back(card);
        return byFace;
    }
};

}  // namespace ruvo::testing
