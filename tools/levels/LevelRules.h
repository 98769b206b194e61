/*
 * Checks a finished level record against the rules for its place in the game and gathers a line of
 * text for each rule it breaks; an empty list means the level passes. It works in two passes: the
 * level's totals and each card by itself come first, and only if those are clean is a cover map
 * built for the checks that compare cards with each other. The checks share no state beyond that
 * map and the callback that adds to the list. LevelDesigner runs this before its fast model and
 * drops a design as soon as the list holds anything.
 */
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "tools/levels/CardType.h"
#include "tools/levels/CoverMap.h"
#include "tools/levels/LevelRecord.h"
#include "tools/levels/TableGeometry.h"
#include "tools/levels/TableHelpers.h"
#include "tools/levels/TableState.h"

namespace LevelTools {

// What a shipped level must be: every record in range and on the table, a layout the scene
// draws cleanly, special cards the table can resolve, and only the helpers that are in play
// at its place in the game.
class LevelRules {
public:
    // The limit itself is allowed. Decks from LevelBlueprint stay well under it: at most 15, and
    // Tuned adds no more than 3 at the lowest hardness.
    static constexpr int MaxDeckSize = 30;
    static constexpr float RestingZTolerance = 0.01f;

    static std::vector<std::string> Check(const LevelRecord& level, int number) {
        std::vector<std::string> problems;
        auto problem = [&](const std::string& text) { problems.push_back(text); };
        if (level.LevelIndex != number) problem("LevelIndex is " + std::to_string(level.LevelIndex));
        if (level.Cards.empty()) problem("no cards on the table");
        if (static_cast<int>(level.Cards.size()) > TableState::MaxCards)
            problem("more than " + std::to_string(TableState::MaxCards) + " cards");
        if (level.DeckSize < 0 || level.DeckSize > MaxDeckSize) problem("DeckSize out of range");
        if (number < TableHelpers::DeckLevel && level.DeckSize != 0) problem("a deck before the deck is in play");

        for (size_t i = 0; i < level.Cards.size(); ++i) CheckRecord(level.Cards[i], number, "card " + std::to_string(i), problem);
        // The checks below take the records as sound, so any problem so far ends the check here.
        // Overlaps or uncovered bombs therefore show up only once the simpler problems are gone,
        // and the code below can count on at least one card and at most MaxCards.
        if (!problems.empty()) return problems;

        const CoverMap covers(level.Cards);
        CheckLayout(level, covers, problem);
        CheckSpecials(level, covers, problem);
        if (number == 1) CheckFirstLevel(level, covers, problem);
        return problems;
    }

private:
    template <typename Problem>
    static void CheckRecord(const CardRecord& card, int number, const std::string& name, Problem& problem) {
        // Leaves at once, since the rules below compare the type. The others don't return, so one
        // card can report several problems.
        if (card.TypeID < 0 || card.TypeID >= CardType::Count) return problem(name + ": TypeID out of range");
        if (card.TypeID == CardType::Complete) problem(name + ": a 2048 would complete while loading");
        if ((card.TypeID == CardType::Wild) != card.IsWildCard) problem(name + ": TypeID and IsWildCard disagree");
        if (card.FrozenCount < 0 || card.FrozenCount > 2) problem(name + ": FrozenCount out of range");
        if (card.FrozenCount > 0 && !(card.TypeID <= CardType::Largest || card.TypeID == CardType::Ascending ||
                                      card.TypeID == CardType::Descending))
            problem(name + ": only numbered cards can be frozen");
        // Compares two conditions, so it catches both a bomb with no moves and another card that
        // has some.
        if ((card.TypeID == CardType::Bomb) != (card.RemainingMoves > 0))
            problem(name + ": RemainingMoves belongs to bombs, and every bomb needs some");
        if (card.LayerZ < 0) problem(name + ": negative LayerZ");
        if (!TableGeometry::InsideTable(card.InitPos.x, card.InitPos.y)) problem(name + ": outside the table");
        // Layer and z are stored separately in the record, so they could drift apart; the
        // tolerance only absorbs float rounding.
        if (std::fabs(card.InitPos.z - TableGeometry::RestingZ(card.LayerZ)) > RestingZTolerance)
            problem(name + ": z is not LayerZ x -0.3");
        if (card.InitRot.x != 0.0f || card.InitRot.y != 0.0f || std::fabs(card.InitRot.z) > TableGeometry::MaxTilt)
            problem(name + ": InitRot is not a small tilt about z");
        if (number < TableHelpers::DeckLevel && card.IsWildCard) problem(name + ": a wild card before the deck is in play");
    }

