// BreakoutTypes: the classes of Breakout's pieces, named once; its controller, entry object and
// scene are built on them (see entry/GameTypes.h).
#pragma once

namespace ruvo {

class BreakoutAudioController;
class BreakoutGameConfig;
class BreakoutMatch;
class BreakoutMatchUI;
class BreakoutPlayerController;
class BreakoutStatsHandler;
class UIHelper;

struct BreakoutTypes {
    using Config = BreakoutGameConfig;
    using Stats = BreakoutStatsHandler;
    using Match = BreakoutMatch;
    using Player = BreakoutPlayerController;
    using UIHelper = ruvo::UIHelper;  // its scenery needs nothing at a match start
    using Hud = BreakoutMatchUI;
    using Audio = BreakoutAudioController;
};

}  // namespace ruvo
