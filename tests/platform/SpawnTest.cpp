// A template's copy that must carry a component: returned with it, or destroyed at once; and the
// list a spawner keeps of its copies.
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

    // The refused copy yields null at once, but it may still hang under the parent until a frame
    // has run. The children are therefore counted only after Frame, and the one left is the
    // "Whole" copy made above.
    EXPECT_EQ(InstantiateWith<Piece>(engine, without, &parent.transform()), nullptr);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(parent.transform().ChildCount(), 1u) << "the copy without its piece is gone";
}

TEST(SpawnedList, KeepsTheCopiesInTheOrderMadeAndDropsTheGoneAtTheNextAdd) {
    Engine engine;
    SpawnedList list;
    GameObject& first = engine.CreateObject("First");
    GameObject& second = engine.CreateObject("Second");
    list.Add(first);
    list.Add(second);
    engine.Destroy(first);
    engine.Frame(1.0 / 60);
    ASSERT_EQ(list.copies().size(), 2u);
    EXPECT_FALSE(list.copies()[0]) << "a gone copy reads as empty until the next add";

    GameObject& third = engine.CreateObject("Third");
    // Add drops the empty slot and appends the new copy: {empty, second} becomes {second, third},
    // so the size stays 2 while the contents shift down. By now `first` refers to a destroyed
    // object, so only `second` and `third` may be compared.
    list.Add(third);
    ASSERT_EQ(list.copies().size(), 2u);
    EXPECT_EQ(list.copies()[0].Get(), &second);
    EXPECT_EQ(list.copies()[1].Get(), &third);
}

}  // namespace
}  // namespace ruvo
