#include <string>
#include <utility>
#include <vector>

#include "content/cards/CardTemplates.h"
#include "content/scenes/InGameDeck.h"
#include "content/scenes/InGameScene.h"
#include "content/scenes/InGameScenePictures.h"
#include "content/scenes/TableLayout.h"
#include "content/tutorials/TutorialLayoutSwitch.h"
#include "content/tutorials/TutorialScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "game/core/GameManager.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialCardData.h"
#include "game/tutorials/TutorialFinger.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/CaseName.h"
#include "tests/game/table/TableLayoutFixture.h"

namespace game_test {
namespace {

using content::InGameScene;
using content::Placement;
using content::TableLayout;
using Tutorials::TutorialFinger;

constexpr glm::ivec2 Phone{540, 1170};
constexpr glm::ivec2 Landscape{1280, 720};

// A rectangle on the screen, in pixels from the bottom left.
struct ScreenBox {
    glm::vec2 Min;
    glm::vec2 Max;
};

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

// Where the table camera shows a rectangle of the world.
ScreenBox Seen(const glm::vec3& centre, glm::vec2 size) {
    const engine::Camera& camera = *engine::Camera::Main();
    const glm::vec3 half(size / 2.0f, 0.0f);
    const glm::vec2 a = Xy(camera.WorldToScreenPoint(centre - half));
    const glm::vec2 b = Xy(camera.WorldToScreenPoint(centre + half));
    return {glm::min(a, b), glm::max(a, b)};
}

// One move of a lesson: which card the player takes and where it goes.
struct Move {
    enum class From { LessonCard, WildCard, DeckCard } Source = From::LessonCard;
    int Step = 1;  // of the lesson card, which lies on the table
    enum class To { FirstHandSlot, DiscardSlot } Target = To::FirstHandSlot;
};

struct Lesson {
    const char* Name;
    const char* Object;  // the lesson's object in the scene
    std::vector<Move> Moves;
    bool FingerShows = true;
};

const std::vector<Lesson> Lessons = {
    {"merge lesson", "MergeTut", {{Move::From::LessonCard, 1}, {Move::From::LessonCard, 2}, {Move::From::LessonCard, 3},
                                  {Move::From::LessonCard, 4}, {Move::From::LessonCard, 5}, {Move::From::LessonCard, 6}}},
    {"wild card lesson", "WildCardTut", {{Move::From::WildCard}, {Move::From::LessonCard, 2}}},
    {"discard lesson", "DiscardTut", {{Move::From::LessonCard, 1, Move::To::DiscardSlot}}},
    {"deck lesson", "DeckTut", {{Move::From::DeckCard}}},
    {"2048 lesson", "Complete2048Tut", {{Move::From::LessonCard, 1}}, false},
};

// The tutorial scene from its first lesson, at a phone's size (unless a case says otherwise) until
// the test turns the window.
class TutorialLayoutSwitchTest : public TableLayoutFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const glm::ivec2 size = FirstSize();
        world.GetScreen() = {size.x, size.y};
        Start(0, {}, PlayerStart{.TotalLevelsPlayed = 0}, 1, Core::GameManager::InTutorialSceneName);
    }
    virtual glm::ivec2 FirstSize() const { return Phone; }

    // Plays until the lesson has laid out its cards and the player may make its first move.
    engine::Ref<Tutorials::Tutorial> Begin(const Lesson& lesson) {
        Tutorials::Tutorial* begun = nullptr;
        EXPECT_TRUE(RunUntil([&] {
            auto* now = world.FindObjectOfType<Tutorials::Tutorial>();
            begun = now && now->GetObject().Name == lesson.Object && !now->TutorialCards.empty() && CanInput() ? now : nullptr;
            return begun && CanTake(lesson.Moves.front());
        })) << lesson.Name << " did not begin";
        return begun;
    }
    // The card of the move is there to be taken: the deck's has come to rest on its open spot.
    bool CanTake(const Move& move) {
        if (move.Source == Move::From::WildCard) return !WildSlot().SpawnedWildCards.empty();
        if (move.Source == Move::From::LessonCard) return true;
        const Card* open = Deck().GetCurrentOpenCard();
        return open && Near(Xy(open->GetTransform().Position()), Xy(Object(InGameScene::DeckOpenCardPlaceName).GetTransform().Position()));
    }
    Tutorials::Tutorial& Running() { return *world.FindObjectOfType<Tutorials::Tutorial>(); }
    const engine::Canvas& Canvas() { return *Object(content::TutorialScene::CanvasName).GetComponent<engine::Canvas>(); }

