/*
 * Lets the table be played from the keyboard by turning keys into scripted pointer events. Each
 * accepted key reads the table anew, lists the places the keys can reach, and then moves the
 * highlight or queues presses, moves and releases. Between keys only the position _at is
 * remembered, and the current place is found again as the one nearest to it. _isHolding means that
 * a scripted press still waits for its release; FollowGesture watches over that state and ends it
 * when the table no longer holds the card.
 */
#include "game/core/KeyboardPlay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/KeyDispatcher.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PointerAt.h"
#include "game/cards/moves/TableView.h"
#include "game/core/InputManager.h"
#include "game/core/events/CoreEvents.h"

namespace Core {

namespace {

using engine::Key;
using Kind = engine::PointerEvent::Kind;
using Cards::TableView;

// Places whose centres lie closer than this in height read as one row for Tab.
constexpr float RowHeight = 1.0f;
// Going one way, a place off to the side counts this much more than one straight ahead.
constexpr float SidewaysCost = 2.0f;

std::optional<glm::vec2> DirectionOf(Key key) {
    switch (key) {
        case Key::Up: return glm::vec2(0.0f, 1.0f);
        case Key::Down: return glm::vec2(0.0f, -1.0f);
        case Key::Left: return glm::vec2(-1.0f, 0.0f);
        case Key::Right: return glm::vec2(1.0f, 0.0f);
        default: return std::nullopt;
    }
}

// Turns the keys 1 to 4 into slot indices 0 to 3; the caller still has to compare the index with
// the size of the hand.
std::optional<int> HandSlotOf(Key key) {
    switch (key) {
        case Key::Num1: return 0;
        case Key::Num2: return 1;
        case Key::Num3: return 2;
        case Key::Num4: return 3;
        default: return std::nullopt;
    }
}

// Measures in x and y only. On a tie the earlier place wins, and an empty list gives 0, so callers
// must rule that out before indexing.
template <class P>
size_t Nearest(const std::vector<P>& places, const glm::vec3& to) {
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < places.size(); ++i) {
        const float d = glm::distance(glm::vec2(places[i].At), glm::vec2(to));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// The next place that way: the nearest ahead, a place off to the side counting more.
template <class P>
size_t Toward(const std::vector<P>& places, size_t from, glm::vec2 direction) {
    // Starting from the current place means that the highlight stays put when nothing lies that
    // way.
    size_t best = from;
    float bestCost = std::numeric_limits<float>::max();
    const glm::vec2 origin(places[from].At);
    for (size_t i = 0; i < places.size(); ++i) {
        const glm::vec2 d = glm::vec2(places[i].At) - origin;
        // The distance along the direction; places level with the origin or behind it are skipped.
        const float ahead = glm::dot(d, direction);
        if (i == from || ahead <= 0.01f) continue;
        // The cross product gives the sideways offset. Going right, a place 3 straight ahead costs
        // 3, while one 2 ahead and 1 aside costs 2 + 2 x 1 = 4 and loses, although it is closer.
        const float cost = ahead + SidewaysCost * std::abs(d.x * direction.y - d.y * direction.x);
        if (cost < bestCost) {
            bestCost = cost;
            best = i;
        }
    }
    return best;
}

}  // namespace

void KeyboardPlay::OnActivate() { RegisterEvents(); }

void KeyboardPlay::OnDeactivate() {
    UnRegisterEvents();
    // Stopped before the release, so the routine cannot act on the hold as well. The release
    // itself keeps a scripted press from being left open.
    _following.Stop();
    if (_isHolding) LetGo();
    HideHighlight();
}

void KeyboardPlay::RegisterEvents() {
    engine::KeyDispatcher::OnKeyDown.AddListener(this, &KeyboardPlay::OnKeyDown);
    Events::CoreEvents::OnMouseDownOnCard.AddListener(this, &KeyboardPlay::OnMouseDownOnCard);
}

void KeyboardPlay::UnRegisterEvents() {
    engine::KeyDispatcher::OnKeyDown.RemoveListener(this, &KeyboardPlay::OnKeyDown);
    Events::CoreEvents::OnMouseDownOnCard.RemoveListener(this, &KeyboardPlay::OnMouseDownOnCard);
}

std::optional<glm::vec3> KeyboardPlay::HighlightedAt() const {
    const engine::SceneObject* highlight = Highlight.Get();
    if (!highlight || !highlight->IsActiveSelf()) return std::nullopt;
    return highlight->GetTransform().Position();
}

void KeyboardPlay::OnKeyDown(engine::KeyPress key) {
    const InputManager* gate = InputManager::Instance;
    engine::Input& input = GetWorld().GetInput();
    // The next key waits until this gesture is made.
    if (!gate || !gate->CanInput() || input.IsScripting()) return;
    OnKey(key);
    // A routine that is already running covers the new gesture too, so a second one is not
    // started.
    if ((input.IsScripting() || _isHolding) && !_following.IsRunning()) _following = StartRoutine(FollowGesture());
    ShowHighlight();
}

void KeyboardPlay::OnMouseDownOnCard(Cards::Card*) {
    // Scripted presses on a card raise this event as well; only a real pointer press hides the
    // highlight, otherwise picking up with Enter would.
    for (const engine::PointerEvent& event : GetWorld().GetInput().Events())
        if (event.Type == Kind::Press && !event.Scripted) HideHighlight();
}

void KeyboardPlay::HideHighlight() {
    // _at is kept, so the next key brings the highlight back near the same spot.
    _isShown = false;
    ShowHighlight();
}

engine::Routine KeyboardPlay::FollowGesture() {
    const engine::Input& input = GetWorld().GetInput();
    for (;;) {
        // Waits before looking, and keeps waiting while scripted events are pending, so the held
        // card is checked only after the press has been played.
        co_await engine::NextFrame{};
        if (input.IsScripting()) continue;
        if (!_isHolding) break;
        // The pick was refused, or the gate took the card back: the pointer lets go, as a finger would.
        const InputManager* gate = InputManager::Instance;
        // LetGo clears _isHolding, so the loop ends on a later pass, once the release has been
        // played.
        if (!gate || !gate->HeldCard()) LetGo();
    }
    // The gesture may have changed the table, so the highlight is placed again.
    ShowHighlight();
}

std::vector<KeyboardPlay::Place> KeyboardPlay::Places(const TableView& table) const {
    std::vector<Place> places;
    // While a card is held, only places to drop it are listed: the discard slot and the hand.
    if (!_isHolding) {
        for (const TableView::TableCard& card : table.Open) places.push_back({Place::Kind::TableCard, card.At, true});
        if (table.DeckInPlay) places.push_back({Place::Kind::Deck, table.DeckTapAt});
        if (table.DeckTop != 0) places.push_back({Place::Kind::DeckCard, table.DeckTopAt, true});
        if (table.WildCards > 0) places.push_back({Place::Kind::WildCards, table.WildCardAt, true});
    }
    if (table.DiscardInPlay) places.push_back({Place::Kind::Discard, table.DiscardAt});
    for (const TableView::HandSlot& slot : table.Hand) {
        // A locked slot with nothing in it offers neither a card nor a place to drop one.
        if (slot.Locked && slot.Value == 0) continue;
        places.push_back({Place::Kind::HandSlot, slot.At, !_isHolding && slot.CanGive, slot.Value != 0 && slot.CanTake});
    }
    // Tab reads the table as a page: rows from the top, each from the left.
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        // Rows are fixed bands, which keeps the ordering consistent for the sort. Heights 2.3 and
        // 2.9 both give -3 and share a row; 1.8 gives -2 and comes in the next one.
        const float rowA = std::floor(-a.At.y / RowHeight), rowB = std::floor(-b.At.y / RowHeight);
        return rowA != rowB ? rowA < rowB : a.At.x < b.At.x;
    });
    return places;
}

