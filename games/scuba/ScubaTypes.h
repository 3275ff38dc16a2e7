// ScubaTypes: the classes of Scuba's pieces, named once; its controller, entry object and
// scene are built on them (see entry/GameTypes.h).
#pragma once

namespace ruvo {

class ScubaAudioController;
class ScubaGameConfig;
class ScubaMatch;
class ScubaMatchUI;
class ScubaPlayerController;
class ScubaStatsHandler;
class ScubaUIHelper;

struct ScubaTypes {
    using Config = ScubaGameConfig;
    using Stats = ScubaStatsHandler;
    using Match = ScubaMatch;
    using Player = ScubaPlayerController;
    using UIHelper = ScubaUIHelper;
    using Hud = ScubaMatchUI;
    using Audio = ScubaAudioController;
};

}  // namespace ruvo
