/*
 * Turns pointer, key and wheel input into calls on the level editor, and keeps track of the
 * selected card. A routine reads the input once a frame; a press picks up a palette tile or a
 * card, moves carry it, and the release in Drop makes the edit. Selection is held as an index,
 * since edits remake the cards, and every level change comes back through OnLevelChanged to show
 * it again.
 */
#include "game/editor/LevelEditorInput.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/cards/Card.h"
#include "game/editor/LevelEditor.h"
#include "game/editor/PaletteTile.h"

namespace LevelEditors {

namespace {
// A carried tile hangs in front of every card.
constexpr float CarriedZ = -40.0f;
}  // namespace

void LevelEditorInput::OnStart() { StartRoutine(Listen()); }

void LevelEditorInput::OnActivate() {
    if (LevelEditor* editor = Editor.Get()) editor->OnLevelChanged.AddListener(this, &LevelEditorInput::OnLevelChanged);
}

void LevelEditorInput::OnDeactivate() {
    if (LevelEditor* editor = Editor.Get()) editor->OnLevelChanged.RemoveListener(this, &LevelEditorInput::OnLevelChanged);
}

// Events already marked as consumed are passed over. The wait for the next frame is what hands
// control back; without it the loop would never end.
engine::Routine LevelEditorInput::Listen() {
    for (;;) {
        engine::Input& input = GetWorld().GetInput();
        for (const engine::PointerEvent& event : input.Events())
            if (!event.Consumed) OnPointer(event);
        for (const engine::KeyPress& key : input.KeysDownThisFrame()) OnKey(key);
        if (input.WheelThisFrame() != 0.0f) OnWheel(input.WheelThisFrame());
        co_await engine::NextFrame{};
    }
}

// An index past the last card counts as no selection. Listeners are told even when the selection
// stays the same.
void LevelEditorInput::Select(std::optional<std::size_t> index) {
    LevelEditor* editor = Editor.Get();
    if (index && (!editor || *index >= editor->CardCount())) index.reset();
    _selected = index;
    ShowSelection();
    OnSelectionChanged.Invoke();
}

void LevelEditorInput::OnLevelChanged() {
    // Undo and removal can take the selected card away.
    if (LevelEditor* editor = Editor.Get(); _selected && *_selected >= editor->CardCount()) _selected.reset();
    // An edit may have replaced the card objects, so the glow has to be put on the new ones.
    ShowSelection();
    OnSelectionChanged.Invoke();
}

// With nothing selected the comparison is false for each card, so all of them stop glowing.
void LevelEditorInput::ShowSelection() {
    LevelEditor* editor = Editor.Get();
    if (!editor) return;
    for (std::size_t i = 0; i < editor->CardCount(); ++i)
        if (Cards::Card* card = editor->CardAt(i)) {
            card->IsEditorSelected = _selected == i;
            if (card->IsEditorSelected) card->GlowYellow();
            else card->StopGlow();
        }
}

// Uses only the x and y of the ray's origin, which is the point on the table as long as the view
// is orthographic and looks straight along z.
glm::vec2 LevelEditorInput::TableAt(glm::vec2 screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return glm::vec2(0.0f);
    return glm::vec2(camera->ScreenPointToRay(screen).Origin);
}

// Takes the first hit that is a card of this level; tiles and other colliders are skipped, as
// IndexOf finds nothing for them.
std::optional<std::size_t> LevelEditorInput::CardUnder(glm::vec2 screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    LevelEditor* editor = Editor.Get();
    if (!camera || !editor) return std::nullopt;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(camera->ScreenPointToRay(screen)))
        if (hit.Collider)
            if (auto index = editor->IndexOf(hit.Collider->GetObject().GetComponent<Cards::Card>())) return index;
    return std::nullopt;
}

// The carried tile is left out because it hangs under the pointer and would otherwise hide whether
// another tile lies there.
PaletteTile* LevelEditorInput::TileUnder(glm::vec2 screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(camera->ScreenPointToRay(screen)))
        if (hit.Collider)
            if (auto* tile = hit.Collider->GetObject().GetComponent<PaletteTile>(); tile && tile != _carriedTile.Get()) return tile;
    return nullptr;
}

