// ScubaRepCountFreeFish: the fish set free from the Scuba bubble. Freed, it turns happy (its
// animator's "goHappy") and swims off left.
#pragma once

#include "training/repcount/RepCountFreeItem.h"

namespace ruvo {

class ScubaRepCountFreeFish : public RepCountFreeItem {
public:
    static constexpr const char* kGoHappy = "goHappy";

    void Initialize(float targetX, float speed) override;
};

}  // namespace ruvo
