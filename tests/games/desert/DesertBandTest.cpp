// Desert's "TEMPO" and "ISOMETRY" bands played end to end as the host plays them: calls by object
// and method name, frames of a fixed step, a fixed seed. Ruvo's bounds in the band trainings
// are top 0 and bottom -3.4 (the sand at -4.4, plus 1), his x is -2.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "games/desert/DesertCollectable.h"
#include "match/CollectionStats.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "tests/games/desert/DesertHost.h"
#include "training/BandCollectable.h"
#include "training/TempoTrainingPathCreator.h"

namespace ruvo::testing {
namespace {

using ::testing::Pointwise;

// The band's top is 0, so a full rise covers 3.4 units. Over the four units of x that a one-second
// phase takes, that is 0.85 per unit.
constexpr float kBottom = -3.4f;
// With a set target of 20 (a force range of 40) the force that puts Ruvo's gliding body, 0.78
// below him at his band scale, on the band's top: he is at 0.78 of [-3.4, 3.575].
constexpr float kBodyOnTheTop = 24.0f;

// The tempo record and the sets go in as raw JSON, so a test can pass "{}" or "[]" to leave them
// empty. The doubled braces are fmt's escape for a literal brace. The difficulty is fixed at 3,
// and the series window expected further down depends on it.
std::string Config(std::string_view type, float duration, std::string_view tempo, std::string_view sets) {
    return fmt::format(R"({{"durationSec": {}, "difficulty": 3, "trainingType": "{}", "tempoTrainingConfig": {},
                          "setConfigs": {}}})",
                       duration, type, tempo, sets);
}

// One cycle lasts 1 + 2 + 1 + 1 = 5 s. The band runs 4 units of x for each second, so the phases
// are 4, 8, 4 and 4 units long and a cycle is 20.
constexpr std::string_view kTempo1211 = R"({"concentric": 1, "hold": 2, "eccentric": 1, "pause": 1})";
// With two sets, the end of the first sends "SetEnded_" and the match then waits, so tests can
// look at the band after a set is over.
constexpr std::string_view kTwoSets = R"([{"target": 20, "errorMargin": 0.12}, {"target": 20, "errorMargin": 0.12}])";

// The cast is to a reference, so statistics of another kind throw std::bad_cast and fail the test
// instead of yielding a null pointer.
int Collected(DesertHost& host) { return dynamic_cast<const CollectionStats&>(host.Stats().stats()).collectablesCollected(); }

TempoTrainingPathCreator& Band(DesertHost& host) { return *host.engine().FindObjectOfType<TempoTrainingPathCreator>(); }

// Keeps the centre points only. The height stored in each band point is dropped, because the
// expected lists give positions alone.
std::vector<Vec2> SplinePoints(const TempoTrainingPathCreator& band) {
    std::vector<Vec2> points;
    for (const BandPoint& p : band.spline().Points()) points.push_back(p.at);
    return points;
}

// Every band item placed while the host plays, by its x on the band.
class ItemLog {
public:
    // Safe to call every frame: emplace keeps the first entry for an x, so an item seen again adds
    // nothing, and one that has since been removed stays in the log. The key is the local
    // position, which does not change while the band scrolls.
    void Read(DesertHost& host) {
        for (const BandCollectable* item : host.engine().FindObjectsOfType<BandCollectable>())
            byX_.emplace(item->transform().LocalPosition().x, item->transform().LocalPosition().y);
    }
    // The map is sorted by x, so its first and last entries are the leftmost and rightmost items
    // seen.
    const std::map<float, float>& byX() const { return byX_; }

private:
    std::map<float, float> byX_;
};

// Pointwise hands over a pair of actual and expected point. Each axis may differ by less than
// 1e-4, which absorbs float rounding in the built spline.
MATCHER(NearPoint, "") { return std::fabs(std::get<0>(arg).x - std::get<1>(arg).x) < 1e-4f && std::fabs(std::get<0>(arg).y - std::get<1>(arg).y) < 1e-4f; }

