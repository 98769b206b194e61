// The level editor driven the way a designer works it: the palette, the pointer, keys, the
// wheel and the panel's buttons, on a headless game with a level file of the test's own.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "CaseName.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/QuadRenderer.h"
#include "game/cards/CardList.h"
#include "game/cards/LevelFile.h"
#include "game/cards/components/bomb/BombCardCounter.h"
#include "game/core/events/LevelEditorEvents.h"
#include "game/editor/EditorFixture.h"
#include "game/editor/LevelFolder.h"

namespace game_test {

namespace {

using LevelEditors::SavingSystem::CardData;
using LevelEditors::SavingSystem::LevelData;
using LevelEditors::SavingSystem::LevelFile;
using LevelEditors::SavingSystem::LevelFolder;

// Type numbers as the level file stores them. Random is a record of 0 whose real type is settled
// at the deal, from 1 to 10 as the first test checks.
constexpr int Bomb = 14, Hammer = 12, Random = 0;

class LevelEditorTest : public EditorFixture {};

std::string Read(const std::string& path) { return engine::AtomicFile::ReadWhole(path).value_or(""); }

}  // namespace

TEST_F(LevelEditorTest, ALevelDrawnWithThePointerIsSavedAndDealtByTheGameCardForCard) {
    OpenEditor(0, {});
    const std::size_t eight = Place(3, {0.0f, 5.0f});
    // The bomb lands at (0.5, 6), close enough to overlap the card at (0, 5), so it goes one layer
    // up, to 1.
    const std::size_t bomb = Place(Bomb, {0.5f, 6.0f});
    Place(Hammer, {-5.0f, 5.0f});
    Click("Ice 1");
    const std::size_t frozen = Place(2, {5.0f, 5.0f});
    // A tap on the bare table lets the new card go, so the next choice of ice is for new cards only.
    Tap({-7.0f, 12.0f, 0.0f});
    EXPECT_FALSE(Hands().Selected());
    Click("Ice 0");
    const std::size_t random = Place(Random, {5.0f, 10.0f});
    // The drag leaves the card selected, so the wheel and the key act on it: turning by 2 makes
    // two turn steps, and Up lifts it from layer 0 to 1.
    Drag(CardSpot(random), {4.0f, 11.0f, 0.0f});
    world.GetInput().TurnWheel(2.0f);
    Frame();
    Key(engine::Key::Up);
    // MoreMoves works on the selected card, hence the tap on the bomb; the two presses of + take
    // the deck from 0 to 2.
    Tap(CardSpot(bomb));
    Click("MoreMoves");
    Click("+");
    Click("+");

    const std::vector<CardData>& cards = Editor().Level().Cards;
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(cards[eight].LayerZ, 0);
    EXPECT_EQ(cards[bomb].LayerZ, 1) << "a card dropped onto another lies on it";
    EXPECT_EQ(cards[bomb].RemainingMoves, LevelEditors::LevelEditor::DefaultBombMoves + 1);
    EXPECT_EQ(cards[frozen].FrozenCount, 1);
    EXPECT_EQ(cards[random].TypeID, 0);
    EXPECT_NEAR(cards[random].InitPos.x, 4.0f, 0.05f);
    EXPECT_NEAR(cards[random].InitPos.y, 11.0f, 0.05f);
    EXPECT_FLOAT_EQ(cards[random].InitRot.z, 2.0f * LevelEditors::LevelEditorInput::TurnStep);
    EXPECT_EQ(cards[random].LayerZ, 1);
    EXPECT_EQ(Editor().Level().DeckSize, 2);
    EXPECT_TRUE(Editor().HasUnsavedEdits());

    Click("Save");
    EXPECT_FALSE(Editor().HasUnsavedEdits()) << Panel().Message();
    // The file must match the editor's text byte for byte; reading it back and writing it again
    // below must change nothing either.
    EXPECT_EQ(Read(LevelFilePath()), Written());
    EXPECT_EQ(Read(assets / "SavedLevels/HandMadeLevels.json"), "[\n  7\n]\n");
    const std::optional<LevelData> saved = LevelFile::Read(LevelFilePath());
    ASSERT_TRUE(saved);
    EXPECT_EQ(LevelFile::Write(*saved), Written());

    // The level scene deals the saved file: the same cards in the same order.
    world.LoadSceneNow("InGame");
    Frame();
    std::vector<Card*> dealt;
    for (Card* card : world.FindObjectsOfType<Card>())
        if (card->ThisCardPlace == CardPlace::InTable) dealt.push_back(card);
    // The search order of the scene is not relied on. Instance numbers stand in for the order of
    // dealing, which is what lets card i be held against record i.
    std::sort(dealt.begin(), dealt.end(), [](const Card* a, const Card* b) { return a->InstanceID < b->InstanceID; });
    ASSERT_EQ(dealt.size(), saved->Cards.size());
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        const CardData& record = saved->Cards[i];
        SCOPED_TRACE("card " + std::to_string(i));
        if (record.TypeID == 0) {
            EXPECT_GE(dealt[i]->TypeID, 1);
            EXPECT_LE(dealt[i]->TypeID, 10);
        } else {
            EXPECT_EQ(dealt[i]->TypeID, record.TypeID);
        }
        EXPECT_EQ(dealt[i]->LayerZ, record.LayerZ);
        EXPECT_NEAR(dealt[i]->InitPos.x, record.InitPos.x, 1e-4f);
        EXPECT_NEAR(dealt[i]->InitPos.y, record.InitPos.y, 1e-4f);
        // Only the size of the angle is compared, so a turn of 10 and one of -10 count as equal
        // here.
        EXPECT_NEAR(std::fabs(dealt[i]->InitRot.z), std::fabs(record.InitRot.z), 1e-3f);
        EXPECT_EQ(dealt[i]->FrozenCount, record.FrozenCount);
        if (auto* counter = dealt[i]->GetComponent<Cards::CardComponents::BombCards::BombCardCounter>()) {
            EXPECT_EQ(counter->GetRemainingMoves(), record.RemainingMoves);
        }
    }
    EXPECT_EQ(Deck().GetDeckSize(), 2);
}

