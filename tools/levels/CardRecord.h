#pragma once
#include <glm/vec3.hpp>

namespace LevelTools {

// One card laid out on the table, as a level file stores it (keys in file order).
struct CardRecord {
    int TypeID = 0;  // 0 random value, 1..11 values 2..2048, 12 hammer, 13 wild, 14 bomb, 15 ascending, 16 descending
    int LayerZ = 0;
    glm::vec3 InitPos{0.0f};
    glm::vec3 InitRot{0.0f};
    bool IsEditorInstantiated = false;
    bool IsWildCard = false;
    int FrozenCount = 0;
    int RemainingMoves = 0;
};

}  // namespace LevelTools
