/*
 * Configures the shared stream enemy to look for the diver's object name.
 */
#include "games/scuba/ScubaEnemy.h"

#include "games/scuba/ScubaPlayerController.h"

namespace ruvo {

ScubaEnemy::ScubaEnemy() : StreamEnemy(ScubaPlayerController::kObjectName, true) {}

}  // namespace ruvo
