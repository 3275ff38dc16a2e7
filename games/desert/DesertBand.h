// DesertBand: Desert's piece of the "TEMPO" and "ISOMETRY" trainings, as a level designer's
// sheet — the band Ruvo glides along (white on target, magenta not), the gems on it, and the
// rocks, cacti and floating jellyfish around it.
#pragma once

namespace ruvo {

class Engine;
class GameObject;
class TempoTrainingPathCreator;

/// The band's object under `arena`, inactive until a band training starts.
TempoTrainingPathCreator& BuildDesertBand(Engine& engine, GameObject& arena);

}  // namespace ruvo
