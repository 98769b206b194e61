#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class UIRect;
}  // namespace engine

namespace Cards {
class Card;
}

namespace UI::InGame {

// Tells the player that the table has come to a dead end, no move being left that changes it,
// and offers what is still possible: five more deck cards or one more discard for a rewarded
// advertisement, where the deck and the discard slot would give them, and another go, which
// loses the level with no moves left. The table's gate is held shut while it shows.
class DeadEndPanel : public engine::Component {
public:
    // How often the table is looked at, and how long a dead end must last before it is told, so
    // a card still on its way to its place is not taken for one. Together well within a second.
    static constexpr float LookInterval = 0.2f;
    static constexpr float SettleTime = 0.4f;
    // A dead end comes of the deal or of a move; this long after the last one the table is left
    // alone until the player touches it again, so an idle window rests.
    static constexpr double BusyAfterMoveSeconds = 3.0;
    // Between the centres of two offers side by side, in reference units.
    static constexpr float OfferSpacing = 470.0f;

    // --- set in the scene
    engine::Ref<engine::SceneObject> Panel;
    engine::Ref<engine::UIRect> MoreCardsOffer;
    engine::Ref<engine::UIRect> DiscardOffer;
    engine::Ref<engine::SceneObject> OfferCaption;  // shown above the offers while there is one

    bool IsShown() const;

protected:
    // Listens for the offers and the level's end, and looks at the table until the level ends.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine LookAtTable();
    void Show();
    void Hide();
    // The offers that are open now, side by side in the middle.
    void LayOutOffers();
    void OnLevelEnded();
    void OnClickMoreCards();
    void OnClickDiscard();
    void OnTableChanged();
    void OnCardMoved(Cards::Card*) { OnTableChanged(); }

    engine::RoutineHandle _looking;
    double _lastChange = 0.0;
};

}  // namespace UI::InGame