    // The lesson's card of the step that lies on the table.
    Card& TableCardOf(int step) {
        for (const engine::Ref<Tutorials::TutorialCardData>& data : Running().TutorialCards)
            if (Card* card = data->GetRuntimeCard(); card && data->GetTutorialStep() == step && card->ThisCardPlace == CardPlace::InTable)
                return *card;
        ADD_FAILURE() << "no card of step " << step << " on the table";
        return *Running().TutorialCards.front()->GetRuntimeCard();
    }
    glm::vec3 From(const Move& move) {
        switch (move.Source) {
            case Move::From::WildCard: return WildSlot().SpawnedWildCards.front()->GetTransform().Position();
            case Move::From::DeckCard: return Deck().GetCurrentOpenCard()->GetTransform().Position();
            case Move::From::LessonCard: break;
        }
        return TableCardOf(move.Step).GetTransform().Position();
    }
    glm::vec3 To(const Move& move) {
        return move.Target == Move::To::DiscardSlot ? Discard().GetTransform().Position() : SlotAt(0);
    }
    // The player drags the card from where it lies now to where its place lies now.
    void Make(const Move& move) { Drag(From(move), To(move)); }
    void Play(const Lesson& lesson) {
        Begin(lesson);
        for (const Move& move : lesson.Moves) {
            Make(move);
            Run(0.5f);
        }
    }
    void PlayBefore(const Lesson& lesson) {
        for (const Lesson& before : Lessons) {
            if (std::string(before.Name) == lesson.Name) return;
            Play(before);
        }
    }

    // The finger's drag, watched for one movement and a little: where it starts and where it ends.
    std::pair<glm::vec2, glm::vec2> Glide() {
        std::vector<glm::vec2> path;
        for (float t = 0.0f; t < TutorialFinger::ShowSpeed + 0.2f; t += Dt) {
            Frame();
            path.push_back(Xy(world.FindObjectOfType<TutorialFinger>()->GetTransform().Position()));
        }
        size_t restart = 0;
        float longest = 0.5f;
        for (size_t i = 1; i < path.size(); ++i)
            if (const float step = glm::distance(path[i], path[i - 1]); step > longest) {
                longest = step;
                restart = i;
            }
        EXPECT_NE(restart, 0u) << "the finger shows no drag";
        return {path[restart], path[restart == 0 ? 0 : restart - 1]};
    }
    void ExpectFingerShows(const Move& move) {
        const auto [start, end] = Glide();
        EXPECT_TRUE(Near(start, Xy(From(move)), 0.05f)) << "the finger's drag starts on the card";
        EXPECT_TRUE(Near(end, Xy(To(move)), 0.15f)) << "the finger's drag ends on the card's place";
    }

