// ScubaScene: builds the Scuba scene — the reef, the diver, the sea items and enemies, the
// training pieces, the sounds, the match pieces, the screens and the entry object.
#pragma once

namespace ruvo {

class Engine;

void BuildScubaScene(Engine& engine);

}  // namespace ruvo
