/*
 * Keeps whole levels on two stacks; Undo and Redo each take one level off their own stack and put
 * the caller's current one on the other.
 */
#include "game/editor/EditHistory.h"

namespace LevelEditors {

void EditHistory::Record(const SavingSystem::LevelData& before) {
    _undo.push_back(before);
    if (_undo.size() > Depth) _undo.pop_front();
    _redo.clear();
}

// After an edit from A to B, Undo(B) answers A, and Redo(A) then answers B.
std::optional<SavingSystem::LevelData> EditHistory::Undo(const SavingSystem::LevelData& current) {
    if (_undo.empty()) return std::nullopt;
    SavingSystem::LevelData before = std::move(_undo.back());
    _undo.pop_back();
    _redo.push_back(current);
    return before;
}

std::optional<SavingSystem::LevelData> EditHistory::Redo(const SavingSystem::LevelData& current) {
    if (_redo.empty()) return std::nullopt;
    SavingSystem::LevelData after = std::move(_redo.back());
    _redo.pop_back();
    _undo.push_back(current);
    return after;
}

void EditHistory::Clear() {
    _undo.clear();
    _redo.clear();
}

}  // namespace LevelEditors
