#include "content/tutorials/TutorialLessons.h"

#include <algorithm>

#include "content/cards/CardTemplates.h"

namespace content {

using Cards::CardEditorType;

namespace {
// Rows of the tutorial's table, above the deck's row with a band between them for the panels.
constexpr float TopRow = 10.0f;
constexpr float MiddleRow = 7.0f;
constexpr float BottomRow = 4.5f;
constexpr float Column = 4.2f;
}  // namespace

TutorialLessons::Lesson TutorialLessons::Merge() {
    // The 2 goes into the slot; the others follow in the order they grow.
    return {"MergeTut",
            6,
            {{CardEditorType::C2, 1, {-Column, TopRow}},
             {CardEditorType::C2, 2, {0.0f, TopRow}},
             {CardEditorType::C4, 3, {Column, TopRow}},
             {CardEditorType::C8, 4, {-Column, BottomRow}},
             {CardEditorType::C16, 5, {0.0f, BottomRow}},
             {CardEditorType::C32, 6, {Column, BottomRow}}}};
}

TutorialLessons::Lesson TutorialLessons::WildCard() {
    // The wild card makes the 4 in hand an 8, which the table's 8 then merges with.
    return {"WildCardTut", 2, {{CardEditorType::C4, 1, {}, 0}, {CardEditorType::C8, 2, {0.0f, MiddleRow}}}};
}

TutorialLessons::Lesson TutorialLessons::Discard() {
    return {"DiscardTut", 1, {{CardEditorType::C128, 1, {0.0f, MiddleRow}}}};
}

TutorialLessons::Lesson TutorialLessons::Deck() {
    // The deck's 512 goes onto this one.
    return {"DeckTut", 1, {{CardEditorType::C512, 1, {}, 0}}};
}

TutorialLessons::Lesson TutorialLessons::Complete2048() {
    return {"Complete2048Tut", 1, {{CardEditorType::C1024, 1, {}, 0}, {CardEditorType::C1024, 1, {0.0f, MiddleRow}}}};
}

float TutorialLessons::CardsBottom() {
    float bottom = TopRow;
    for (const Lesson& lesson : {Merge(), WildCard(), Discard(), Deck(), Complete2048()})
        for (const Card& card : lesson.Cards)
            if (card.HandSlot < 0) bottom = std::min(bottom, card.At.y - CardTemplates::Height / 2);
    return bottom;
}

}  // namespace content