    // The table's places, the lesson's own cards where the lesson put them and the lesson's
    // panel where the layout has it, on the screen.
    void ExpectLaidOut(const TableLayout& layout) {
        ExpectPlacesLaidOut(layout);
        if (Card* open = Deck().GetCurrentOpenCard()) {
            EXPECT_TRUE(Near(Xy(open->GetTransform().Position()), layout.DeckOpenCard)) << "the deck's open card";
        }
        for (const engine::Ref<Tutorials::TutorialCardData>& data : Running().TutorialCards)
            if (Card* card = data->GetRuntimeCard(); card && card->ThisCardPlace == CardPlace::InTable) {
                EXPECT_TRUE(Near(Xy(card->GetTransform().Position()), Xy(data->GetPos()))) << "a lesson card on the table";
            }
        ExpectPanelLaidOut(layout);
    }
    void ExpectPanelLaidOut(const TableLayout& layout) {
        const Placement placement = content::TutorialLayoutSwitch::PanelFor(layout, *engine::Camera::Main(), Canvas());
        engine::UIRect* panel = ShownPanel();
        ASSERT_NE(panel, nullptr);
        const std::string& name = panel->GetObject().Name;
        EXPECT_EQ(panel->AnchorMin, placement.AnchorMin) << name;
        EXPECT_TRUE(Near(panel->AnchoredPosition(), placement.Position)) << name;
        EXPECT_TRUE(Near(panel->Size(), placement.Size)) << name;
        ExpectOnScreen(*panel);
    }
    // The lesson's panel, the one shown now.
    engine::UIRect* ShownPanel() {
        engine::UIRect* shown = nullptr;
        int count = 0;
        for (engine::Transform* child : Object(content::TutorialScene::CanvasName).GetTransform().Children()) {
            engine::SceneObject& panel = child->GetObject();
            if (panel.Name.find("Info") == std::string::npos || !panel.IsActiveInHierarchy()) continue;
            ++count;
            shown = panel.GetComponent<engine::UIRect>();
        }
        EXPECT_EQ(count, 1) << "the lesson's panel";
        return shown;
    }
    void ExpectOnScreen(engine::UIRect& panel) {
        const engine::UIRect::ScreenRect seen = panel.ScreenBounds();
        const std::string& name = panel.GetObject().Name;
        EXPECT_GE(seen.Min.x, -0.5f) << name;
        EXPECT_GE(seen.Min.y, -0.5f) << name;
        EXPECT_LE(seen.Max.x, static_cast<float>(world.GetScreen().Width) + 0.5f) << name;
        EXPECT_LE(seen.Max.y, static_cast<float>(world.GetScreen().Height) + 0.5f) << name;
    }
    // The shown panel covers none of the lesson's cards on the table, no place a card is dropped
    // on or taken from, and lies on the screen.
    void ExpectPanelClear() {
        engine::UIRect* panel = ShownPanel();
        ASSERT_NE(panel, nullptr);
        ExpectOnScreen(*panel);
        const engine::UIRect::ScreenRect bounds = panel->ScreenBounds();
        const ScreenBox seen{bounds.Min, bounds.Max};
        const glm::vec2 cardSize(content::CardTemplates::Width, content::CardTemplates::Height);
        for (const engine::Ref<Tutorials::TutorialCardData>& data : Running().TutorialCards)
            if (data->GetCardPlace() == CardPlace::InTable) {
                EXPECT_FALSE(Overlap(seen, Seen(data->GetPos(), cardSize))) << "the card of step " << data->GetTutorialStep();
            }
        const glm::vec2 slotSize(content::InGameScenePictures::SlotWidth, content::InGameScenePictures::SlotHeight);
        std::vector<std::string> places = {content::InGameDeck::PlaceName, InGameScene::DeckOpenCardPlaceName,
                                           InGameScene::WildCardSlotName, InGameScene::DiscardSlotName};
        for (int i = 0; i < InGameScene::HandSlotCount; ++i) places.push_back(InGameScene::HandSlotName(i));
        for (const std::string& place : places)
            EXPECT_FALSE(Overlap(seen, Seen(Object(place).GetTransform().Position(), slotSize))) << place;
    }
};

class LessonSwitchTest : public TutorialLayoutSwitchTest, public ::testing::WithParamInterface<Lesson> {};

