// SurfTypes: the classes of Surf's pieces, named once; its controller, entry object and
// scene are built on them (see entry/GameTypes.h).
#pragma once

namespace ruvo {

class SurfAudioController;
class SurfGameConfig;
class SurfMatch;
class SurfMatchUI;
class SurfPlayerController;
class SurfStatsHandler;
class SurfUIHelper;

struct SurfTypes {
    using Config = SurfGameConfig;
    using Stats = SurfStatsHandler;
    using Match = SurfMatch;
    using Player = SurfPlayerController;
    using UIHelper = SurfUIHelper;
    using Hud = SurfMatchUI;
    using Audio = SurfAudioController;
};

}  // namespace ruvo
