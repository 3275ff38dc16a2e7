/*
 * Feeds the item's world x to the base class in place of the position it is given, so the
 * scrolling parent decides readiness and exit.
 */
#include "training/BandCollectable.h"

#include "platform/GameObject.h"

namespace ruvo {

void BandCollectable::Initialize() { StartRun(0.0f, CollectionLine::AtOrLeftOf(kReadyAtX)); }

void BandCollectable::OnTriggerEnter(GameObject& other) {
    if (other.Name() == collectorName) Collect();
}

void BandCollectable::Moved(Vec3 /*position*/) { BaseCollectable::Moved(transform().Position()); }

bool BandCollectable::AtExit(float /*x*/) const { return transform().Position().x <= exitAt; }

}  // namespace ruvo