// The window turns wide while the lesson waits for its first move and upright again while the
// card of that move is on its way to its place, and wide once more right after the last move:
// the player makes every move where the places lie then, and the lesson finishes.
TEST_P(LessonSwitchTest, ALessonPlayedThroughTurnsOfTheWindowFollowsTheLayoutAndFinishes) {
    const Lesson& lesson = GetParam();
    PlayBefore(lesson);
    const engine::Ref<Tutorials::Tutorial> running = Begin(lesson);
    ASSERT_TRUE(running);

    Resize(Landscape);
    ExpectLaidOut(TableLayout::Across());
    if (lesson.FingerShows) ExpectFingerShows(lesson.Moves.front());
    Make(lesson.Moves.front());
    Resize(Phone);
    Run(0.5f);
    ExpectLaidOut(TableLayout::Upright());
    for (size_t i = 1; i < lesson.Moves.size(); ++i) {
        if (i == 1 && lesson.FingerShows) ExpectFingerShows(lesson.Moves[i]);
        Make(lesson.Moves[i]);
        if (i + 1 < lesson.Moves.size()) Run(0.5f);
    }
    if (lesson.Moves.size() > 1) {
        Resize(Landscape);
        Run(0.5f);
        ExpectLaidOut(TableLayout::Across());
    }
    EXPECT_GT(running->CurrentStep, running->TutorialSteps) << "the lesson is done";

    if (std::string(lesson.Name) == Lessons.back().Name) {
        EXPECT_TRUE(RunUntil([this] { return world.ActiveSceneName() == Core::GameManager::InGameSceneName; }));
    } else {
        const auto nextBegun = [&] {
            auto* now = world.FindObjectOfType<Tutorials::Tutorial>();
            return now && now->GetObject().Name != lesson.Object;
        };
        EXPECT_TRUE(RunUntil(nextBegun, Tutorials::TutorialManager::TransitionSeconds + 1.0f)) << "the next lesson begins";
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonSwitchTest, ::testing::ValuesIn(Lessons), ByCaseName{});

// The streak's last merge turns the window wide while the card flies onto the hand card: the
// merged card and the wild card the streak earns lie where their places lie now, and the next
// lesson takes the wild card from there.
TEST_F(TutorialLayoutSwitchTest, TheLastMergeAndTheWildCardItEarnsFollowTheirPlaces) {
    const Lesson& merge = Lessons[0];
    Begin(merge);
    for (const Move& move : merge.Moves) {
        Make(move);
        if (&move != &merge.Moves.back()) Run(0.5f);
    }
    Resize(Landscape);
    Run(0.5f);
    ASSERT_NE(Slot(0).GetCurrentCard(), nullptr);
    EXPECT_EQ(Slot(0).GetCurrentCard()->TypeID, 6) << "the streak made a 64";
    ASSERT_EQ(WildSlot().SpawnedWildCards.size(), 1u);
    const engine::Ref<Card> wildCard = WildSlot().SpawnedWildCards.front();
    ExpectLaidOut(TableLayout::Across());

    const Lesson& wild = Lessons[1];
    const engine::Ref<Tutorials::Tutorial> running = Begin(wild);
    EXPECT_EQ(WildSlot().SpawnedWildCards.front(), wildCard);
    ExpectLaidOut(TableLayout::Across());
    ExpectFingerShows(wild.Moves.front());
    for (const Move& move : wild.Moves) {
        Make(move);
        Run(0.5f);
    }
    ASSERT_TRUE(running);
    EXPECT_GT(running->CurrentStep, running->TutorialSteps);
}

struct PanelCase {
    std::string Name;
    glm::ivec2 Size;
    Lesson Of;
};

std::vector<PanelCase> UprightPanelCases() {
    std::vector<PanelCase> cases;
    for (const glm::ivec2 size : {Phone, glm::ivec2{1280, 1400}, glm::ivec2{900, 1000}, glm::ivec2{800, 1300}})
        for (const Lesson& lesson : Lessons)
            cases.push_back({std::string(lesson.Name) + " at " + std::to_string(size.x) + "x" + std::to_string(size.y), size, lesson});
    return cases;
}

class UprightPanelTest : public TutorialLayoutSwitchTest, public ::testing::WithParamInterface<PanelCase> {
protected:
    glm::ivec2 FirstSize() const override { return GetParam().Size; }
};

TEST_P(UprightPanelTest, TheLessonsPanelLiesBetweenItsCardsAndTheHelpersRow) {
    PlayBefore(GetParam().Of);
    Begin(GetParam().Of);
    ExpectPanelClear();
}

INSTANTIATE_TEST_SUITE_P(Windows, UprightPanelTest, ::testing::ValuesIn(UprightPanelCases()), ByCaseName{});

// A phone's window dragged broader mid-lesson stays upright: no layout switch, only the camera
// frames the table anew, and the panel goes where the band lies now.
TEST_F(TutorialLayoutSwitchTest, ThePanelFollowsTheCameraWhenAnUprightWindowGrowsBroader) {
    Begin(Lessons.front());
    const glm::vec2 before = ShownPanel()->AnchoredPosition();
    Resize({1280, 1400});
    EXPECT_GT(glm::distance(ShownPanel()->AnchoredPosition(), before), 1.0f) << "the panel moves";
    ExpectPanelClear();
    ExpectPanelLaidOut(TableLayout::Upright());
}

}  // namespace
}  // namespace game_test
