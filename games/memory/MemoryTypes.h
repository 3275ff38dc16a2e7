// MemoryTypes: the classes of Memory's pieces, named once; its controller, entry object and
// scene are built on them (see entry/GameTypes.h).
#pragma once

namespace ruvo {

class MemoryAudioController;
class MemoryGameConfig;
class MemoryMatch;
class MemoryMatchUI;
class MemoryPlayerController;
class MemoryStatsHandler;
class UIHelper;

struct MemoryTypes {
    using Config = MemoryGameConfig;
    using Stats = MemoryStatsHandler;
    using Match = MemoryMatch;
    using Player = MemoryPlayerController;
    using UIHelper = ruvo::UIHelper;  // its scenery needs nothing at a match start
    using Hud = MemoryMatchUI;
    using Audio = MemoryAudioController;
};

}  // namespace ruvo
