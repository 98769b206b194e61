#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class UIButton;
class UIImage;
class UIRect;
class UIText;
}  // namespace engine

namespace LevelEditors {
class LevelEditor;
class LevelEditorInput;
}  // namespace LevelEditors

namespace content {

class ChildProcess;
class JudgeRun;
class ThrowawayAssets;

// The editor's side panel: what the level is, the deck size, the ice of new cards, the bomb
// counter of the selected card, undo and redo, and the three ways out of the editor's table:
// "Play" tries the level in the real game (a window of its own, a throwaway data folder),
// "Judge" has the level judge play it from many seeds, "Save" writes it into the assets folder
// it was opened from. Leaving with unsaved edits asks first.
class LevelEditorScreen : public engine::Component {
public:
    int LevelIndex = 1;
    std::string AssetsDir;  // the folder the level was opened from, and is saved into

    // Set in the scene.
    engine::Ref<LevelEditors::LevelEditor> Editor;
    engine::Ref<LevelEditors::LevelEditorInput> Input;
    engine::Ref<engine::UIText> Title;
    engine::Ref<engine::UIText> DeckLabel;
    engine::Ref<engine::UIText> MovesLabel;
    engine::Ref<engine::UIText> Status;
    engine::Ref<engine::UIImage> ProgressBar;
    engine::Ref<engine::SceneObject> LeaveQuestion;

    // The buttons' actions.
    void FewerDeckCards() { ChangeDeck(-1); }
    void MoreDeckCards() { ChangeDeck(1); }
    void NoIce() { ChooseIce(0); }
    void OneIce() { ChooseIce(1); }
    void TwoIce() { ChooseIce(2); }
    void FewerMoves() { ChangeMoves(-1); }
    void MoreMoves() { ChangeMoves(1); }
    void Undo();
    void Redo();
    void Save();
    void Play();
    void Judge();
    void Leave();
    void LeaveYes();
    void LeaveNo();

    // The last thing the screen had to say (a save, a refusal, a judge's result).
    const std::string& Message() const { return _message; }

    LevelEditorScreen();
    ~LevelEditorScreen() override;

protected:
    // Opens the level from the assets folder.
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void ChangeDeck(int by);
    // The ice of new cards, and of the selected card.
    void ChooseIce(int frozenCount);
    void ChangeMoves(int by);
    void Refresh();
    void Say(std::string message);
    engine::Routine WatchJudge();
    engine::Routine WatchPlay();
    bool MayClose();

    std::string _message;
    std::unique_ptr<ThrowawayAssets> _tryout;
    std::unique_ptr<JudgeRun> _judge;
    std::unique_ptr<ChildProcess> _play;
};

}  // namespace content
