// JungleCollectable: a fruit coming down the river. It tells when it reaches the collection
// depth (from then on Ruvo could have caught it) and when Ruvo touches it, which takes it away.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace ruvo {

class JungleCollectable : public Component {
public:
    float collectionZ = 0.0f;
    bool reachedCollectionZ = false;
    bool hitPlayer = false;

    Event<> OnPlayerCollected;
    Event<JungleCollectable&> OnCollectableReadyForCollection;

protected:
    void Update() override;
    void OnTriggerEnter(GameObject& other) override;
};

}  // namespace ruvo