void KeyboardPlay::OnKey(const engine::KeyPress& key) {
    const TableView table = TableView::Read();
    const std::vector<Place> places = Places(table);
    if (places.empty()) return;
    // The list may differ from the one at the last key, so the position is matched anew and no
    // index is stored.
    size_t current = Nearest(places, _at);
    // D is let through because it taps the deck wherever the highlight is.
    if (!_isShown && key.Code != Key::D) {
        // The first key only shows where the keys point.
        _isShown = key.Code != Key::Other && key.Code != Key::Escape && key.Code != Key::Q;
        _at = places[current].At;
        return;
    }
    const Place& here = places[current];
    // The source for a drop when no card is held yet; if it is empty as well, DropOn does nothing.
    const std::optional<Place> pickable = here.CanPickUp ? std::optional<Place>(here) : std::nullopt;
    // Only arrows and Tab change current. The other keys leave it alone, which the comparison at
    // the end relies on.
    if (const auto direction = DirectionOf(key.Code)) current = Toward(places, current, *direction);
    else if (key.Code == Key::Tab) current = (current + (key.Shift ? places.size() - 1 : 1)) % places.size();
    else if (const auto slot = HandSlotOf(key.Code); slot && *slot < static_cast<int>(table.Hand.size()))
        DropOn(table.Hand[static_cast<size_t>(*slot)].At, pickable);
    else switch (key.Code) {
            case Key::Enter:
            case Key::Space: Enter(table, here); break;
            case Key::X:
                if (table.DiscardInPlay) DropOn(table.DiscardAt, pickable);
                break;
            case Key::D:
                // Not during a hold, as this press would come before the release of the one that
                // picked the card up.
                if (table.DeckInPlay && !_isHolding) {
                    Script(Kind::Press, table.DeckTapAt);
                    Script(Kind::Release, table.DeckTapAt);
                }
                break;
            case Key::W: PlayWildCard(table, here); break;
            case Key::Escape:
                if (_isHolding) PutBack();
                break;
            // Keys without a meaning end here, and so does a number key beyond the size of the
            // hand.
            default: return;
        }
    _isShown = true;
    // Enter may have set _at to a hand slot itself; returning here keeps that position from being
    // overwritten.
    if (places[current].At == here.At) return;
    // The highlight moves on; a held card goes with it.
    _at = places[current].At;
    if (_isHolding) Script(Kind::Move, _at);
}

