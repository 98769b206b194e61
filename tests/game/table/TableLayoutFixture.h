#pragma once
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "content/scenes/TableLayout.h"
#include "tests/game/GameFixture.h"

namespace game_test {

inline glm::vec2 Xy(const glm::vec3& v) { return {v.x, v.y}; }

// Places move by the difference of two layouts, which may round in the last bit.
::testing::AssertionResult Near(glm::vec2 at, glm::vec2 expected, float tolerance = 1e-4f);

// A table seen in a window that changes shape: a level's or a lesson's.
class TableLayoutFixture : public GameFixture {
protected:
    // The window takes a new size between two frames, as a resize or full screen hands it over.
    void Resize(glm::ivec2 size);
    bool OnScreen(const glm::vec3& world);
    // Every place beside the table and every card on one lies where the layout has it, in sight,
    // and the felt lies under them.
    void ExpectPlacesLaidOut(const content::TableLayout& layout);
};

}  // namespace game_test
