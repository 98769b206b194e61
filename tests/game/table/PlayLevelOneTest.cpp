#include <fstream>
#include <sstream>

#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

std::string ShippedLevel(int number) {
    std::ifstream file(std::string(PARLOUR_ASSETS_DIR) + "/SavedLevels/Level" + std::to_string(number) + ".json", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

using PlayLevelOneTest = GameFixture;

// The first level is one pile whose cards all merge, one after another, into one slot. The player
// drags whichever open table card matches the slot until the table is empty.
TEST_F(PlayLevelOneTest, DraggingEveryOpenCardIntoTheFirstSlotEmptiesTheTable) {
    const std::string level = ShippedLevel(1);
    ASSERT_FALSE(level.empty());
    StartWithLevelText(level);
    Deal();
    const size_t cards = TableCards().size();
    ASSERT_GT(cards, 1u);

    for (size_t move = 0; move < cards && notices.Count("NoCardLeft") == 0; ++move) {
        Card* inSlot = Slot(0).GetCurrentCard();
        Card* next = nullptr;
        for (Card* card : TableCards())
            if (!card->IsClosed && (!inSlot || card->TypeID == inSlot->TypeID)) next = card;
        ASSERT_NE(next, nullptr) << "no open card fits the slot after " << move << " moves";
        const engine::Ref<Card> dragged(next);
        Drag(*next, Slot(0));
        ASSERT_TRUE(!dragged || dragged->ThisCardPlace != CardPlace::InTable) << "the card did not leave the table";
        Run(0.3f);  // the cards below have turned over
    }
    EXPECT_EQ(notices.Count("NoCardLeft"), 1u);
    EXPECT_TRUE(TableCards().empty());
    EXPECT_EQ(notices.Only({"Merged"}).size(), cards - 1);
}

}  // namespace
}  // namespace game_test
