#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace LevelEditors {

// One kind of card in the editor's palette; dragging it onto the table adds a card of the kind.
class PaletteTile : public engine::Component {
public:
    int TypeID = 0;  // 0 random, 1..11 values 2..2048, 12 hammer, 13 wild, 14 bomb, 15 ascending, 16 descending
    glm::vec3 Home{0.0f};  // where the tile rests between drags
};

}  // namespace LevelEditors
