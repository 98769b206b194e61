#pragma once
#include <cstddef>
#include <deque>
#include <optional>

#include "game/cards/LevelData.h"

namespace LevelEditors {

// The editor's undo and redo: the whole level as it was before each edit. Levels are small, so a
// copy a step keeps every edit exact, whatever it touched.
class EditHistory {
public:
    // Older steps than this are forgotten.
    static constexpr std::size_t Depth = 500;

    // An edit is about to change `before`; a new edit forgets what could be redone.
    void Record(const SavingSystem::LevelData& before);
    // The level before the last edit, keeping `current` for redo; nothing when there is none.
    std::optional<SavingSystem::LevelData> Undo(const SavingSystem::LevelData& current);
    // The level the last undo went back from, keeping `current` for undo.
    std::optional<SavingSystem::LevelData> Redo(const SavingSystem::LevelData& current);
    bool CanUndo() const { return !_undo.empty(); }
    bool CanRedo() const { return !_redo.empty(); }
    void Clear();

private:
    std::deque<SavingSystem::LevelData> _undo;
    std::deque<SavingSystem::LevelData> _redo;
};

}  // namespace LevelEditors
