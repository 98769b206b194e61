// The level tools' fast model of the table against the game itself: every shipped level is
// dealt in the game, the dealt table (values drawn, covers, deck order) is handed to the model,
// the model plays it as the sensible player does, and each of its moves is made in the game
// with the pointer. After every move both must show the same table, hand, deck and helpers.
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "game/GameFixture.h"
#include "game/cards/components/bomb/BombCardCounter.h"
#include "game/core/events/ComboManagerEvents.h"
#include "tools/levels/LevelFile.h"
#include "tools/levels/TablePlayer.h"
#include "tools/levels/TableState.h"

namespace game_test {
namespace {

using LevelTools::CardKind;
using LevelTools::TableState;

constexpr int LevelCount = 55;
constexpr int LevelsPlayed = 20;  // every slot and helper in play, no hint running
// Long enough for a card to turn over and a wild card's flight into the deck to end.
constexpr float SettleSeconds = 2.5f;
constexpr int MaxPauses = 10;

std::string LevelPath(int number) { return std::string(PARLOUR_ASSETS_DIR) + "/SavedLevels/Level" + std::to_string(number) + ".json"; }

class ModelReplay : public GameFixture, public testing::WithParamInterface<int> {
protected:
    LevelTools::TableHelpers Helpers() const {
        LevelTools::TableHelpers helpers = LevelTools::TableHelpers::ForLevel(LevelsPlayed);
        helpers.WildCards = 1;
        helpers.Discards = 1;
        return helpers;
    }

    // The game's table cards in the order of the file's records: the level makes them in that
    // order (two records may rest on one spot, so the spot does not tell them apart).
    void FindCards(const LevelTools::LevelRecord& level) {
        std::vector<Card*> made = TableCards();
        std::sort(made.begin(), made.end(), [](const Card* a, const Card* b) { return a->InstanceID < b->InstanceID; });
        ASSERT_EQ(made.size(), level.Cards.size());
        for (size_t i = 0; i < made.size(); ++i) {
            const LevelTools::CardRecord& record = level.Cards[i];
            ASSERT_LT(glm::distance(glm::vec2(made[i]->InitPos), glm::vec2(record.InitPos.x, record.InitPos.y)), 0.01f) << "card " << i;
            _index[made[i]] = static_cast<int>(i);
            _cards.emplace_back(made[i]);
        }
    }

    LevelTools::DealtLevel DealtByTheGame(const LevelTools::LevelRecord& level) {
        std::vector<int> drawn;
        std::vector<std::vector<int>> coveredBy;
        for (const auto& card : _cards) {
            drawn.push_back(card->TypeID);
            coveredBy.emplace_back();
            for (const auto& above : card->CardsAbove)
                if (above && _index.contains(above.Get())) coveredBy.back().push_back(_index.at(above.Get()));
        }
        // The closed deck cards open highest layer first; the open one was built last.
        std::vector<Card*> closed;
        for (const auto& card : Deck().GetClosedCardsInDeck())
            if (card) closed.push_back(card.Get());
        std::stable_sort(closed.begin(), closed.end(), [](const Card* a, const Card* b) { return a->LayerZ < b->LayerZ; });
        std::vector<int> deck;
        for (const Card* card : closed) deck.push_back(card->TypeID);
        if (const Card* open = Deck().GetCurrentOpenCard()) deck.push_back(open->TypeID);
        return LevelTools::DealtLevel(level, Helpers(), drawn, deck, LevelTools::CoverMap(coveredBy));
    }

    // The table, hand, deck and helpers, written the same way for the model and the game.
    static std::string Describe(const TableState& s) {
        std::ostringstream out;
        for (int i = 0; i < s.Level().Count(); ++i) {
            if (s.PlaceOf(i) == TableState::Place::Gone) continue;
            out << i << Face(s.KindOf(i), s.PlaceOf(i) == TableState::Place::Covered) << Shown(s.KindOf(i), s.ValueOf(i));
            if (s.IceOf(i) > 0) out << "*" << s.IceOf(i);
            if (s.KindOf(i) == CardKind::Bomb) out << "b" << s.BombMovesOf(i);
            out << " ";
        }
        out << "| hand";
        for (int slot = 0; slot < s.HandSlots(); ++slot) out << " " << s.HandValue(slot);
        out << " | deck " << s.ClosedDeckCards() << " top " << s.DeckTop() << " | wild " << s.WildCards() << " discards " << s.Discards();
        return out.str();
    }

    std::string DescribeGame() {
        std::ostringstream out;
        for (size_t i = 0; i < _cards.size(); ++i) {
            const Card* card = _cards[i].Get();
            if (!card || card->ThisCardPlace != CardPlace::InTable) continue;
            const CardKind kind = _kinds[i];
            out << i << Face(kind, card->IsClosed) << Shown(kind, card->TypeID);
            if (card->FrozenCount > 0) out << "*" << card->FrozenCount;
            if (const auto* bomb = card->GetComponent<Cards::CardComponents::BombCards::BombCardCounter>()) out << "b" << bomb->GetRemainingMoves();
            out << " ";
        }
        out << "| hand";
        for (int slot = 0; slot < static_cast<int>(Cards::HandSlotManager::Instance->MyHandSlots.size()); ++slot)
            out << " " << (Slot(slot).GetCurrentCard() ? Slot(slot).GetCurrentCard()->TypeID : 0);
        int closed = 0;
        for (const auto& card : Deck().GetClosedCardsInDeck()) closed += card && card->IsClosed;
        const Card* top = Deck().GetCurrentOpenCard();
        out << " | deck " << closed << " top " << (top && top->ThisCardPlace == CardPlace::InDeck ? top->TypeID : 0) << " | wild "
            << PlayerManager().GetWildCards() << " discards " << PlayerManager().GetDiscards();
        return out.str();
    }

