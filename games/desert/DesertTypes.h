// DesertTypes: the classes of Desert's pieces, named once; its controller, entry object and
// scene are built on them (see entry/GameTypes.h).
#pragma once

namespace ruvo {

class DesertAudioController;
class DesertGameConfig;
class DesertMatch;
class DesertMatchUI;
class DesertPlayerController;
class DesertStatsHandler;
class DesertUIHelper;

struct DesertTypes {
    using Config = DesertGameConfig;
    using Stats = DesertStatsHandler;
    using Match = DesertMatch;
    using Player = DesertPlayerController;
    using UIHelper = DesertUIHelper;
    using Hud = DesertMatchUI;
    using Audio = DesertAudioController;
};

}  // namespace ruvo
