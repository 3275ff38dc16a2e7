// SmoothieTypes: the classes of Smoothie's pieces, named once; its controller, entry object and
// scene are built on them (see entry/GameTypes.h).
#pragma once

namespace ruvo {

class SmoothieAudioController;
class SmoothieGameConfig;
class SmoothieMatch;
class SmoothieMatchUI;
class SmoothiePlayerController;
class SmoothieStatsHandler;
class UIHelper;

struct SmoothieTypes {
    using Config = SmoothieGameConfig;
    using Stats = SmoothieStatsHandler;
    using Match = SmoothieMatch;
    using Player = SmoothiePlayerController;
    using UIHelper = ruvo::UIHelper;  // the sky and the sea change with the clock, not the start
    using Hud = SmoothieMatchUI;
    using Audio = SmoothieAudioController;
};

}  // namespace ruvo
