#pragma once
#include <cstddef>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"

namespace LevelEditors {

class LevelEditor;
class PaletteTile;

// The designer's hands on the editor's table: drag a palette tile onto the table to add a card,
// drag a card to move it (onto the palette to take it away), tap a card to select it; the wheel
// and the left and right keys turn the selected card, up and down (or page up and down) change
// its layer, Delete removes it, Ctrl+Z and Ctrl+Y undo and redo, Ctrl+S asks for a save.
// Presses taken by the screen's buttons never reach the table.
class LevelEditorInput : public engine::Component {
public:
    static constexpr float TurnStep = 5.0f;  // degrees a key press or a wheel step turns
    // A press that travels less than this (world units) before its release is a tap.
    static constexpr float TapDistance = 0.3f;

    engine::Ref<LevelEditor> Editor;  // set in the scene
    int FrozenCount = 0;              // the ice a new card gets

    engine::Channel<> OnSelectionChanged;
    engine::Channel<> OnSaveAsked;

    std::optional<std::size_t> Selected() const { return _selected; }
    void Select(std::optional<std::size_t> index);

protected:
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine Listen();
    void OnPointer(const engine::PointerEvent& event);
    void OnKey(const engine::KeyPress& key);
    void OnWheel(float steps);
    void OnLevelChanged();
    // The table point under the screen point.
    glm::vec2 TableAt(glm::vec2 screen) const;
    // What lies under the screen point, nearest the viewer first: a card of the level or a tile.
    std::optional<std::size_t> CardUnder(glm::vec2 screen) const;
    PaletteTile* TileUnder(glm::vec2 screen) const;
    void ShowSelection();
    void Drop(glm::vec2 screen);

    std::optional<std::size_t> _selected;
    // What the pointer carries.
    std::optional<std::size_t> _carriedCard;
    engine::Ref<PaletteTile> _carriedTile;
    glm::vec2 _pressedAt{0.0f};
    bool _moved = false;
};

}  // namespace LevelEditors
