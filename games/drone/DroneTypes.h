// DroneTypes: the classes of the Drone's pieces, named once; its controller, entry object and
// scene are built on them (see entry/GameTypes.h).
#pragma once

namespace ruvo {

class DroneAudioController;
class DroneGameConfig;
class DroneMatch;
class DroneMatchUI;
class DronePlayerController;
class DroneStatsHandler;
class UIHelper;

struct DroneTypes {
    using Config = DroneGameConfig;
    using Stats = DroneStatsHandler;
    using Match = DroneMatch;
    using Player = DronePlayerController;
    using UIHelper = ruvo::UIHelper;  // its scenery needs nothing at a match start
    using Hud = DroneMatchUI;
    using Audio = DroneAudioController;
};

}  // namespace ruvo