TEST_F(LevelEditorTest, EveryKindOfThePaletteLiesOnTheTableAsItsOwnRecord) {
    OpenEditor(0, {});
    // Five to a row, 3.75 apart, with rows 4.6 apart. Type 7 gives 7 % 5 = 2 and 7 / 5 = 1, so x =
    // -7.5 + 7.5 = 0 and y = 13 - 4.6 = 8.4.
    for (int type = 0; type < Cards::CardList::CatalogueSize; ++type) {
        // Side by side in rows, none on another, so none is covered.
        const std::size_t index = Place(type, {-7.5f + 3.75f * static_cast<float>(type % 5), 13.0f - 4.6f * static_cast<float>(type / 5)});
        const CardData& record = Editor().Level().Cards.at(index);
        EXPECT_EQ(record.TypeID, type);
        EXPECT_EQ(record.IsWildCard, type == Cards::CardList::WildCardID) << type;
        EXPECT_EQ(record.RemainingMoves > 0, type == Bomb) << type;
        EXPECT_EQ(record.LayerZ, 0) << type;
        EXPECT_TRUE(record.IsEditorInstantiated);
    }
    Frame();
    // Nothing plays out on the editor's table: a 2048 does not complete, a bomb does not go off.
    for (std::size_t i = 0; i < Editor().CardCount(); ++i) EXPECT_TRUE(Editor().CardAt(i)) << i;
    Click("Save");
    EXPECT_EQ(Read(LevelFilePath()), Written()) << Panel().Message();
}

TEST_F(LevelEditorTest, EveryShippedLevelOpenedAndSavedKeepsEveryByte) {
    OpenEditor(0, {});
    // Levels are read from the shipped assets and written to the test's own folder, so the
    // originals stay as they are to be compared with.
    const LevelFolder shipped(PARLOUR_ASSETS_DIR), copy(assets.Path());
    for (int number = LevelFolder::FirstLevel; number <= LevelFolder::LastLevel; ++number) {
        // A level can load and still bring reasons, for example for a card left out, so both the
        // level and an empty list are asked for.
        std::vector<std::string> reasons;
        const std::optional<LevelData> level = shipped.Load(number, reasons);
        ASSERT_TRUE(level) << number;
        EXPECT_TRUE(reasons.empty()) << number;
        // The level passes through the editor and the editor's own copy is saved, so a field lost
        // on opening would show up as a byte that differs.
        Editor().Open(number, *level);
        std::string why;
        ASSERT_TRUE(copy.Save(Editor().Level(), number, why)) << why;
        EXPECT_EQ(Read(copy.LevelPath(number)), Read(shipped.LevelPath(number))) << "Level" << number;
    }
}