TEST(DesertBand, TheTempoBandRisesHoldsFallsAndPausesWithItemsEveryUnit) {
    DesertHost host;
    ASSERT_TRUE(host.Start(Config("TEMPO", 30, kTempo1211, kTwoSets)).Ok());
    const TempoTrainingPathCreator& band = Band(host);
    // Starting at Ruvo's x of -2, the phases end at -2 + 4 = 2, 2 + 8 = 10, 10 + 4 = 14 and 14 + 4
    // = 18. Only one repetition is built at the start, hence five points.
    EXPECT_THAT(SplinePoints(band), Pointwise(NearPoint(), std::vector<Vec2>{{-2, kBottom}, {2, 0}, {10, 0}, {14, kBottom}, {18, kBottom}}));
    EXPECT_FLOAT_EQ(band.finalHeight(), 0.62f) << "the margin plus 0.5";
    // 30 s hold six whole cycles of 5 s.
    EXPECT_EQ(band.allReps(), 6);
    EXPECT_EQ(host.Ruvo().transform().LocalScale().x, 0.65f) << "Ruvo glides at 0.65 of his size";

    ItemLog items;
    host.Frames(1);
    items.Read(host);
    std::map<float, float> expected;
    // 3.4 / 4 = 0.85, so the concentric items lie at -3.4, -2.55, -1.7 and -0.85, and the item at
    // x 2 is already the first of the hold.
    const float rise = -kBottom / 4.0f;
    for (int k = 0; k < 4; ++k) expected[-2.0f + k] = kBottom + rise * k;  // concentric
    for (int x = 2; x <= 9; ++x) expected[x] = 0.0f;                       // hold
    for (int k = 0; k < 4; ++k) expected[10.0f + k] = -rise * k;           // eccentric
    for (int x = 14; x <= 17; ++x) expected[x] = kBottom;                  // pause
    // 4 + 8 + 4 + 4 = 20 items. The end point at x 18 has none, since it is where the next
    // repetition starts. The size is asserted first because at() below throws for an x that is not
    // in the log.
    ASSERT_EQ(items.byX().size(), expected.size());
    for (const auto& [x, y] : expected) EXPECT_NEAR(items.byX().at(x), y, 1e-4f) << "item at x " << x;
}

TEST(DesertBand, ALongSetsLastRepetitionRunsItsRemainderInWholePhases) {
    DesertHost host;
    ASSERT_TRUE(host.Start(Config("TEMPO", 52, kTempo1211, kTwoSets)).Ok());
    const TempoTrainingPathCreator& band = Band(host);
    // 52 / 5 = 10.4, so there are ten repetitions, and the last one takes over the 2 s left: it is
    // asked for 5 + 2 = 7 s.
    EXPECT_EQ(band.allReps(), 10);
    float lastX = 0.0f;
    // Repetitions are appended as the band scrolls, so the loop plays second by second until the
    // tenth, index 9, is there. The limit of 52 s stops it if that never happens, and lastX ends
    // up as the band's end after the latest append.
    for (int second = 0; second < 52 && band.lastRepIndex() < 9; ++second) {
        host.Push(1.0, 10.0f);
        lastX = band.spline().Points().back().at.x;
    }
    ASSERT_EQ(band.lastRepIndex(), 9);
    // Nine cycles of 5 s and one of 7 s asked: concentric, hold, eccentric, pause, concentric,
    // hold — 8 s, 32 units, ending at the top.
    EXPECT_FLOAT_EQ(lastX, -2.0f + 4.0f * (9 * 5 + 8));
    // The last phase to fit is a hold, so the band ends high and not at the pause level.
    EXPECT_FLOAT_EQ(band.spline().Points().back().at.y, 0.0f);
    // Twenty more seconds would leave room for several cycles. The end of the spline must not move
    // in that time.
    host.Push(20.0, 10.0f);
    EXPECT_EQ(band.lastRepIndex(), 9) << "nothing after the last one";
    EXPECT_FLOAT_EQ(band.spline().Points().back().at.x, lastX);
}