    // A bomb never turns face down: it lies on the table until it is uncovered and goes off.
    static const char* Face(CardKind kind, bool closed) { return kind == CardKind::Bomb ? "" : closed ? "c" : "o"; }

    // A numbered or stepping card by its value; the others by their kind alone.
    static std::string Shown(CardKind kind, int value) {
        switch (kind) {
            case CardKind::Numbered: return std::to_string(value);
            case CardKind::Ascending: return "^" + std::to_string(value);
            case CardKind::Descending: return "v" + std::to_string(value);
            case CardKind::Hammer: return "H";
            case CardKind::Wild: return "W";
            case CardKind::Bomb: return "B";
            case CardKind::Absent: break;
        }
        return "?";
    }

    void Perform(const Cards::TableMove& move) {
        using Kind = Cards::TableMove::Kind;
        const glm::vec3 discard = Discard().GetTransform().Position();
        switch (move.What) {
            case Kind::TableToSlot: DragToSlot(*_cards.at(move.Card), move.To); break;
            case Kind::DeckToSlot: DragToSlot(*Deck().GetCurrentOpenCard(), move.To); break;
            case Kind::HandToSlot: DragToSlot(*Slot(move.From).GetCurrentCard(), move.To); break;
            case Kind::WildToSlot: {
                const auto& wild = WildSlot().GetCurrentWildCards();
                auto ready = std::find_if(wild.rbegin(), wild.rend(), [](const auto& c) { return c && !c->GetIsInputLocked(); });
                ASSERT_NE(ready, wild.rend()) << "no wild card to drag";
                DragToSlot(**ready, move.To);
                break;
            }
            case Kind::TapDeck: TapDeck(); break;
            case Kind::DiscardTable: Drag(*_cards.at(move.Card), discard); break;
            case Kind::DiscardHand: Drag(*Slot(move.From).GetCurrentCard(), discard); break;
        }
        // A strike closes the input gate only once the frozen card has turned over, so the table
        // has settled when the gate is still open after a pause.
        for (int pauses = 0; pauses < MaxPauses; ++pauses) {
            RunUntil([this] { return CanInput(); }, 10.0f);
            Run(SettleSeconds);
            if (CanInput()) break;
        }
    }

    std::vector<engine::Ref<Card>> _cards;
    std::map<const Card*, int> _index;
    std::vector<CardKind> _kinds;
    Cards::Rewards2048 _drawnReward = Cards::Rewards2048::None;
};

TableState::Reward ModelReward(Cards::Rewards2048 reward) {
    switch (reward) {
        case Cards::Rewards2048::WildCard: return TableState::Reward::Wild;
        case Cards::Rewards2048::Discard: return TableState::Reward::Discard;
        default: return TableState::Reward::Coin;
    }
}

TEST_P(ModelReplay, TheModelAndTheGameShowTheSameTableAfterEveryMove) {
    const std::optional<LevelTools::LevelRecord> level = LevelTools::LevelFile::Read(LevelPath(GetParam()));
    ASSERT_TRUE(level);
    std::ifstream file(LevelPath(GetParam()));
    std::stringstream text;
    text << file.rdbuf();
    // The game draws each 2048 reward in advance from its own random source; the model is told.
    OnEach(Cards::Events::ComboManagerEvents::OnNewStreak2048RewardSet, [this](Cards::Rewards2048 reward) { _drawnReward = reward; });
    PlayerStart player;
    player.TotalLevelsPlayed = LevelsPlayed;
    player.WildCards = Helpers().WildCards;
    player.Discards = Helpers().Discards;
    StartWithLevelText(text.str(), player);
    Deal();
    ASSERT_NO_FATAL_FAILURE(FindCards(*level));
    for (const LevelTools::CardRecord& record : level->Cards) _kinds.push_back(LevelTools::DealtLevel::KindOf(record));

    const LevelTools::DealtLevel dealt = DealtByTheGame(*level);
    TableState model(dealt, Seed);
    model.SetNextReward(ModelReward(_drawnReward));
    ASSERT_EQ(Describe(model), DescribeGame()) << "as dealt";
    LevelTools::TablePlayer player2;
    for (int moves = 0; !model.Over() && moves < 400; ++moves) {
        const std::optional<Cards::TableMove> move = player2.Choose(model);
        if (!move) break;
        ASSERT_TRUE(model.Apply(*move)) << move->ToString();
        Perform(*move);
        // A won level ends at once: the deck turns into coins and the table is empty.
        if (model.Won()) {
            EXPECT_TRUE(Cards::CardManager::Instance->CardsInTable.empty()) << "the game still has table cards when the model has won";
            break;
        }
        ASSERT_EQ(Describe(model), DescribeGame()) << "after move " << moves + 1 << ": " << move->ToString();
        model.SetNextReward(ModelReward(_drawnReward));
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ModelReplay, testing::Range(1, LevelCount + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace game_test