void KeyboardPlay::Enter(const TableView& table, const Place& place) {
    // With a card in hand, any listed place is a drop target, and the source is not needed.
    if (_isHolding) DropOn(place.At, std::nullopt);
    else if (place.What == Place::Kind::Deck) {
        Script(Kind::Press, place.At);
        Script(Kind::Release, place.At);
    } else if (place.CanPickUp) {
        Script(Kind::Press, place.At);
        // Set when the press is queued, before it is known whether the table accepts it;
        // FollowGesture takes it back if no card ends up held.
        _isHolding = true;
        _pickedFrom = place.At;
        // The card waits over the nearest hand slot (its own, when it comes from one), never
        // over the discard slot, so a second Enter cannot throw it away by surprise.
        std::vector<Place> slots;
        for (const TableView::HandSlot& slot : table.Hand)
            if (!slot.Locked) slots.push_back({Place::Kind::HandSlot, slot.At});
        // With no unlocked slot the card stays where it was picked up, and _at is left as it was.
        if (slots.empty()) return;
        _at = slots[Nearest(slots, place.At)].At;
        Script(Kind::Move, _at);
    }
}

// Finishes a hold, or makes the whole press, move and release in one go when nothing is held; in
// that case a source is required.
void KeyboardPlay::DropOn(const glm::vec3& target, const std::optional<Place>& from) {
    if (!_isHolding && !from) return;
    if (!_isHolding) Script(Kind::Press, from->At);
    // The held card follows the pointer a frame behind: it is over the target before the release.
    Script(Kind::Move, target);
    Script(Kind::Release, target);
    _isHolding = false;
}

void KeyboardPlay::PlayWildCard(const TableView& table, const Place& onto) {
    // The highlighted place has to accept a wild card; otherwise the key has no effect.
    if (_isHolding || table.WildCards == 0 || !onto.TakesWildCard) return;
    DropOn(onto.At, Place{Place::Kind::WildCards, table.WildCardAt, true});
}

// Released over the point where it was pressed, using the hold that is already open.
void KeyboardPlay::PutBack() { DropOn(_pickedFrom, std::nullopt); }

void KeyboardPlay::LetGo() {
    // Calls the input directly because the pointer position is already in its coordinates, while
    // the Script helper below expects a world point.
    GetWorld().GetInput().Script(Kind::Release, GetWorld().GetInput().PointerPosition());
    _isHolding = false;
}

void KeyboardPlay::Script(Kind kind, const glm::vec3& world) { GetWorld().GetInput().Script(kind, engine::PointerAt(world)); }

void KeyboardPlay::ShowHighlight() {
    engine::SceneObject* highlight = Highlight.Get();
    if (!highlight) return;
    const InputManager* gate = InputManager::Instance;
    // A shut gate hides the highlight without clearing _isShown, so a later call can show it
    // again.
    const bool shown = _isShown && gate && gate->CanInput();
    if (shown) {
        const std::vector<Place> places = Places(TableView::Read());
        if (!places.empty()) {
            // Drawn at the nearest existing place, while _at itself is not changed.
            const glm::vec3 at = places[Nearest(places, _at)].At;
            highlight->GetTransform().SetPosition({at.x, at.y, HighlightZ});
        }
        highlight->SetActive(!places.empty());
    } else if (highlight->IsActiveSelf()) highlight->SetActive(false);
}

}  // namespace Core
