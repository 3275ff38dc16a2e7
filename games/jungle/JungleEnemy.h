// JungleEnemy: a ground or flying enemy coming down the river; touching Ruvo costs him points
// and takes it away.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace ruvo {

class JungleEnemy : public Component {
public:
    bool hitPlayer = false;

    Event<> OnPlayerHit;

protected:
    void OnTriggerEnter(GameObject& other) override;
};

}  // namespace ruvo