// One undoable edit under test. Make is a plain function pointer, so the lambdas in the list can
// capture nothing and get all they need from the fixture.
struct Edit {
    std::string Name;
    void (*Make)(EditorFixture&);
};

class EditorUndo : public EditorFixture, public ::testing::WithParamInterface<Edit> {};

TEST_P(EditorUndo, UndoGoesBackExactlyAndRedoForward) {
    // The edits below count on this table: card 0 at the bottom, card 1 a bomb overlapping it on
    // layer 1, card 2 standing clear.
    OpenEditor(3, {{1, {0.0f, 5.0f}, 0}, {Bomb, {0.5f, 6.0f}, 1}, {4, {-5.0f, 5.0f}, 0}});
    // This is an edit too, so undoing the tested one must stop at 9 moves and not run back to the
    // opened level.
    Editor().SetRemainingMoves(1, 9);
    const std::string before = Written();
    GetParam().Make(*this);
    const std::string after = Written();
    // Without a real change the undo check would pass while proving nothing.
    ASSERT_NE(after, before) << GetParam().Name;
    EXPECT_TRUE(Editor().CanUndo());
    Key(engine::Key::Z, true);
    EXPECT_EQ(Written(), before);
    Key(engine::Key::Y, true);
    EXPECT_EQ(Written(), after);
    // A new edit forgets what could have been redone.
    Key(engine::Key::Z, true);
    // 9 differs from the opening size of 3, so this counts as an edit and the undone step must
    // drop out of redo.
    Editor().SetDeckSize(9);
    EXPECT_FALSE(Editor().Redo());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditorUndo,
    ::testing::Values(Edit{"add from the palette", [](EditorFixture& f) { f.Place(Hammer, {5.0f, 10.0f}); }},
                      Edit{"move by drag", [](EditorFixture& f) { f.Drag(f.CardSpot(2), {-6.0f, 9.0f, 0.0f}); }},
                      Edit{"drop on the palette", [](EditorFixture& f) { f.Drag(f.CardSpot(2), f.TileOf(5)); }},
                      Edit{"turn with a key",
                           [](EditorFixture& f) {
                               f.Tap(f.CardSpot(2));
                               f.Key(engine::Key::Right);
                           }},
                      Edit{"lower a layer",
                           [](EditorFixture& f) {
                               // Card 1 is the one above the bottom, so it alone has a layer to go
                               // down to.
                               f.Tap(f.CardSpot(1));
                               f.Key(engine::Key::PageDown);
                           }},
                      Edit{"delete",
                           [](EditorFixture& f) {
                               f.Tap(f.CardSpot(2));
                               f.Key(engine::Key::Delete);
                           }},
                      Edit{"ice on the selected card",
                           [](EditorFixture& f) {
                               f.Tap(f.CardSpot(2));
                               f.Click("Ice 2");
                           }},
                      Edit{"fewer bomb moves",
                           [](EditorFixture& f) {
                               f.Tap(f.CardSpot(1));
                               f.Click("FewerMoves");
                           }},
                      Edit{"deck size", [](EditorFixture& f) { f.Click("-"); }}),
    ByCaseName());

TEST_F(LevelEditorTest, WhatChangesNothingIsNoStepOfUndo) {
    OpenEditor(0, {{1, {0.0f, 5.0f}, 0}});
    // Carried away and brought back: the card lies at rest again, and nothing was edited.
    Press(CardSpot(0));
    MoveTo({6.0f, 9.0f, 0.0f});
    // CardSpot reads the record, which keeps the old place while the card is carried, so this move
    // leads back to the start.
    MoveTo(CardSpot(0));
    Release(CardSpot(0));
    EXPECT_FLOAT_EQ(Editor().CardAt(0)->GetTransform().Position().z, 0.0f);
    // Below the bottom layer there is nothing.
    Key(engine::Key::Down);
    EXPECT_FALSE(Editor().CanUndo());
    EXPECT_FALSE(Editor().HasUnsavedEdits());
}

