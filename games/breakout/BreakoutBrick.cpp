#include "games/breakout/BreakoutBrick.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void BreakoutBrick::OnCollisionEnter(GameObject& other) {
    // A doomed object hears no more contacts; the flag also covers one that arrives while the
    // handlers of OnSmashed run, before the Destroy below.
    if (smashed_ || !other.CompareTag(kBallTag)) return;
    smashed_ = true;
    OnSmashed.Raise(*this);
    engine().Destroy(gameObject());
}

}  // namespace ruvo
