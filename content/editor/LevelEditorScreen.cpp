/*
 * Drives the editor's side panel: button actions become calls on the level editor component, whose
 * change event leads back to Refresh, which rebuilds the panel's text from the current state.
 * Actions with something to report go through Say, which stores the message and refreshes as well.
 * Play and Judge both write the edited level into a throwaway folder, start another program on it
 * and leave a routine polling that program once a frame. They share _tryout, so neither starts
 * while _play or _judge is set, and the routines clear these pointers at the end.
 */
#include "content/editor/LevelEditorScreen.h"

#include <unistd.h>

#include <cstdio>

#include "content/editor/ChildProcess.h"
#include "content/editor/JudgeRun.h"
#include "content/editor/ThrowawayAssets.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/BinaryFolder.h"
#include "engine/platform/Log.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/cards/Card.h"
#include "game/cards/CardList.h"
#include "game/editor/LevelEditor.h"
#include "game/editor/LevelEditorInput.h"
#include "game/editor/LevelFolder.h"

namespace content {

using LevelEditors::LevelEditor;
using LevelEditors::SavingSystem::LevelData;
using LevelEditors::SavingSystem::LevelFolder;

namespace {

constexpr const char* GameProgram = "parlour";

// The programs of the same build lie beside the running one.
std::string ProgramBeside(const char* name) { return engine::BinaryFolder::Path().value_or(".") + "/" + name; }

// This build's assets as installed with it, if it was: never saved into.
std::string InstalledAssets() { return engine::BinaryFolder::Find(PARLOUR_INSTALLED_ASSETS).value_or(""); }

// Gives the special kinds a name and the rest their face value, two to the power of the type: type
// 3 becomes 1 << 3, shown as "8", and type 11 becomes "2048".
std::string KindName(int typeID) {
    switch (typeID) {
        case 0: return "random card";
        case Cards::CardList::WildCardID: return "wild card";
        case static_cast<int>(Cards::CardEditorType::Hammer): return "hammer";
        case static_cast<int>(Cards::CardEditorType::BombCard): return "bomb";
        case static_cast<int>(Cards::CardEditorType::AscendingCard): return "ascending card";
        case static_cast<int>(Cards::CardEditorType::DescendingCard): return "descending card";
        default: return std::to_string(1 << typeID);
    }
}

}  // namespace

LevelEditorScreen::LevelEditorScreen() = default;
// Defined here because the unique_ptr members need complete types, which the header only declares.
// Members are destroyed in reverse order, so _play and _judge go before _tryout and the folder
// they work from.
LevelEditorScreen::~LevelEditorScreen() = default;

// Load's reasons are logged and handed to the editor whether or not a level came back. On failure
// the editor is opened with an empty level of the same index and a deck of 0, so the panel still
// has a level to show.
void LevelEditorScreen::OnStart() {
    LevelEditor* editor = Editor.Get();
    if (!editor) return;
    std::vector<std::string> reasons;
    std::optional<LevelData> level = LevelFolder(AssetsDir, InstalledAssets()).Load(LevelIndex, reasons);
    for (const std::string& reason : reasons) engine::Log::Warning("Level editor: " + reason);
    editor->Open(LevelIndex, level.value_or(LevelData(LevelIndex, 0, {})), reasons);
    if (!level) Say("The level did not load; the table starts empty.");
}

void LevelEditorScreen::OnActivate() {
    if (LevelEditor* editor = Editor.Get()) editor->OnLevelChanged.AddListener(this, &LevelEditorScreen::Refresh);
    if (auto* input = Input.Get()) {
        input->OnSelectionChanged.AddListener(this, &LevelEditorScreen::Refresh);
        input->OnSaveAsked.AddListener(this, &LevelEditorScreen::Save);
    }
    engine::Application::OnEscape.AddListener(this, &LevelEditorScreen::Leave);
    // The closing hook is global and could outlast this object, so it holds a Ref and answers yes
    // once the screen is gone.
    engine::Ref<LevelEditorScreen> self(this);
    engine::Application::MayClose = [self] { return !self || self->MayClose(); };
}

// Undoes each registration of OnActivate; a listener added there needs its removal here.
void LevelEditorScreen::OnDeactivate() {
    if (LevelEditor* editor = Editor.Get()) editor->OnLevelChanged.RemoveListener(this, &LevelEditorScreen::Refresh);
    if (auto* input = Input.Get()) {
        input->OnSelectionChanged.RemoveListener(this, &LevelEditorScreen::Refresh);
        input->OnSaveAsked.RemoveListener(this, &LevelEditorScreen::Save);
    }
    engine::Application::OnEscape.RemoveListener(this, &LevelEditorScreen::Leave);
    engine::Application::MayClose = nullptr;
}

void LevelEditorScreen::ChangeDeck(int by) {
    if (LevelEditor* editor = Editor.Get()) editor->SetDeckSize(editor->Level().DeckSize + by);
}

void LevelEditorScreen::ChooseIce(int frozenCount) {
    auto* input = Input.Get();
    if (!input) return;
    input->FrozenCount = frozenCount;
    if (LevelEditor* editor = Editor.Get(); editor && input->Selected()) editor->SetFrozenCount(*input->Selected(), frozenCount);
    // With no card selected the level stays untouched, so no change event can be counted on; the
    // direct call updates the "New cards" line.
    Refresh();
}

void LevelEditorScreen::ChangeMoves(int by) {
    LevelEditor* editor = Editor.Get();
    auto* input = Input.Get();
    if (!editor || !input || !input->Selected()) return;
    const std::size_t index = *input->Selected();
    editor->SetRemainingMoves(index, editor->Level().Cards[index].RemainingMoves + by);
}

void LevelEditorScreen::Undo() {
    if (LevelEditor* editor = Editor.Get()) editor->Undo();
}

void LevelEditorScreen::Redo() {
    if (LevelEditor* editor = Editor.Get()) editor->Redo();
}

void LevelEditorScreen::Save() {
    LevelEditor* editor = Editor.Get();
    if (!editor) return;
    std::string why;
    const LevelFolder folder(AssetsDir, InstalledAssets());
    if (!folder.Save(editor->Level(), LevelIndex, why)) {
        engine::Log::Warning("Level editor: not saved: " + why);
        Say("Not saved: " + why);
        return;
    }
    // Marked before Say, because Say refreshes the title, whose " *" depends on HasUnsavedEdits. A
    // refused save returns earlier and skips this.
    editor->MarkSaved();
    Say("Saved " + folder.LevelPath(LevelIndex) + ", marked as made by hand.");
}

void LevelEditorScreen::Play() {
    LevelEditor* editor = Editor.Get();
    // One run at a time: replacing _tryout would delete the folder that a running game or judge
    // still reads.
    if (!editor || _play || _judge) return;
    _tryout = std::make_unique<ThrowawayAssets>();
    if (!_tryout->Make(AssetsDir, LevelIndex, editor->Level())) return Say("The level cannot be tried: see the log.");
    _play = std::make_unique<ChildProcess>(std::vector<std::string>{
        ProgramBeside(GameProgram), "--level", std::to_string(LevelIndex), "--assets", _tryout->AssetsDir(),
        "--data-dir", _tryout->DataDir(), "--scene", "InGame", "--end-after-level"});
    if (!_play->Running()) {
        // Cleared so that the check at the top lets Play and Judge start again.
        _play.reset();
        return Say("The game could not be started to try the level.");
    }
    Say("Trying the level in its own window; the editor waits for its end.");
    StartRoutine(WatchPlay());
}

// Waits without blocking the editor's frames. The process object goes before the folder it was
// reading from, and clearing _play lets the next run start.
engine::Routine LevelEditorScreen::WatchPlay() {
    while (_play && _play->Poll()) co_await engine::NextFrame{};
    _play.reset();
    _tryout.reset();
    Say("Back from trying the level.");
}

void LevelEditorScreen::Judge() {
    LevelEditor* editor = Editor.Get();
    if (!editor || _play || _judge) return;
    const std::string judge = ProgramBeside(JudgeRun::JudgeProgram);
    // Checked before the temporary folder is made, so a missing or non-executable judge leaves
    // _tryout as it was.
    if (access(judge.c_str(), X_OK) != 0) return Say("The level judge is not beside the game: " + judge + " is missing.");
    _tryout = std::make_unique<ThrowawayAssets>();
    if (!_tryout->Make(AssetsDir, LevelIndex, editor->Level())) return Say("The level cannot be judged: see the log.");
    _judge = std::make_unique<JudgeRun>(judge, LevelIndex, _tryout->AssetsDir());
    Say("Judging: " + std::to_string(JudgeRun::Seeds) + " plays by the judge...");
    StartRoutine(WatchJudge());
}

engine::Routine LevelEditorScreen::WatchJudge() {
    while (_judge && _judge->Poll()) {
        // The bar grows by its maximum x anchor: a Progress of 0.5 puts that edge at half the
        // parent's width.
        if (auto* bar = ProgressBar.Get()) bar->GetObject().GetComponent<engine::UIRect>()->AnchorMax.x = _judge->Progress();
        co_await engine::NextFrame{};
    }
    if (!_judge) co_return;
    const JudgeRun::Summary tally = _judge->Tally();
    if (auto* bar = ProgressBar.Get()) bar->GetObject().GetComponent<engine::UIRect>()->AnchorMax.x = 1.0f;
    char line[256];
    // The text is cut at 255 characters if it grows too long. The temporary string with the
    // missing plays lives until snprintf returns, so its c_str() stays valid for the call.
    std::snprintf(line, sizeof line, "Judged: won %d%% of %d plays, %.1f moves, helpers used: %.1f deck cards, %.1f discards, %.1f wild cards%s",
                  tally.WinRate(), tally.Plays, tally.Moves, tally.DeckCards, tally.Discards, tally.WildCards,
                  tally.Missing > 0 ? (" (" + std::to_string(tally.Missing) + " plays gave no result)").c_str() : "");
    _judge.reset();
    _tryout.reset();
    Say(line);
}

// Answers no while edits are unsaved and calls Leave, which finds the same unsaved edits and shows
// the question instead of quitting.
bool LevelEditorScreen::MayClose() {
    const LevelEditor* editor = Editor.Get();
    if (!editor || !editor->HasUnsavedEdits()) return true;
    Leave();
    return false;
}

void LevelEditorScreen::Leave() {
    const LevelEditor* editor = Editor.Get();
    if (editor && editor->HasUnsavedEdits()) {
        if (auto* question = LeaveQuestion.Get()) question->SetActive(true);
        return;
    }
    engine::Application::QuitRunning();
}

void LevelEditorScreen::LeaveYes() { engine::Application::QuitRunning(); }

void LevelEditorScreen::LeaveNo() {
    if (auto* question = LeaveQuestion.Get()) question->SetActive(false);
}

void LevelEditorScreen::Say(std::string message) {
    _message = std::move(message);
    Refresh();
}

// Rebuilds the labels from scratch, so it can follow any change in any order. A selected index
// must be valid for the current level's cards, as it is used here directly.
void LevelEditorScreen::Refresh() {
    const LevelEditor* editor = Editor.Get();
    const auto* input = Input.Get();
    if (!editor || !input) return;
    const LevelData& level = editor->Level();
    if (auto* title = Title.Get())
        title->Text = "Level " + std::to_string(LevelIndex) + (editor->HasUnsavedEdits() ? " *" : "") + "  " +
                      std::to_string(level.Cards.size()) + " cards";
    if (auto* deck = DeckLabel.Get()) deck->Text = "Deck " + std::to_string(level.DeckSize);
    std::string text;
    if (input->Selected()) {
        const auto& card = level.Cards[*input->Selected()];
        // The wild card flag takes precedence over TypeID, so a flagged card reads "wild card"
        // whatever its type.
        text += "Selected: " + KindName(card.IsWildCard ? Cards::CardList::WildCardID : card.TypeID) + ", layer " +
                std::to_string(card.LayerZ) + ", ice " + std::to_string(card.FrozenCount);
        if (card.TypeID == static_cast<int>(Cards::CardEditorType::BombCard))
            text += ", " + std::to_string(card.RemainingMoves) + " moves";
        text += "\n";
    }
    if (auto* moves = MovesLabel.Get()) {
        const bool bomb = input->Selected() &&
                          level.Cards[*input->Selected()].TypeID == static_cast<int>(Cards::CardEditorType::BombCard);
        moves->Text = bomb ? "Moves " + std::to_string(level.Cards[*input->Selected()].RemainingMoves) : "Moves -";
    }
    text += "New cards: ice " + std::to_string(input->FrozenCount) + "\n";
    for (const std::string& reason : editor->Reasons()) text += reason + "\n";
    for (const std::string& problem : editor->Problems()) text += "Cannot save: " + problem + "\n";
    if (!_message.empty()) text += _message;
    if (auto* status = Status.Get()) status->Text = text;
}

}  // namespace content