TEST_F(LevelEditorTest, CoversShowLiveAsTheDealWouldLeaveThem) {
    OpenEditor(0, {{1, {0.0f, 5.0f}, 0}});
    EXPECT_FALSE(Editor().IsCovered(0));
    // A bomb on top: an uncovered bomb would go off in play, in the editor it only lies there.
    const std::size_t over = Place(Bomb, {0.5f, 6.0f});
    EXPECT_TRUE(Editor().IsCovered(0));
    EXPECT_FALSE(Editor().IsCovered(over));
    EXPECT_TRUE(Editor().CardAt(over));
    // The tint has to follow the cover both ways, from CoveredTint back to white once the bomb is
    // gone.
    EXPECT_EQ(Editor().CardAt(0)->MyMeshRenderer->GetMaterial().Tint, LevelEditors::LevelEditor::CoveredTint);
    Tap(CardSpot(over));
    Key(engine::Key::Delete);
    EXPECT_FALSE(Editor().IsCovered(0));
    EXPECT_EQ(Editor().CardAt(0)->MyMeshRenderer->GetMaterial().Tint, engine::Color::White());
    EXPECT_EQ(Editor().CardCount(), 1u);
}

TEST_F(LevelEditorTest, TheEditorsChannelsTellWhatHappened) {
    OpenEditor(0, {{1, {0.0f, 5.0f}, 0}});
    auto& hub = *LevelEditors::Events::LevelEditorEvents::Instance;
    Listen(hub.OnCardCreated, "Created");
    Listen(hub.OnCardDestroyed, "Destroyed");
    Listen(hub.OnCardChangedPlace, "ChangedPlace");
    Listen(hub.OnPreLevelLoad, "PreLevelLoad");
    Listen(hub.OnCardLoaded, "Loaded");
    notices.Clear();
    const std::size_t added = Place(3, {5.0f, 5.0f});
    Drag(CardSpot(added), {5.0f, 9.0f, 0.0f});
    Key(engine::Key::Delete);
    Key(engine::Key::Z, true);
    // Undo rebuilds the level instead of creating the one card again: Ctrl+Z gives one
    // PreLevelLoad and then Loaded for both cards, the opened one and the restored one.
    EXPECT_EQ(notices.Names({"Created", "Destroyed", "ChangedPlace", "PreLevelLoad", "Loaded"}),
              (std::vector<std::string>{"Created", "ChangedPlace", "Destroyed", "PreLevelLoad", "Loaded", "Loaded"}));
}

struct BadFile {
    std::string Name;
    std::string Text;  // empty: no file
    std::size_t Cards;
    // Part of a message is enough; it must turn up in at least one reason.
    std::string Reason;
};

class EditorBadFile : public EditorFixture, public ::testing::WithParamInterface<BadFile> {};

TEST_P(EditorBadFile, OpensWhatCanBeReadAndListsWhy) {
    OpenEditorOnText(GetParam().Text);
    EXPECT_EQ(Editor().CardCount(), GetParam().Cards);
    const std::vector<std::string>& reasons = Editor().Reasons();
    EXPECT_TRUE(std::any_of(reasons.begin(), reasons.end(),
                            [](const std::string& r) { return r.find(GetParam().Reason) != std::string::npos; }))
        << GetParam().Name;
    EXPECT_FALSE(Editor().HasUnsavedEdits());
    // What it shows can be saved, and reads back as shown.
    Place(3, {0.0f, 5.0f});
    Click("Save");
    EXPECT_EQ(Read(LevelFilePath()), Written()) << Panel().Message();
}

// The last case keeps the card of type 2 and drops the one of type 40, which leaves 1; in the
// others no card can be read at all.
INSTANTIATE_TEST_SUITE_P(
    Files, EditorBadFile,
    ::testing::Values(BadFile{"no file", "", 0, "is missing"}, BadFile{"not JSON", "{\"Cards\": [", 0, "is no level"},
                      BadFile{"cards not a list", R"({"Cards": 5})", 0, "Cards is not a list"},
                      BadFile{"one unplayable card", R"({"Cards": [{"TypeID": 2}, {"TypeID": 40}]})", 1, "TypeID 40"}),
    ByCaseName());

