#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "tools/levels/CardType.h"
#include "tools/levels/CoverMap.h"
#include "tools/levels/LevelRecord.h"
#include "tools/levels/TableHelpers.h"

namespace LevelTools {

enum class CardKind : uint8_t { Numbered, Hammer, Wild, Bomb, Ascending, Descending, Absent };

struct DealtCard {
    CardKind Kind = CardKind::Numbered;
    int Value = 0;  // type number of a numbered, ascending or descending card
    int Ice = 0;
    int BombMoves = 0;
    bool Random = false;  // the value was drawn when the level was loaded
};

// A level as one load of it deals it: every random value drawn (table cards, ascending and
// descending cards, the deck), the covers worked out, the helpers fixed.
class DealtLevel {
public:
    DealtLevel(const LevelRecord& level, const TableHelpers& helpers, uint64_t seed)
        : Covers(level.Cards), Helpers(helpers) {
        std::mt19937_64 random(seed);
        std::uniform_int_distribution<int> value(CardType::First, CardType::Largest);
        Deal(level, [&](size_t) { return value(random); });
        if (helpers.Deck)
            for (int i = 0; i < level.DeckSize; ++i) DeckValues.push_back(value(random));
        Sort();
    }

    // The level as the game dealt it: the values it drew for the table (one for each card, in
    // file order; only those of drawn value are read), the deck in building order and the covers
    // the game worked out.
    DealtLevel(const LevelRecord& level, const TableHelpers& helpers, const std::vector<int>& drawn, std::vector<int> deck,
               CoverMap covers)
        : DeckValues(std::move(deck)), Covers(std::move(covers)), Helpers(helpers) {
        Deal(level, [&](size_t card) { return drawn.at(card); });
        Sort();
    }

    static CardKind KindOf(const CardRecord& record) {
        if (record.IsWildCard) return CardKind::Wild;
        switch (record.TypeID) {
            case CardType::Hammer: return CardKind::Hammer;
            case CardType::Bomb: return CardKind::Bomb;
            case CardType::Ascending: return CardKind::Ascending;
            case CardType::Descending: return CardKind::Descending;
            // A 2048 completes while it is loaded and never reaches the table.
            case CardType::Complete: return CardKind::Absent;
            default: break;
        }
        return record.TypeID >= 0 && record.TypeID < CardType::Count ? CardKind::Numbered : CardKind::Absent;
    }

    int Count() const { return static_cast<int>(Cards.size()); }

    std::vector<DealtCard> Cards;
    std::vector<int> DeckValues;  // in building order: the last is the first to open
    CoverMap Covers;
    TableHelpers Helpers;
    // Cards of the special kinds, in creation order; BombAbove[k] lists the cards that must
    // leave the table before bomb Bombs[k] opens.
    std::vector<int> Hammers, Bombs, Steppers, FrozenAtStart;
    std::vector<std::vector<int>> BombAbove;

private:
    // Every card of the file with its kind, ice and bomb counter; cards of drawn value take
    // theirs from the draw, called with the card's place in the file, in file order.
    template <class Draw>
    void Deal(const LevelRecord& level, Draw draw) {
        for (const CardRecord& record : level.Cards) {
            const size_t index = Cards.size();
            DealtCard card;
            card.Kind = KindOf(record);
            card.Ice = record.FrozenCount > 2 ? 2 : (record.FrozenCount < 0 ? 0 : record.FrozenCount);
            if (card.Kind == CardKind::Bomb) card.BombMoves = record.RemainingMoves;
            const bool drawn = card.Kind == CardKind::Ascending || card.Kind == CardKind::Descending ||
                               (card.Kind == CardKind::Numbered && record.TypeID == CardType::Random);
            card.Random = drawn;
            card.Value = drawn ? draw(index) : (card.Kind == CardKind::Numbered ? record.TypeID : 0);
            Cards.push_back(card);
        }
    }

    // The cards of the special kinds, listed once the covers are known.
    void Sort() {
        for (int i = 0; i < Count(); ++i) {
            const CardKind kind = Cards[i].Kind;
            if (kind == CardKind::Hammer) Hammers.push_back(i);
            if (kind == CardKind::Ascending || kind == CardKind::Descending) Steppers.push_back(i);
            if (kind == CardKind::Bomb) {
                Bombs.push_back(i);
                BombAbove.push_back(Covers.Above(i));
            }
            if (Cards[i].Ice > 0 && kind != CardKind::Absent) FrozenAtStart.push_back(i);
        }
    }
};

}  // namespace LevelTools
