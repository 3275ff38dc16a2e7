// A template's copy that must carry a component: returned with it, or destroyed at once.
#include "platform/Spawn.h"

#include <gtest/gtest.h>

#include "platform/Component.h"

namespace ruvo {
namespace {

class Piece : public Component {};

TEST(InstantiateWith, GivesTheCopysPieceOrDestroysACopyWithoutIt) {
    Engine engine;
    GameObject& parent = engine.CreateObject("Parent");
    const Template withPiece{"Whole", [](GameObject& root) { root.AddComponent<Piece>(); }};
    const Template without{"Bare", [](GameObject&) {}};

    Piece* piece = InstantiateWith<Piece>(engine, withPiece, &parent.transform());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->gameObject().Name(), "Whole");
    EXPECT_EQ(piece->transform().Parent(), &parent.transform());

    EXPECT_EQ(InstantiateWith<Piece>(engine, without, &parent.transform()), nullptr);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(parent.transform().ChildCount(), 1u) << "the copy without its piece is gone";
}

}  // namespace
}  // namespace ruvo
