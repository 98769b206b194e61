/*
 * Opens the level editor scene on one level file and works it through the game's input for the
 * editor tests. Opening sets the static level number before Start, since the scene takes it from
 * there, and then runs two frames. Helpers such as Place, CardSpot and Written read the live
 * editor, so they need an open one.
 */
#include "game/editor/EditorFixture.h"

#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/cards/LevelFile.h"

namespace game_test {

void EditorFixture::OpenEditor(int deckSize, const std::vector<TableCard>& table) {
    content::LevelEditorScene::LevelToEdit = LevelNumber;
    Start(deckSize, table, {}, 1, content::LevelEditorScene::Name);
    Frame();
    Frame();
}

void EditorFixture::OpenEditorOnText(const std::string& levelText) {
    content::LevelEditorScene::LevelToEdit = LevelNumber;
    Start(0, {}, {}, 1, content::LevelEditorScene::Name);
    // The editor reads its level file before its first frame.
    if (levelText.empty()) std::filesystem::remove(LevelFilePath());
    else WriteLevel(LevelNumber, levelText);
    Frame();
    Frame();
}

glm::vec3 EditorFixture::TileOf(int typeID) { return Object("Tile" + std::to_string(typeID)).GetTransform().Position(); }

std::size_t EditorFixture::Place(int typeID, glm::vec2 at) {
    const std::size_t before = Editor().CardCount();
    Drag(TileOf(typeID), {at, 0.0f});
    EXPECT_EQ(Editor().CardCount(), before + 1) << "kind " << typeID;
    // New cards are appended, so the last index is the new one; the count checked above guards
    // that.
    return Editor().CardCount() - 1;
}

glm::vec3 EditorFixture::CardSpot(std::size_t index) {
    // An index past the end, for instance one kept after a deletion, makes at throw.
    const auto& record = Editor().Level().Cards.at(index);
    return {record.InitPos.x, record.InitPos.y, 0.0f};
}

void EditorFixture::Key(engine::Key key, bool control) {
    world.GetInput().PressKey({key, control});
    Frame();
}

std::string EditorFixture::LevelFilePath() const {
    return assets / ("SavedLevels/Level" + std::to_string(LevelNumber) + ".json");
}

std::string EditorFixture::Written() { return LevelEditors::SavingSystem::LevelFile::Write(Editor().Level()); }

}  // namespace game_test
