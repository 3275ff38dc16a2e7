// DesertScene: builds the Desert scene (see DesertScene.cpp).
#pragma once

namespace ruvo {

class Engine;

void BuildDesertScene(Engine& engine);

}  // namespace ruvo
