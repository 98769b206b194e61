/*
 * Gathers the program-wide channels that let senders and listeners work without knowing each
 * other. The small classes name what a channel carries, while a plain Channel<> is a bare signal.
 * The channels are inline statics, so every source file that includes this header shares the same
 * ones, and a component that subscribes must remove itself before it goes away, as
 * LevelEndingAnimManager does in OnDeactivate.
 */
#pragma once
#include "engine/core/Channel.h"

namespace Cards {
// Declared only, because the channels carry pointers and do not need the full type here.
class Card;
}
namespace Core::MainMenu {
class RoomManager;
}

namespace Core::Events {

class PointerDownCard : public engine::Channel<Cards::Card*> {};          // the pressed card
class PointerUpCard : public engine::Channel<Cards::Card*> {};            // the released card
class NewLivingRoomAwoken : public engine::Channel<Core::MainMenu::RoomManager*> {};
class PlayerGoldSet : public engine::Channel<int> {};                     // the new gold total
class SoundFxToggled : public engine::Channel<bool> {};                   // sound effects now on
class VibrationToggled : public engine::Channel<bool> {};                 // vibration now on
class MusicToggled : public engine::Channel<bool> {};                     // music now on
class IdleHintToggled : public engine::Channel<bool> {};                  // the idle hint now on
class RemainingDiscardSet : public engine::Channel<int> {};               // discards now held
class RemainingWildCardSet : public engine::Channel<int> {};              // wild cards now held
class WildCardAdded : public engine::Channel<int> {};                     // wild cards just added

// Scene flow, level course, the player's stock and the switches; lives for the whole run.
class CoreEvents {
public:
    // The members are static, so an instance would have no use.
    CoreEvents() = delete;

    static inline engine::Channel<> OnPreInGameSceneLoad;
    static inline engine::Channel<> OnPreMainMenuSceneLoad;
    static inline PointerDownCard OnMouseDownOnCard;
    static inline PointerUpCard OnMouseUpOnCard;
    static inline engine::Channel<> OnLevelStarted;
    static inline engine::Channel<> OnLevelSuccess;
    // LevelEndingAnimManager answers by switching the cards and slots off, unless a win has
    // already begun.
    static inline engine::Channel<> OnLevelFail;
    static inline NewLivingRoomAwoken OnNewLivingRoomAwoken;
    static inline engine::Channel<> OnPlayerLoaded;
    static inline engine::Channel<> OnPlayerLivingRoomLoaded;
    static inline engine::Channel<> LoadPlayerItems;
    static inline engine::Channel<> LoadDefaultItems;
    static inline PlayerGoldSet OnPlayerGoldSet;
    static inline engine::Channel<> OnNotEnoughGold;
    // A request rather than a report: LevelEndingAnimManager starts the deck's conversion on it
    // and answers later through OnAllEndingAnimsFinished on its own events class.
    static inline engine::Channel<> StartLevelSuccessAnims;
    static inline engine::Channel<> OnInGameSceneStartedLoading;
    // Raised by each SetSoundFX call, even when the value is unchanged, so listeners must accept
    // repeats.
    static inline SoundFxToggled OnSoundFXToggled;
    static inline VibrationToggled OnVibrationToggled;
    // SoundManager starts its music source on true and stops it on false.
    static inline MusicToggled OnMusicToggled;
    static inline engine::Channel<> OnLevelSuccessPreLevelUp;
    static inline RemainingDiscardSet OnRemainingDiscardSet;
    static inline engine::Channel<> OnTutorialStarted;
    static inline engine::Channel<> OnTutorialTransitionStarted;
    static inline engine::Channel<> OnTutorialTransitionFinished;
    static inline engine::Channel<> OnRoomFinished;
    static inline RemainingWildCardSet OnRemainingWildCardSet;
    static inline WildCardAdded OnWildCardAdded;
    static inline engine::Channel<> OnTutorialFinished;
    static inline engine::Channel<> OnInGameRewardedADStarted;
    static inline engine::Channel<> OnInGameRewardedADFinished;
    // Raised from LoginSceneManager's OnCreate, so a listener has to be subscribed before that
    // component is created.
    static inline engine::Channel<> OnLoginSceneLoaded;
    static inline engine::Channel<> OnInGameCameraSizeSet;
    // LoadSettings raises this one whether or not its key is stored; the other three switches are
    // announced on loading only when theirs exist.
    static inline IdleHintToggled OnIdleHintToggled;
};

}  // namespace Core::Events
