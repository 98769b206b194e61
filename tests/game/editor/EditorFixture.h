#pragma once
#include <string>

#include "content/editor/LevelEditorScene.h"
#include "content/editor/LevelEditorScreen.h"
#include "game/GameFixture.h"
#include "game/editor/LevelEditor.h"
#include "game/editor/LevelEditorInput.h"

namespace game_test {

// The level editor opened headless on a level file of the test's own, worked by pointer, keys
// and the panel's buttons.
class EditorFixture : public GameFixture {
public:
    // Opens the editor on the test's level file: a table of cards, or a text of its own (empty:
    // no file at all).
    void OpenEditor(int deckSize, const std::vector<TableCard>& table);
    void OpenEditorOnText(const std::string& levelText);

    LevelEditors::LevelEditor& Editor() { return *LevelEditors::LevelEditor::Instance; }
    LevelEditors::LevelEditorInput& Hands() { return *world.FindObjectOfType<LevelEditors::LevelEditorInput>(); }
    content::LevelEditorScreen& Panel() { return *world.FindObjectOfType<content::LevelEditorScreen>(); }
    // Where the palette tile of the kind rests.
    glm::vec3 TileOf(int typeID);
    // Drags a kind from the palette onto the table point; answers the new card's index.
    std::size_t Place(int typeID, glm::vec2 at);
    // Where card `index` rests, as the pointer reaches it (on its face, in front of the felt).
    glm::vec3 CardSpot(std::size_t index);
    void Key(engine::Key key, bool control = false);
    std::string LevelFilePath() const;
    // The editor's level as a level file writes it.
    std::string Written();
};

}  // namespace game_test
