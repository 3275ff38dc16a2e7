// The Memory autopilot: a player with a good memory at the platforms. Before a frame where its call
// could go, it reads the cards — where each lies, whether it is face up, and the face a face-up
// card shows (it remembers every face it has seen face up, and never looks under a face-down card)
// — picks the card to open and rests the cursor on it until it turns, through the module's own
// mapping in reverse (CursorForces: targetX = -c1 × W/2, targetY = c2 × H/2, c1 and c2 the two
// balances).
//
// The choice: the partner of the card waiting for its pair when that face has been seen, else
// an unseen card; with no card waiting, both cards of a face already seen, else an unseen card.
// So a wrong pair only comes when the second card had to be an unseen one.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "autopilot/Autopilot.h"
#include "platform/Math.h"

namespace ruvo {

/// A card as the autopilot sees it, in the frame the cursor moves in.
struct MemoryCardView {
    /// The card's instance id.
    int id = 0;
    /// Its centre.
    Vec2 at{0.0f};
    bool faceUp = false;
    /// Its trigger still takes the cursor: the card is not yet matched.
    bool inPlay = true;
    /// The face a face-up card shows; empty for a face-down one.
    std::string face;
};

/// What the autopilot remembers from one look at the cards to the next, and its choice.
class MemoryPlan {
public:
    /// Takes in this look (the faces shown, the cards turned since the last look; the faces of
    /// cards the look no longer holds are forgotten) and returns the
    /// id of the card to rest the cursor on — the nearest to `cursor` among equally good ones —
    /// or none when no card is left to open.
    std::optional<int> Next(std::span<const MemoryCardView> cards, Vec2 cursor);

    /// The face-up card waiting for its pair to be opened, if any.
    std::optional<int> waiting() const { return waiting_; }

private:
    std::map<int, std::string> seen_;
    // The cards face up at the last look, and this look's, kept between looks so that a look
    // allocates nothing.
    std::vector<int> faceUp_;
    std::vector<int> faceUpNow_;
    std::optional<int> waiting_;
};

/// The Memory autopilot: reads the cursor (the MemoryPlayerController, its arena and sensor
/// type) and the dealt MemoryCards, and sends setPlatformForces (CursorForces) for the card
/// MemoryPlan picks while the cursor takes input.
std::unique_ptr<Autopilot> MakeMemoryAutopilot();

}  // namespace ruvo