TEST(DesertBand, TheIsometryBandIsStraightAtTheTopWithItemsFromPastRuvoToItsEnd) {
    DesertHost host;
    ASSERT_TRUE(host.Start(Config("ISOMETRY", 30, "{}", kTwoSets)).Ok());
    const TempoTrainingPathCreator& band = Band(host);
    // A straight band needs two points only: 30 s at 4 units a second are 120 units, from -2 to
    // 118.
    EXPECT_THAT(SplinePoints(band), Pointwise(NearPoint(), std::vector<Vec2>{{-2, 0}, {118, 0}}));
    EXPECT_FALSE(band.started()) << "built whole: neither extended nor trimmed";
    host.Frames(1);
    // The obstacles keep off the band (its centre ± 0.62) and off one another.
    std::vector<std::pair<Vec2, Vec2>> boxes;
    // The obstacles are those children of the band that carry a box collider. Position and size
    // are both in the band's local frame, so they can be compared directly.
    for (const Transform* child : band.transform().Children())
        if (const auto* box = child->gameObject().GetComponent<BoxCollider2D>())
            boxes.push_back({Vec2{child->LocalPosition()}, box->Size()});
    // Without enough boxes the loops below would pass while checking next to nothing.
    ASSERT_GT(boxes.size(), 5u) << "rows placed from the start";
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto [at, size] = boxes[i];
        // The distance is measured from the band's centre line at y 0 to the nearer edge of the
        // box. A box 1 unit high, for example, must be centred more than 0.62 + 0.5 = 1.12 away.
        EXPECT_GT(std::fabs(at.y), 0.62f + size.y / 2.0f) << "an obstacle on the band at x " << at.x;
        // Comparing with earlier boxes only visits each pair once. Two boxes overlap when their
        // centres are closer than half their summed sizes on both axes, so sharing a column or a
        // row is allowed.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(std::fabs(at.x - boxes[j].first.x) < (size.x + boxes[j].second.x) / 2.0f &&
                         std::fabs(at.y - boxes[j].first.y) < (size.y + boxes[j].second.y) / 2.0f)
                << "two obstacles overlap at x " << at.x;
    }
    ItemLog items;
    // The items are read after each single frame because passed ones are removed and later ones
    // are placed only as they come near. 35 s is longer than the 30 s set, so the far end gets its
    // items too.
    for (int i = 0; i < DesertHost::FramesIn(35.0); ++i) {
        host.Push(DesertHost::kStep, 10.0f);
        items.Read(host);
    }
    // One item for each whole x from -1 to 117 makes 119. Neither end point of the band, -2 or
    // 118, carries one.
    ASSERT_EQ(items.byX().size(), 119u);
    EXPECT_EQ(items.byX().begin()->first, -1.0f);
    EXPECT_EQ(items.byX().rbegin()->first, 117.0f);
    for (const auto& [x, y] : items.byX()) EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 0) << "two sets: the first ended and waits";
    EXPECT_EQ(host.CountStartingWith("SetEnded_"), 1);
}

TEST(DesertBand, ItemsOnTheBandCountAlsoAfterTheSetEndAndTheSecondSetHasTheShortWindow) {
    DesertHost host;
    // A cycle is never cut: the 6 s hold at the top runs 2 s past the set's end.
    ASSERT_TRUE(host.Start(Config("TEMPO", 4, R"({"hold": 6})", kTwoSets)).Ok());
    // The window shrinks evenly from 3 s at difficulty 1 to 0.4 s at 10. Difficulty 3 is two of
    // those nine steps down: 3 - 2.6 * 2 / 9, about 2.42 s.
    EXPECT_FLOAT_EQ(host.Stats().collectionSeriTimeSeconds(), 3.0f - (3.0f - 0.4f) * 2.0f / 9.0f)
        << "set 1 keeps the difficulty's series window";
    host.Push(4.0, kBodyOnTheTop);
    ASSERT_EQ(host.CountStartingWith("SetEnded_"), 1);
    const nlohmann::json first = host.Report("SetEnded_");
    EXPECT_GT(first["collectablesCollected"], 5);
    // Taken after the set's report, so whatever is added from here on was collected with the set
    // already over.
    const int afterEnd = Collected(host);
    host.Push(1.0, kBodyOnTheTop);
    EXPECT_GT(Collected(host), afterEnd) << "the band scrolls on and still counts";

    // The second set starts from a fresh band: its first point is back at Ruvo's x and the
    // repetition index is back at 0, whatever the first set had scrolled.
    host.Call(host.Manager(), "startNextSet");
    EXPECT_FLOAT_EQ(host.Stats().collectionSeriTimeSeconds(), 0.5f);
    EXPECT_EQ(Band(host).spline().Points().front().at.x, -2.0f) << "rebuilt for the set";
    EXPECT_EQ(Band(host).lastRepIndex(), 0);
    // Slightly more than the 4 s set, so its end falls inside the push. It is the last set, so the
    // match ends with it.
    host.Push(4.1, kBodyOnTheTop);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1);
}

