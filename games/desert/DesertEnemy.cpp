/*
 * An enemy whose hits are meant for the player's object, by name.
 */
#include "games/desert/DesertEnemy.h"

#include "games/desert/DesertPlayerController.h"

namespace ruvo {

DesertEnemy::DesertEnemy() : StreamEnemy(DesertPlayerController::kObjectName, false) {}

}  // namespace ruvo