void LevelEditorInput::OnPointer(const engine::PointerEvent& event) {
    LevelEditor* editor = Editor.Get();
    if (!editor) return;
    const glm::vec2 at = TableAt(event.Position);
    switch (event.Type) {
        case engine::PointerEvent::Kind::Press:
            _pressedAt = at;
            _moved = false;
            // Tiles are tried before cards, so a press takes up one or the other. A press on a
            // tile keeps the selection; one on empty table clears it.
            if (PaletteTile* tile = TileUnder(event.Position)) {
                _carriedTile = tile;
            } else {
                _carriedCard = CardUnder(event.Position);
                Select(_carriedCard);
            }
            break;
        case engine::PointerEvent::Kind::Move:
            if (!_carriedCard && !_carriedTile) break;
            // Once the pointer has gone TapDistance the press stays a drag, even if it returns to
            // where it began.
            _moved = _moved || glm::distance(at, _pressedAt) >= TapDistance;
            if (!_moved) break;
            if (PaletteTile* tile = _carriedTile.Get()) tile->GetTransform().SetPosition({at, CarriedZ});
            else editor->CarryCard(*_carriedCard, at);
            break;
        case engine::PointerEvent::Kind::Release:
            Drop(event.Position);
            break;
    }
}

// A tile dropped clear of the palette adds a card there; a card dropped on a tile is removed. A
// mere tap does neither.
void LevelEditorInput::Drop(glm::vec2 screen) {
    LevelEditor* editor = Editor.Get();
    const glm::vec2 at = TableAt(screen);
    // Measured again here, as the release may lie farther off than the last move.
    _moved = _moved || glm::distance(at, _pressedAt) >= TapDistance;
    PaletteTile* overTile = TileUnder(screen);
    if (PaletteTile* tile = _carriedTile.Get()) {
        // The tile goes home whatever the outcome, ready to be used again.
        tile->GetTransform().SetPosition(tile->Home);
        if (_moved && !overTile) Select(editor->AddCard(tile->TypeID, FrozenCount, at));
    } else if (_carriedCard && _moved) {
        const std::size_t index = *_carriedCard;
        if (overTile) {
            // The selection is cleared before the removal. With card 3 of five removed, index 3
            // would still be valid and would select the card that used to be 4.
            Select(std::nullopt);
            editor->RemoveCard(index);
        } else {
            // Back to rest first: a drop where it lay is no edit and lays nothing out again.
            editor->PutBack(index);
            editor->MoveCard(index, at);
        }
    }
    // Forgets both on every release, taps included; while _carriedCard is set, the keys and the
    // wheel leave the selected card alone.
    _carriedTile = nullptr;
    _carriedCard.reset();
}

void LevelEditorInput::OnKey(const engine::KeyPress& key) {
    LevelEditor* editor = Editor.Get();
    if (!editor) return;
    // With Ctrl held no key reaches the card commands below. Saving is only asked for here,
    // through OnSaveAsked.
    if (key.Ctrl) {
        if (key.Code == engine::Key::Z) editor->Undo();
        else if (key.Code == engine::Key::Y) editor->Redo();
        else if (key.Code == engine::Key::S) OnSaveAsked.Invoke();
        return;
    }
    // A card in the hand is not edited by key, since an edit lays out the table anew under the
    // pointer.
    if (!_selected || _carriedCard) return;
    // Copied because Select clears _selected before RemoveCard needs the index.
    const std::size_t index = *_selected;
    switch (key.Code) {
        case engine::Key::Delete:
            Select(std::nullopt);
            editor->RemoveCard(index);
            break;
        case engine::Key::Left: editor->TurnCard(index, TurnStep); break;
        case engine::Key::Right: editor->TurnCard(index, -TurnStep); break;
        case engine::Key::Up:
        case engine::Key::PageUp: editor->ChangeLayer(index, 1); break;
        case engine::Key::Down:
        case engine::Key::PageDown: editor->ChangeLayer(index, -1); break;
        default: break;
    }
}

// Turns by the whole frame's wheel travel at once, so two steps in one frame make a single edit of
// twice TurnStep.
void LevelEditorInput::OnWheel(float steps) {
    if (LevelEditor* editor = Editor.Get(); editor && _selected && !_carriedCard) editor->TurnCard(*_selected, steps * TurnStep);
}

}  // namespace LevelEditors
