// JungleTypes: the classes of Jungle's pieces, named once; its controller, entry object and
// scene are built on them (see entry/GameTypes.h).
#pragma once

namespace ruvo {

class JungleAudioController;
class JungleGameConfig;
class JungleMatch;
class JungleMatchUI;
class JunglePlayerController;
class JungleStatsHandler;
class UIHelper;

struct JungleTypes {
    using Config = JungleGameConfig;
    using Stats = JungleStatsHandler;
    using Match = JungleMatch;
    using Player = JunglePlayerController;
    using UIHelper = ruvo::UIHelper;  // the river flows by itself: nothing to start with the HUD
    using Hud = JungleMatchUI;
    using Audio = JungleAudioController;
};

}  // namespace ruvo
