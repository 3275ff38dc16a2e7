// Judging two face-up cards: a pair shines and vanishes, a wrong pair shakes and turns back,
// and the cursor's gauge follows what the cards report.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/games/memory/MemoryWorld.h"

namespace ruvo {
namespace {

using testing::Cursor;
using testing::MemoryWorld;

/// A dealt grid whose info lines are kept.
struct JudgeFixture {
    MemoryWorld w;
    std::vector<std::string> infos;

    explicit JudgeFixture(float difficulty = 0.0f) {
        w.engine.log().SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Info) infos.emplace_back(line);
        });
        w.Deal(difficulty);
        w.Frames(1);
        w.listener.Take();
    }
    int MatchLines() const { return static_cast<int>(std::count(infos.begin(), infos.end(), "ITS A MATCH!")); }
};

/// Runs frames until the cursor's trigger touches `card` (or fails after a few).
void EnterWith(MemoryWorld& w, Cursor& cursor, MemoryCard& card) {
    cursor.MoveTo(card.transform().Position());
    for (int i = 0; i < 5 && !card.isHovered(); ++i) w.Frames(1);
    ASSERT_TRUE(card.isHovered());
}

TEST(MemoryJudge, APairIsLoggedShinesLosesItsTriggerAndVanishesOnePointFiveSecondsLater) {
    JudgeFixture f;
    auto [a, b] = f.w.APair();
    a->ToggleCardFlip(true);
    EXPECT_EQ(f.w.handler.openCardA(), a);
    EXPECT_EQ(f.w.handler.openCardB(), nullptr);
    b->ToggleCardFlip(true);

    EXPECT_EQ(f.MatchLines(), 1);
    EXPECT_EQ(f.w.listener.Take(), std::vector<std::string>{"Collected"});
    EXPECT_EQ(f.w.handler.openCardA(), nullptr);
    EXPECT_EQ(f.w.handler.openCardB(), nullptr);
    EXPECT_EQ(f.w.handler.cardMatchesRemaining(), 1);
    for (MemoryCard* card : {a, b}) {
        EXPECT_TRUE(card->IsFlipped());
        EXPECT_FALSE(card->triggerBox->Enabled());
        EXPECT_FALSE(card->hoveringStarted());
        EXPECT_TRUE(card->shineFx->isPlaying());
    }

    f.w.Frames(84);  // 1.4 s
    EXPECT_FALSE(a->animator->IsInState("Vanish"));
    f.w.Frames(9);  // 1.55 s
    EXPECT_TRUE(a->animator->IsInState("Vanish"));
    EXPECT_TRUE(b->animator->IsInState("Vanish"));

    // The last pair finishes the deal, right after its own report.
    const auto byName = f.w.ByName();
    for (const auto& [name, cards] : byName)
        if (cards[0] != a && cards[0] != b && cards[1] != a && cards[1] != b)
            for (MemoryCard* card : cards) card->ToggleCardFlip(true);
    EXPECT_EQ(f.w.listener.Take(), (std::vector<std::string>{"Collected", "Finished"}));
    EXPECT_EQ(f.w.handler.cardMatchesRemaining(), 0);
    EXPECT_EQ(f.MatchLines(), 2);
}

TEST(MemoryJudge, AWrongPairShakesAndTurnsBackAfterOneSecond) {
    JudgeFixture f;
    MemoryCard* a = f.w.Cards()[0];
    MemoryCard* c = f.w.OfAnotherFace(*a);
    f.w.listener.ListenToCard(*a);
    f.w.listener.ListenToCard(*c);
    a->ToggleCardFlip(true);
    c->ToggleCardFlip(true);
    // The dealer subscribed at the deal, before the listener, so it judges before the listener
    // hears the second flip.
    EXPECT_EQ(f.w.listener.Take(), (std::vector<std::string>{"Flipped up", "NotMatched", "Flipped up"}));
    EXPECT_EQ(f.MatchLines(), 0);
    EXPECT_EQ(f.w.handler.cardMatchesRemaining(), 2);
    EXPECT_EQ(f.w.handler.openCardA(), nullptr);

    f.w.Frames(1);
    for (MemoryCard* card : {a, c}) {
        EXPECT_TRUE(card->animator->IsInState("Shake"));
        EXPECT_FALSE(card->hoveringStarted());
        EXPECT_TRUE(card->triggerBox->Enabled());
    }
    f.w.Frames(53);  // 0.9 s
    EXPECT_TRUE(a->IsFlipped());
    EXPECT_TRUE(c->IsFlipped());
    f.w.Frames(9);  // 1.05 s
    for (MemoryCard* card : {a, c}) {
        EXPECT_FALSE(card->IsFlipped());
        EXPECT_TRUE(card->backRenderer->Enabled());
        EXPECT_TRUE(card->hoveringStarted());
        EXPECT_EQ(card->hoverDuration(), 0.0f);
        EXPECT_TRUE(card->animator->IsInState("Idle"));
    }
    // Turning back is no new card to judge.
    EXPECT_EQ(f.w.listener.Take(), (std::vector<std::string>{"Flipped down", "Flipped down"}));
    EXPECT_EQ(f.w.handler.openCardA(), nullptr);
}

