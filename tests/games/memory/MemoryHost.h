// Test support: a host that plays Memory end to end — the handshake, LoadGame, initGame and
// startGame through Module::Call, then a forces sample every fixed frame that steers the cursor
// to a place — and reads what the module sent back and where the cards lie.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryItemsHandler.h"
#include "games/memory/MemoryPlayerController.h"
#include "games/memory/MemoryStatsHandler.h"
#include "platform/GameObject.h"
#include "platform/ui/Pointer.h"
#include "tests/support/HostDriver.h"

namespace ruvo::testing {

class MemoryHost : public HostDriver {
public:
    explicit MemoryHost(std::uint32_t seed = 7u) : HostDriver(seed) {
        Frames(1);
        Call("IntroManager", "UnityLoadedAck");
        Call("ScenesManager", "LoadGame", "KANGAROO_MEMORY");
        Frames(1);
        Call("MemoryManager", "initGame");
    }

    CallResult Start(std::string_view configJson) { return Call("MemoryManager", "startGame", configJson); }

    /// The forces that put the cursor's target at `place` (arena frame) on plates: the module's
    /// mapping in reverse, each axis weighing 400.
    static std::string ForcesTo(Vec2 place) {
        const float c1 = -place.x / 10.0f, c2 = place.y / 5.5f;  // of the 20 × 11 arena
        const float lean = 0.5f * c2;                              // the plates' range of interest
        return fmt::format(R"({{"first": {}, "second": {}, "up": {}, "down": {}}})", 200.0f * (1.0f + c1),
                           200.0f * (1.0f - c1), 200.0f * (1.0f + lean), 200.0f * (1.0f - lean));
    }
    /// Frames for `seconds`, each after a sample steering the cursor to `place`.
    void Steer(Vec2 place, double seconds) {
        const std::string forces = ForcesTo(place);
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            Call("MemoryManager", "setPlatformForces", forces);
            Frames(1);
        }
    }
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

    ui::PressResult Press(ui::ButtonRole role) { return ui::PressButton(engine(), role); }

    /// The statistics of the first message that starts with `prefix` ("GameEnded_"); null if none.
    nlohmann::json Report(std::string_view prefix = "GameEnded_") const {
        for (const SentMessage& m : bridge().sent)
            if (m.text.starts_with(prefix)) return nlohmann::json::parse(m.text.substr(prefix.size()));
        return nullptr;
    }
    /// The game time of the first message that starts with `prefix`; -1 if none.
    double SentAt(std::string_view prefix) const {
        for (const SentMessage& m : bridge().sent)
            if (m.text.starts_with(prefix)) return m.at;
        return -1.0;
    }
    int CountStartingWith(std::string_view prefix) const {
        int n = 0;
        for (const SentMessage& m : bridge().sent) n += m.text.starts_with(prefix);
        return n;
    }
};

}  // namespace ruvo::testing
