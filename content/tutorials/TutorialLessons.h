#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "game/cards/CardEditorType.h"

namespace content {

// The five lessons' tables: small, centred, one card a step. Table cards lie where they are
// written; a card in hand names its slot (0 = the first).
struct TutorialLessons {
    struct Card {
        Cards::CardEditorType Kind = Cards::CardEditorType::C2;
        int Step = 1;
        glm::vec2 At{0.0f};
        int HandSlot = -1;  // -1: on the table
    };
    struct Lesson {
        const char* Name;
        int Steps;
        std::vector<Card> Cards;
    };

    static Lesson Merge();
    static Lesson WildCard();
    static Lesson Discard();
    static Lesson Deck();
    static Lesson Complete2048();
    // The lowest edge of any lesson's card on the table, in world units: below it, down to the
    // helpers' row, the table stays empty for the lessons' panels.
    static float CardsBottom();
};

}  // namespace content