TEST(MemoryJudge, ACursorRestingOnAWrongPairsCardOpensItAgainAFurtherOnePointSevenSecondsAfterItTurnsBack) {
    JudgeFixture f;
    Cursor cursor(f.w.engine, f.w.arena);
    f.w.engine.CreateObject("Relay").AddComponent<testing::GaugeRelay>().Connect(f.w.handler, *cursor.player);
    cursor.MoveTo(testing::kAway);
    f.w.Frames(2);
    MemoryCard* a = f.w.Cards()[0];
    MemoryCard* c = f.w.OfAnotherFace(*a);
    EnterWith(f.w, cursor, *a);
    for (int i = 0; i < 120 && !a->IsFlipped(); ++i) f.w.Frames(1);
    ASSERT_TRUE(a->IsFlipped());
    c->ToggleCardFlip(true);  // wrong pair, the cursor still on a

    f.w.Frames(63);  // 1.05 s: a lies face down under the cursor, counting again from 0
    ASSERT_FALSE(a->IsFlipped());
    EXPECT_TRUE(a->isHovered());
    EXPECT_LT(cursor.GaugeScale(), Cursor::kMinScale + 0.1f * (Cursor::kMaxScale - Cursor::kMinScale))
        << "the gauge starts again with the count";
    f.w.Frames(96);  // a further 1.6 s
    EXPECT_FALSE(a->IsFlipped());
    f.w.Frames(9);  // 1.75 s
    EXPECT_TRUE(a->IsFlipped());
    EXPECT_EQ(f.w.handler.openCardA(), a);
    EXPECT_FALSE(c->IsFlipped());
}

TEST(MemoryJudge, AThirdCardOpenedWhileAWrongPairShakesBecomesTheFirstOpenCard) {
    JudgeFixture f(10.0f);
    MemoryCard* a = f.w.Cards()[0];
    MemoryCard* c = f.w.OfAnotherFace(*a);
    MemoryCard* third = nullptr;
    for (MemoryCard* card : f.w.Cards())
        if (card != a && card != c) third = card;
    a->ToggleCardFlip(true);
    c->ToggleCardFlip(true);
    f.w.Frames(10);  // still shaking
    third->ToggleCardFlip(true);
    EXPECT_EQ(f.w.handler.openCardA(), third);
    EXPECT_EQ(f.w.handler.openCardB(), nullptr);

    // The same card raising face up again is not a second card, and face down is ignored.
    third->ToggleCardFlip(true);
    EXPECT_EQ(f.w.handler.openCardB(), nullptr);
    a->ToggleCardFlip(false);
    EXPECT_EQ(f.w.handler.openCardA(), third);
    EXPECT_EQ(f.w.handler.openCardB(), nullptr);
    EXPECT_EQ(f.w.listener.Take(), std::vector<std::string>{"NotMatched"});
}

/// Acts once from inside the dealer's pair-found report, as a game flow's handler might.
class PairFoundReaction : public Component {
public:
    std::function<void()> act;

    void Attach(MemoryItemsHandler& handler) {
        handler.OnPlayerCollected.Subscribe(this, &PairFoundReaction::Collected);
    }

private:
    void Collected() {
        if (auto once = std::exchange(act, nullptr)) once();
    }
};

