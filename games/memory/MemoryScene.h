// The Memory scene: the felt table, the grid of cards the dealer lays over the arena, the cursor
// with its gauge, the screens and the sounds, with the designer's values. The host talks to
// "MemoryManager".
#pragma once

#include <vector>

#include "games/memory/MemoryCardInfo.h"

namespace ruvo {

class Engine;

/// The scene's face pool: twelve faces, each a picture of its own shape and colour on a face
/// colour of its own.
std::vector<MemoryCardInfo> MemoryFacePool();

/// Throws std::invalid_argument for a face pool the largest grid cannot be dealt from: fewer
/// faces than its pairs, a face without a picture, or two faces whose pictures share a name
/// (they would pair with each other).
void CheckMemoryFacePool(const std::vector<MemoryCardInfo>& faces);

/// Builds the scene into the engine's active scene (a SceneBuilder), with MemoryFacePool.
void BuildMemoryScene(Engine& engine);
/// Builds the scene with `faces` as its pool; refuses a pool CheckMemoryFacePool refuses, before
/// anything is built.
void BuildMemorySceneWith(Engine& engine, std::vector<MemoryCardInfo> faces);

}  // namespace ruvo