TEST_F(LevelEditorTest, SavingRefusesWhatTheGameWouldNotReadBackAndSaysSo) {
    OpenEditor(0, {{1, {0.0f, 5.0f}, 0}});
    const std::string before = Read(LevelFilePath());
    // Added by a direct call, which takes a place far off the table that a drag onto it would not
    // give.
    Editor().AddCard(3, 0, {500.0f, 0.0f});
    Click("Save");
    EXPECT_NE(Panel().Message().find("far outside"), std::string::npos) << Panel().Message();
    // A refused save keeps the edits marked as unsaved, and neither the level file nor the list is
    // written.
    EXPECT_TRUE(Editor().HasUnsavedEdits());
    EXPECT_EQ(Read(LevelFilePath()), before);
    EXPECT_FALSE(std::filesystem::exists(assets / "SavedLevels/HandMadeLevels.json"));
}

TEST_F(LevelEditorTest, TheListOfHandMadeLevelsKeepsItsNumbersAndADamagedOneIsNotWrittenOver) {
    OpenEditor(0, {{1, {0.0f, 5.0f}, 0}});
    const std::string list = assets / "SavedLevels/HandMadeLevels.json";
    // The temporary stream closes at the end of the statement, so the text is written out before
    // Save reads it. The list of 12 and 3 then comes out sorted with 7 added: 3, 7, 12.
    std::ofstream(list) << "[12, 3]";
    Click("Save");
    EXPECT_EQ(Read(list), "[\n  3,\n  7,\n  12\n]\n");
    std::ofstream(list) << "[3, \"seven\"]";
    // Gives the save something to write: if the level file were written before the list is
    // checked, its text would no longer match.
    Editor().SetDeckSize(4);
    const std::string saved = Read(LevelFilePath());
    Click("Save");
    EXPECT_NE(Panel().Message().find("no level number"), std::string::npos) << Panel().Message();
    EXPECT_EQ(Read(LevelFilePath()), saved);
    EXPECT_EQ(Read(list), "[3, \"seven\"]");
}

TEST_F(LevelEditorTest, AFolderThatCannotBeWrittenIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    OpenEditor(0, {{1, {0.0f, 5.0f}, 0}});
    chmod((assets / "SavedLevels").c_str(), 0500);
    Editor().SetDeckSize(4);
    Click("Save");
    // Put back before the check, since entries of a folder without write permission cannot be
    // deleted when the test cleans up.
    chmod((assets / "SavedLevels").c_str(), 0700);
    EXPECT_NE(Panel().Message().find("not writable"), std::string::npos) << Panel().Message();
}

TEST(LevelFolderTest, AnInstalledCopyIsNeverWrittenInto) {
    PlatformTempFolder installedHere;
    std::filesystem::create_directories(installedHere / "SavedLevels");
    std::string why;
    // The second path names where an installed copy lives; giving the same folder twice makes this
    // one count as installed.
    const LevelFolder installed(installedHere.Path(), installedHere.Path());
    EXPECT_FALSE(installed.Save(LevelData(3, 0, {}), 3, why));
    EXPECT_NE(why.find("installed copy"), std::string::npos) << why;
    EXPECT_TRUE(LevelFolder("/usr/share/merge-parlour").WhyNotWritable());
    const LevelFolder outOfRange(PARLOUR_ASSETS_DIR);
    // The refusal here comes from the number: 56 has no place among the level files.
    EXPECT_FALSE(outOfRange.Save(LevelData(56, 0, {}), 56, why));
    EXPECT_NE(why.find("not one of the level files"), std::string::npos) << why;
}

TEST_F(LevelEditorTest, LeavingWithUnsavedEditsAsksFirst) {
    OpenEditor(0, {{1, {0.0f, 5.0f}, 0}});
    Click("Leave");
    EXPECT_FALSE(Shown("LeaveQuestion")) << "nothing to lose, nothing to ask";
    Place(3, {5.0f, 5.0f});
    Click("Leave");
    EXPECT_TRUE(Shown("LeaveQuestion"));
    // Stay only closes the question: the opened card and the placed one still make 2.
    Click("Stay");
    EXPECT_FALSE(Shown("LeaveQuestion"));
    EXPECT_EQ(Editor().CardCount(), 2u);
}

}  // namespace game_test
