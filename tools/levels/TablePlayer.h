#pragma once
#include <algorithm>
#include <optional>
#include <vector>

#include "tools/levels/TableState.h"

namespace LevelTools {

// A sensible player: it sees only what lies face up, looks a few moves ahead over what it
// can see, weighs a tap on the deck over the values the next card could have, and judges
// the positions it reaches by how much of the table is cleared and how much room is left
// in the hand.
class TablePlayer {
public:
    explicit TablePlayer(int depth = 2) : _depth(depth) {}

    // The move to make, or nothing when no move is left.
    std::optional<TableMove> Choose(const TableState& table) {
        const TableState view = table.PlayerView();
        std::vector<TableMove> moves;
        view.LegalMoves(moves);
        std::optional<TableMove> best;
        double bestValue = -1e18;
        for (const TableMove& move : moves) {
            const double value = ValueOf(view, move, _depth);
            if (value > bestValue + 1e-9) {
                bestValue = value;
                best = move;
            }
        }
        return best;
    }

    // How the player judges a position: large and negative for a lost one. The weights were
    // tuned by playing a pool of designs; a card off the table is the unit.
    static double Judge(const TableState& s) {
        if (s.Failed()) return -1e7;
        if (s.Won()) return 1e7;
        if (s.Dead()) return -1e6;
        double e = -TableCard * s.CardsOnTable();

        const int empty = s.EmptyHandSlots();
        e += FreeSlot * empty - (empty == 0 ? FullHand : 0.0);
        for (int a = 0; a < s.HandSlots(); ++a)
            for (int b = a + 1; b < s.HandSlots(); ++b)
                if (s.HandValue(a) != 0 && s.HandValue(a) == s.HandValue(b)) e += EqualPair;

        const DealtLevel& level = s.Level();
        for (int c = 0; c < level.Count(); ++c) {
            if (s.PlaceOf(c) != TableState::Place::Open) continue;
            const CardKind kind = s.KindOf(c);
            if (kind == CardKind::Hammer) continue;
            if (s.IceOf(c) > 0) {
                e -= UnusableOpen;
                continue;
            }
            if (kind == CardKind::Wild) {
                e += empty < s.HandSlots() ? MatchingOpen : 0.0;
                continue;
            }
            const int v = s.ValueOf(c);
            if (v == TableState::Unknown) e += UnseenOpen;
            else if (s.HandHolds(v)) e += MatchingOpen;
            else if (kind == CardKind::Ascending || kind == CardKind::Descending) e += StepperOpen - StepsToMatch(s, c);
            else e += empty > 0 ? PlaceableOpen : -UnusableOpen;
        }

        e += ClosedDeckCard * s.ClosedDeckCards();
        if (const int top = s.DeckTop(); top != TableState::Unknown)
            if (top == CardType::Wild ? empty < s.HandSlots() : s.HandHolds(top)) e += MatchingDeckTop;

        e += WildCard * s.WildCards() + Discard * s.Discards();
        if (s.StreakSlot() >= 0) e += StreakStep * (s.StreakLength() % TableState::StreakForWildCard);

        for (int f : level.FrozenAtStart)
            if (s.PlaceOf(f) != TableState::Place::Gone) e -= IceLayer * s.IceOf(f);
        for (size_t k = 0; k < level.Bombs.size(); ++k) {
            const int bomb = level.Bombs[k];
            if (s.PlaceOf(bomb) == TableState::Place::Gone) continue;
            const int above = s.CardsLeftAbove(k);
            const int slack = s.BombMovesOf(bomb) - above - 2;
            e -= CardOverBomb * above + BombDanger / (slack + 1);
        }
        return e;
    }

private:
    static constexpr double TableCard = 100.0;
    static constexpr double FreeSlot = 19.0;
    static constexpr double FullHand = 63.0;
    static constexpr double EqualPair = 4.0;
    static constexpr double UnseenOpen = 19.0;
    static constexpr double MatchingOpen = 25.0;
    static constexpr double PlaceableOpen = 7.5;
    static constexpr double UnusableOpen = 8.0;
    static constexpr double StepperOpen = 8.0;
    static constexpr double ClosedDeckCard = 12.0;
    static constexpr double MatchingDeckTop = 6.0;
    static constexpr double TapCost = 11.0;  // a tap buries the open card under the new one
    static constexpr double WildCard = 40.0;
    static constexpr double Discard = 50.0;
    static constexpr double StreakStep = 1.0;
    static constexpr double IceLayer = 10.0;
    static constexpr double CardOverBomb = 12.0;
    static constexpr double BombDanger = 300.0;

    // How many cards must be put into the hand before an ascending or descending card shows
    // a value the hand holds (10 when the hand is empty).
    static int StepsToMatch(const TableState& s, int card) {
        const bool up = s.KindOf(card) == CardKind::Ascending;
        int v = s.ValueOf(card);
        for (int steps = 1; steps < CardType::Largest; ++steps) {
            v = up ? (v == CardType::Largest ? CardType::First : v + 1) : (v == CardType::First ? CardType::Largest : v - 1);
            if (s.HandHolds(v)) return steps;
        }
        return CardType::Largest;
    }

    // The best the player expects after making the move and looking depth - 1 moves further.
    double ValueOf(const TableState& s, const TableMove& move, int depth) {
        TableState next = s;
        next.Apply(move);
        if (move.What != TableMove::Kind::TapDeck || next.DeckTop() != TableState::Unknown) return Best(next, depth - 1);
        double sum = 0.0;
        for (int v = CardType::First; v <= CardType::Largest; ++v) {
            TableState supposed = next;
            supposed.SupposeDeckTop(v);
            sum += Best(supposed, depth - 1);
        }
        return sum / (CardType::Largest - CardType::First + 1) - TapCost;
    }

    double Best(const TableState& s, int depth) {
        double best = Judge(s);
        if (depth <= 0 || s.Over()) return best;
        std::vector<TableMove> moves;
        s.LegalMoves(moves);
        for (const TableMove& move : moves) best = std::max(best, ValueOf(s, move, depth));
        return best;
    }

    int _depth;
};

}  // namespace LevelTools
