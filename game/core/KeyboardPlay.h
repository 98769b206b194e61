#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}
namespace Cards {
class Card;
struct TableView;
}

namespace Core {

// The table played with keys, for players who prefer them or cannot drag. Arrows and Tab move a
// highlight over the open cards and the places beside the table; Enter or Space picks a card up
// and puts it down; 1 to 4 drop it on that hand slot and X on the discard slot; D taps the deck;
// W plays a wild card onto the highlighted hand card; Esc puts a picked card back. Every key
// becomes the gesture a finger would make, given to the pointer one event a frame, so the input
// gate and the drop rules judge it as they judge a finger. While the gate is shut keys do nothing.
// It wakes only for keys, and for the frames a gesture and a held card take.
class KeyboardPlay : public engine::Component {
public:
    // In front of every resting card, behind a held card and the hint finger.
    static constexpr float HighlightZ = -5.0f;

    // --- set in the scene
    engine::Ref<engine::SceneObject> Highlight;

    // Where the highlight rests, while it is shown.
    std::optional<glm::vec3> HighlightedAt() const;
    // A card picked up with the keys waits to be put down.
    bool IsHolding() const { return _isHolding; }

protected:
    // Starts listening to the keys; the highlight shows from the first key on.
    void OnActivate() override;
    // Lets go of a card still held, so the next scene finds the pointer free.
    void OnDeactivate() override;

private:
    void RegisterEvents();
    void UnRegisterEvents();
    void OnKeyDown(engine::KeyPress key);
    // A finger picking a card up: the highlight steps aside until a key is pressed again.
    void OnMouseDownOnCard(Cards::Card* card);
    void HideHighlight();

    // A place the highlight can rest on.
    struct Place {
        enum class Kind { TableCard, DeckCard, Deck, WildCards, Discard, HandSlot };
        Kind What = Kind::TableCard;
        glm::vec3 At{0.0f};
        bool CanPickUp = false;
        bool TakesWildCard = false;
    };

    // Frame by frame until the gesture has reached the table and a held card is down again.
    engine::Routine FollowGesture();
    void OnKey(const engine::KeyPress& key);
    // Cards to pick up and places to tap while nothing is held; where to put it down while a card is.
    std::vector<Place> Places(const Cards::TableView& table) const;
    void ShowHighlight();

    void Enter(const Cards::TableView& table, const Place& place);
    void DropOn(const glm::vec3& target, const std::optional<Place>& from);
    void PlayWildCard(const Cards::TableView& table, const Place& onto);
    void PutBack();
    void LetGo();

    void Script(engine::PointerEvent::Kind kind, const glm::vec3& world);

    engine::RoutineHandle _following;
    glm::vec3 _at{0.0f};
    glm::vec3 _pickedFrom{0.0f};
    bool _isShown = false;
    bool _isHolding = false;
};

}  // namespace Core
