// MatchContext: the pieces of a running match — the match, the player and the arena it keeps
// within, the UI helper, the audio controller and, in the games that deal items under a parent
// of their own, that container. The scene names them once; the game controller hands them on
// as this one value at each match start, to the player and to the game's own pieces. A game's
// typed view of it is GameContext (entry/GameContext.h).
//
// The UI helper and the audio controller belong to the presentation layer: here they are only
// handles, passed on to whoever reads them.
#pragma once

#include "platform/Ref.h"

namespace ruvo {

class Arena;
class AudioController;
class GameMatch;
class GameObject;
class GamePlayer;
class UIHelper;

struct MatchContext {
    Ref<GameMatch> match{};
    Ref<GamePlayer> player{};
    Ref<Arena> arena{};
    Ref<UIHelper> ui{};
    Ref<AudioController> audio{};
    /// The parent of the items a game deals (Jungle, Memory); empty in the others.
    Ref<GameObject> items{};

    // Each throws std::logic_error when the scene gave no such piece or it is gone.
    GameMatch& Match() const { return Required(match, "the match context has no match"); }
    GamePlayer& Player() const { return Required(player, "the match context has no player"); }
    Arena& Area() const { return Required(arena, "the match context has no arena"); }
    UIHelper& Ui() const { return Required(ui, "the match context has no UI helper"); }
    AudioController& Audio() const { return Required(audio, "the match context has no audio controller"); }
    GameObject& Items() const { return Required(items, "the match context has no items container"); }
};

}  // namespace ruvo