TEST(MemoryJudge, OnlyTheLastPairOfTheDealFinishesItAndOnlyOnceWhateverThePairFoundReportDoes) {
    {
        // The deal is ended from the report of its first pair: it was never finished.
        JudgeFixture f;
        auto& reaction = f.w.engine.CreateObject("Reaction").AddComponent<PairFoundReaction>();
        reaction.Attach(f.w.handler);
        reaction.act = [&] { f.w.handler.ClearCards(); };
        auto [a, b] = f.w.APair();
        a->ToggleCardFlip(true);
        b->ToggleCardFlip(true);
        EXPECT_EQ(f.w.listener.Take(), std::vector<std::string>{"Collected"});
    }
    {
        // The last pair is opened from the report of the first: one finish, after the last
        // pair's own report.
        JudgeFixture f;
        auto& reaction = f.w.engine.CreateObject("Reaction").AddComponent<PairFoundReaction>();
        reaction.Attach(f.w.handler);
        auto [a, b] = f.w.APair();
        reaction.act = [&] {
            for (MemoryCard* card : f.w.Cards())
                if (card != a && card != b) card->ToggleCardFlip(true);
        };
        a->ToggleCardFlip(true);
        b->ToggleCardFlip(true);
        EXPECT_EQ(f.w.listener.Take(), (std::vector<std::string>{"Collected", "Collected", "Finished"}));
        EXPECT_EQ(f.w.handler.cardMatchesRemaining(), 0);
    }
}

const Art kSunTwin{"sun", {}};

TEST(MemoryJudge, TwoFacesWhosePicturesShareANamePair) {
    MemoryWorld w;
    // Two faces, told apart by colour and picture object, whose pictures carry one name.
    w.handler.allCards = {{Color{1.0f, 0.0f, 0.0f, 1.0f}, &testing::kFacePictures[0]},
                          {Color{0.0f, 0.0f, 1.0f, 1.0f}, &kSunTwin}};
    w.Deal(0.0f);
    MemoryCard* first = nullptr;
    MemoryCard* twin = nullptr;
    for (MemoryCard* card : w.Cards()) {
        if (card->icon() == &testing::kFacePictures[0] && !first) first = card;
        if (card->icon() == &kSunTwin && !twin) twin = card;
    }
    ASSERT_TRUE(first && twin);
    ASSERT_EQ(first->CardName(), "sun");
    first->ToggleCardFlip(true);
    twin->ToggleCardFlip(true);
    EXPECT_EQ(w.listener.Take(), std::vector<std::string>{"Collected"});
}

TEST(MemoryJudge, AMatchedCardUnderTheCursorGivesItAnExitSoTheGaugeEmpties) {
    JudgeFixture f;
    Cursor cursor(f.w.engine, f.w.arena);
    f.w.engine.CreateObject("Relay").AddComponent<testing::GaugeRelay>().Connect(f.w.handler, *cursor.player);
    cursor.MoveTo(testing::kAway);
    f.w.Frames(2);
    auto [a, b] = f.w.APair();
    EnterWith(f.w, cursor, *a);
    f.w.Frames(60);
    EXPECT_GT(cursor.GaugeScale(), Cursor::kMinScale);
    EXPECT_LT(cursor.GaugeScale(), Cursor::kMaxScale);
    for (int i = 0; i < 60 && !a->IsFlipped(); ++i) f.w.Frames(1);
    ASSERT_TRUE(a->IsFlipped());
    EXPECT_NEAR(cursor.GaugeScale(), Cursor::kMaxScale, 0.02f);  // full as the card opens
    f.w.Frames(2);
    EXPECT_EQ(cursor.GaugeScale(), Cursor::kMaxScale);
    f.w.listener.Take();

    b->ToggleCardFlip(true);
    for (int i = 0; i < 5 && a->isHovered(); ++i) f.w.Frames(1);
    EXPECT_FALSE(a->isHovered());
    EXPECT_EQ(f.w.listener.Take(), (std::vector<std::string>{"Collected", "Stopped"}));
    EXPECT_EQ(cursor.GaugeScale(), Cursor::kMinScale);
    f.w.Frames(60);  // the matched card never takes the cursor again
    EXPECT_FALSE(a->isHovered());
    EXPECT_TRUE(f.w.listener.Take().empty());
}

TEST(MemoryJudge, VerdictsEndWithTheCardsWhenTheDealIsCleared) {
    JudgeFixture f;
    auto [a, b] = f.w.APair();
    a->ToggleCardFlip(true);
    b->ToggleCardFlip(true);
    MemoryCard* c = f.w.OfAnotherFace(*a);
    MemoryCard* d = nullptr;
    for (MemoryCard* card : f.w.Cards())
        if (card != a && card != b && card != c) d = card;
    c->ToggleCardFlip(true);
    d->ToggleCardFlip(true);
    f.w.listener.Take();
    f.w.handler.ClearCards();
    f.w.Frames(120);  // past both delays: nothing fires on the destroyed cards
    EXPECT_TRUE(f.w.listener.Take().empty());
    EXPECT_TRUE(f.w.engine.FindObjectsOfType<MemoryCard>().empty());
}

}  // namespace
}  // namespace ruvo