TEST(DesertBand, TheOnTargetFlagsColourTheBandAndTheRatePassesThrough) {
    DesertHost host;
    ASSERT_TRUE(host.Start(Config("TEMPO", 10, kTempo1211, kTwoSets)).Ok());
    const LineRenderer& line = *Band(host).gameObject().GetComponent<LineRenderer>();
    // False and true take turns, so each expected colour differs from the one before it and a call
    // that did nothing would be caught. The isometry calls must colour the band in a tempo match
    // as well.
    const struct {
        const char* call;
        Color colour;
    } cases[] = {{"setTempoIsOnTargetFalse", {1, 0, 1, 1}}, {"setTempoIsOnTargetTrue", {1, 1, 1, 1}},
                 {"setIsometryIsOnTargetFalse", {1, 0, 1, 1}}, {"setIsometryIsOnTargetTrue", {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        host.Call(host.Manager(), c.call);
        EXPECT_EQ(line.color, c.colour) << c.call;
    }
    host.Call(host.Manager(), "setTempoSuccessRate", "0.73");
    host.Push(10.0, 20.0f);
    // The rate comes back as the 0.73 that was sent: it is not scaled to a percentage, despite the
    // member's name.
    EXPECT_FLOAT_EQ(host.Report("SetEnded_")["TempoSuccessPercent"], 0.73f);
}

// A long band costs the same in its second half minute as in its first: passed objects go, and only
// what is near the view is placed and drawn.
TEST(DesertBand, ALongBandKeepsItsLiveObjectsAndItsDrawnLineBounded) {
    for (const std::string_view type : {"TEMPO", "ISOMETRY"}) {
        SCOPED_TRACE(type);
        DesertHost host;
        ASSERT_TRUE(host.Start(Config(type, 3600, kTempo1211, kTwoSets)).Ok());
        const TempoTrainingPathCreator& band = Band(host);
        const LineRenderer& line = *band.gameObject().GetComponent<LineRenderer>();
        // One peak of live objects for each of two consecutive half minutes, and one peak of drawn
        // points over both.
        std::size_t most[2] = {0, 0}, mostDrawn = 0;
        for (std::size_t& spanMost : most)
            for (int i = 0; i < DesertHost::FramesIn(30.0); ++i) {
                host.Push(DesertHost::kStep, 10.0f);
                spanMost = std::max(spanMost, band.liveObjects());
                mostDrawn = std::max(mostDrawn, static_cast<std::size_t>(line.positionCount()));
            }
        // A lower limit, so that the comparison below is not met by a band that places nothing.
        EXPECT_GT(most[0], 20u);
        // A quarter of slack allows for the varying number of objects in view: a first peak of 40
        // permits up to 50 in the second half minute.
        EXPECT_LE(most[1], most[0] + most[0] / 4) << "no growth with the set's length";
        EXPECT_LT(mostDrawn, 200u);
    }
}

// What the host may send that the band cannot be built from.
TEST(DesertBand, ABandThatCannotBeBuiltIsLoggedAndTheSetRunsByItsDuration) {
    const struct {
        const char* what;
        std::string config;
        const char* logged;
        std::size_t points;
        float top;
    } cases[] = {
        {"no tempo record: every phase 0", Config("TEMPO", 3, "{}", kTwoSets), "builds no band", 0, 0.0f},
        {"a negative cycle", Config("TEMPO", 3, R"({"concentric": -1, "hold": -2})", kTwoSets), "builds no band", 0, 0.0f},
        {"a duration of ages", Config("TEMPO", 1e30f, kTempo1211, kTwoSets), "", 5, 0.0f},
        {"no set entry (tempo)", Config("TEMPO", 3, kTempo1211, "[]"), "no set entry", 5, 0.0f},
        {"no set entry (isometry)", Config("ISOMETRY", 3, "{}", "[]"), "no set entry", 2, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesertHost host;
        std::vector<std::string> logged;
        // The sink is set before the match starts, because the messages looked for come while the
        // band is being set up. Each line is copied into a string, as the view may not outlive the
        // call.
        host.engine().log().SetSink([&logged](LogLevel, std::string_view line) { logged.emplace_back(line); });
        ASSERT_TRUE(host.Start(c.config).Ok());
        const TempoTrainingPathCreator& band = Band(host);
        // Even the enormous duration gives five points, the same single repetition as a short set,
        // since a tempo band is not built whole at the start.
        EXPECT_EQ(band.spline().Count(), c.points);
        for (const BandPoint& p : band.spline().Points()) {
            // Zero-length phases and huge durations could lead to infinite or undefined
            // coordinates, so each coordinate and height is checked.
            EXPECT_TRUE(std::isfinite(p.at.x) && std::isfinite(p.at.y) && std::isfinite(p.height));
            EXPECT_LE(p.at.y, c.top);
        }
        if (*c.logged) {
            EXPECT_TRUE(std::ranges::any_of(logged, [&](const std::string& l) { return l.find(c.logged) != std::string::npos; }));
        }
        if (std::string(c.what).starts_with("no set entry")) {
            // Without a set entry the margin counts as 0, which leaves only the fixed 0.5.
            EXPECT_FLOAT_EQ(band.finalHeight(), 0.5f);
        }
        if (c.points == 0) {
            host.Push(3.0, 10.0f);
            // Either message is accepted, because with two sets configured the first end is
            // reported as a set's end.
            EXPECT_EQ(host.CountStartingWith("SetEnded_") + host.CountStartingWith("GameEnded_"), 1) << "by its duration";
        } else {
            host.Push(2.0, 10.0f);
            EXPECT_GT(band.liveObjects(), 0u);
        }
    }
}

TEST(DesertBand, AnIsometrySetUpAfterATempoMatchStopsTheTempoBand) {
    DesertHost host;
    ASSERT_TRUE(host.Start(Config("TEMPO", 30, kTempo1211, kTwoSets)).Ok());
    host.Push(1.0, 10.0f);
    ASSERT_TRUE(host.Start(Config("ISOMETRY", 30, "{}", kTwoSets)).Ok());
    const TempoTrainingPathCreator& band = Band(host);
    EXPECT_FALSE(band.started());
    // Ten seconds are two full cycles of the earlier tempo match, enough for a repetition to be
    // appended if that band were still running.
    host.Push(10.0, 10.0f);
    EXPECT_EQ(band.spline().Count(), 2u) << "no tempo repetition appended to the isometry band";
}

// The autopilot follows the band as a user would and judges as a host would: its rate is the
// share of the set it spent on the band, which the statistics keep as sent.
TEST(DesertBand, TheAutopilotFollowsEachBandAndReportsItsFlagsAndRate) {
    for (const std::string_view type : {"TEMPO", "ISOMETRY"}) {
        SCOPED_TRACE(type);
        DesertHost host(11u);
        ASSERT_TRUE(host.Start(Config(type, 20, kTempo1211, R"([{"target": 20, "errorMargin": 0.12}])")).Ok());
        // One second longer than the only set, so the match has ended and its report can be read.
        host.Autopilot(21.0, true);
        const nlohmann::json stats = host.Report();
        ASSERT_FALSE(stats.is_null());
        EXPECT_GT(stats["TempoSuccessPercent"], 80.0f);
        EXPECT_LE(stats["TempoSuccessPercent"], 100.0f);
        // The rate above is what the autopilot sent about itself. This share is counted by the
        // game from the items and so checks the flight independently.
        EXPECT_GT(stats["collectablesCollected"], 0.8 * static_cast<double>(stats["collectablesAbleToCollect"]));
    }
}

TEST(DesertBand, AMatchOfAnotherTypeStopsWhatTheLastOneLeftRunning) {
    DesertHost host;
    ASSERT_TRUE(host.Start(Config("TEMPO", 30, kTempo1211, kTwoSets)).Ok());
    // The reference is taken while the band is active and kept, so the same object can be asked
    // about after the match type has changed.
    const GameObject& band = Band(host).gameObject();
    host.Push(2.0, 10.0f);
    ASSERT_TRUE(host.Start(Config("PLAIN", 30, "{}", kTwoSets)).Ok());
    host.Push(2.0, 10.0f);
    EXPECT_FALSE(band.ActiveInHierarchy()) << "no band in the plain type";
    EXPECT_TRUE(host.engine().FindObjectsOfType<BandCollectable>().empty());
    // Shows that the plain match really runs, so the absence of band items is not just an empty
    // scene.
    EXPECT_FALSE(host.engine().FindObjectsOfType<DesertCollectable>().empty());

    ASSERT_TRUE(host.Start(Config("ISOMETRY", 30, "{}", kTwoSets)).Ok());
    host.Push(1.0, 10.0f);
    EXPECT_TRUE(host.engine().FindObjectsOfType<DesertCollectable>().empty()) << "no plain items on the band";
    EXPECT_EQ(host.Ruvo().transform().LocalScale().x, 0.65f);
}

}  // namespace
}  // namespace ruvo::testing