    template <typename Problem>
    static void CheckLayout(const LevelRecord& level, const CoverMap& covers, Problem& problem) {
        const auto& cards = level.Cards;
        for (size_t i = 0; i < cards.size(); ++i)
            for (size_t j = i + 1; j < cards.size(); ++j) {
                const float depth = CoverMap::Depth(cards[i], cards[j]);
                const std::string pair = "cards " + std::to_string(i) + " and " + std::to_string(j);
                // A positive depth is an overlap, which only cards of different layers may have.
                // Depths near zero on either side are refused too, so that whether one card covers
                // another never hangs on a hair's breadth.
                if (cards[i].LayerZ == cards[j].LayerZ && depth > 0.0f) problem(pair + " overlap in one layer");
                else if (std::fabs(depth) < TableGeometry::AmbiguousDepth) problem(pair + " almost touch");
            }
        int covered = 0;
        for (int i = 0; i < covers.Count(); ++i) covered += covers.IsCoveredAtStart(i);
        // One or two cards may all lie open; from three on, at least one must start covered.
        if (cards.size() > 2 && covered == 0) problem("no card covers another");
    }

    template <typename Problem>
    static void CheckSpecials(const LevelRecord& level, const CoverMap& covers, Problem& problem) {
        int ice = 0, hammers = 0;
        for (size_t i = 0; i < level.Cards.size(); ++i) {
            const CardRecord& card = level.Cards[i];
            const std::string name = "card " + std::to_string(i);
            const bool covered = covers.IsCoveredAtStart(static_cast<int>(i));
            ice += card.FrozenCount;
            hammers += card.TypeID == CardType::Hammer;
            // An open bomb would go off the table at the deal, an open frozen card would never
            // call a hammer, an open wild card would stay on the table instead of joining the deck.
            if (!covered && card.TypeID == CardType::Bomb) problem(name + ": a bomb nothing covers");
            if (!covered && card.FrozenCount > 0) problem(name + ": a frozen card nothing covers");
            if (!covered && card.IsWildCard) problem(name + ": a wild card nothing covers");
            // The counter must exceed the number of cards above the bomb by at least two: with 3
            // cards above, 5 moves pass and 4 do not.
            if (card.TypeID == CardType::Bomb &&
                card.RemainingMoves < static_cast<int>(covers.Above(static_cast<int>(i)).size()) + 2)
                problem(name + ": the bomb goes off before it can be reached");
        }
        // Ice is counted in layers, not cards: one card with two layers and one with a single
        // layer need exactly three hammers. Spare hammers are a problem as well.
        if (ice != hammers)
            problem(std::to_string(ice) + " layers of ice but " + std::to_string(hammers) + " hammers");
    }

    // The first level is played with one hand slot and a guided first merge: two open 2s,
    // then a 4, then an 8, each the only card to turn up when the ones before it are gone.
    template <typename Problem>
    static void CheckFirstLevel(const LevelRecord& level, const CoverMap& covers, Problem& problem) {
        for (const CardRecord& card : level.Cards)
            if (card.TypeID < CardType::First || card.TypeID > CardType::Largest || card.FrozenCount > 0) {
                problem("the first level holds other than plain numbered cards");
                return;
            }
        std::vector<int> open;
        for (int i = 0; i < covers.Count(); ++i)
            if (!covers.IsCoveredAtStart(i)) open.push_back(i);
        // The count is tested first, so both indexes exist when the types are read. Type 1 is a 2,
        // type 2 a 4 and type 3 an 8.
        if (open.size() != 2 || level.Cards[open[0]].TypeID != 1 || level.Cards[open[1]].TypeID != 1) {
            problem("the first level does not open with two 2s");
            return;
        }
        std::vector<char> gone(level.Cards.size(), 0);
        for (int i : open) gone[i] = 1;
        // Plays the opening through by marking cards as gone: with both 2s gone the 4 must be the
        // one card freed, and with that gone too, the 8. Cards that turn up after the 8 are not
        // looked at.
        for (int type : {2, 3}) {
            std::vector<int> next;
            for (int i = 0; i < covers.Count(); ++i) {
                if (gone[i]) continue;
                bool free = true;
                // One remaining cover is enough to keep the card from being free.
                for (int j : covers.CoveredBy(i)) free &= gone[j] != 0;
                if (free) next.push_back(i);
            }
            // Two cards freed together fail even if one has the right type, as the guided merge
            // allows a single next card.
            if (next.size() != 1 || level.Cards[next[0]].TypeID != type) {
                problem("the first level does not turn up the " + std::to_string(CardType::Value(type)) + " next");
                return;
            }
            gone[next[0]] = 1;
        }
    }
};

}  // namespace LevelTools
