// RugbyTypes: the classes of Rugby's pieces, named once; its controller, entry object and
// scene are built on them (see entry/GameTypes.h).
#pragma once

namespace ruvo {

class RugbyAudioController;
class RugbyGameConfig;
class RugbyMatch;
class RugbyMatchUI;
class RugbyPlayerController;
class RugbyStatsHandler;
class RugbyUIHelper;

struct RugbyTypes {
    using Config = RugbyGameConfig;
    using Stats = RugbyStatsHandler;
    using Match = RugbyMatch;
    using Player = RugbyPlayerController;
    using UIHelper = RugbyUIHelper;
    using Hud = RugbyMatchUI;
    using Audio = RugbyAudioController;
};

}  // namespace ruvo
