/*
 * Scores the candidate moves of a table snapshot and picks the best one. Choose copies the
 * TableView into a Position, MovesOf lists the moves, and ValueOf plays each on a copy, tries the
 * follow-ups and keeps the highest Judge result. Positions are plain values, so trying a move
 * leaves the one it started from unchanged. A closed card uncovered during the search stays
 * unknown: it raises Revealed but does not join Open.
 */
#include "game/cards/moves/MoveChooser.h"

#include <algorithm>

#include "game/cards/CardList.h"

namespace Cards {

namespace {

// The tuning of the bot's judgement; a card off the table is the unit.
constexpr double TableCard = 100.0;
constexpr double FreeSlot = 20.0;
// Charged on top of the lost FreeSlot: filling the last empty slot costs 20 + 60 = 80, close to
// the 100 that one table card is worth.
constexpr double FullHand = 60.0;
constexpr double HandPair = 4.0;
constexpr double MatchingOpen = 25.0;
constexpr double PlaceableOpen = 7.0;
constexpr double StuckOpen = 8.0;
constexpr double RevealedCard = 15.0;
constexpr double ClosedDeckCard = 12.0;
constexpr double UsefulDeckTop = 6.0;
constexpr double UnseenDeckTop = 8.0;
constexpr double WildCardKept = 40.0;
constexpr double DiscardKept = 45.0;
// Divided by the moves the bomb has left: an open card lying on a bomb with 3 moves left costs
// 100, as much as a table card, and with 1 move left it costs 300.
constexpr double BombDanger = 300.0;
constexpr double Uncovering = 3.0;
constexpr double AtOnce = 0.01;  // weight of the position a move reaches by itself

// The part of the table the bot reasons about: the open cards, the hand and the helpers.
struct Position {
    std::vector<TableView::TableCard> Open;
    std::vector<bool> Gone;  // per open card
    std::vector<TableView::HandSlot> Hand;
    int TableLeft = 0;
    int Revealed = 0;
    int DeckTop = 0;  // -1: a card not yet seen
    int DeckClosed = 0;
    bool DeckInPlay = false;
    int WildCards = 0;
    int Discards = 0;

    explicit Position(const TableView& view)
        : Open(view.Open), Gone(view.Open.size(), false), Hand(view.Hand), TableLeft(view.CardsOnTable), DeckTop(view.DeckTop),
          DeckClosed(view.DeckClosed), DeckInPlay(view.DeckInPlay), WildCards(view.WildCards), Discards(view.Discards) {}

    int EmptySlots() const {
        return static_cast<int>(std::count_if(Hand.begin(), Hand.end(), [](const auto& s) { return s.Value == 0 && !s.Locked; }));
    }
    bool HandHolds(int value) const {
        return std::any_of(Hand.begin(), Hand.end(), [value](const auto& s) { return s.Value == value && s.CanTake; });
    }
    bool CanPlace(int value, int slot) const {
        const auto& s = Hand[static_cast<size_t>(slot)];
        if (s.Locked) return false;
        // A wild card needs a card to raise, so an empty slot refuses it, as does a card already
        // at 2048 or above. Other values fit an empty slot or an equal card.
        if (value == TableView::WildCard) return s.Value != 0 && s.CanTake && s.Value < Cards::CardList::Card2048ID;
        return s.Value == 0 || (s.Value == value && s.CanTake);
    }
    bool Merges(int value, int slot) const { return CanPlace(value, slot) && Hand[static_cast<size_t>(slot)].Value != 0; }

    // The card lands in the slot, on its own or merged one value up.
    void Land(int value, int slot) {
        auto& s = Hand[static_cast<size_t>(slot)];
        if (s.Value == 0) {
            s.Value = value;
            s.CanTake = s.CanGive = true;
            return;
        }
        // Values count doublings, so one step up is a merge: 3 onto 3 gives 4, that is 8 + 8 = 16.
        // Land checks nothing itself and relies on CanPlace having accepted the move. A card that
        // reaches 2048 leaves its slot empty and usable, with only the position kept.
        s.Value += 1;
        if (s.Value >= Cards::CardList::Card2048ID) s = {0, false, false, false, s.At};
    }
    // The card is marked, not erased, because moves name open cards by index and those indices
    // must keep matching the TableView.
    void LeaveTable(int card) {
        Gone[static_cast<size_t>(card)] = true;
        --TableLeft;
        Revealed += Open[static_cast<size_t>(card)].Uncovers;
    }

    void Apply(const TableMove& m) {
        switch (m.What) {
            case TableMove::Kind::TableToSlot:
                Land(Open[static_cast<size_t>(m.Card)].Value, m.To);
                LeaveTable(m.Card);
                break;
            case TableMove::Kind::DeckToSlot:
                Land(DeckTop, m.To);
                // Playing the top card brings up the next one: unseen (-1) while closed cards
                // remain, otherwise 0 for none. Land has to read DeckTop before this line replaces
                // it.
                DeckTop = DeckClosed > 0 ? -1 : 0;
                if (DeckClosed > 0) --DeckClosed;
                break;
            case TableMove::Kind::HandToSlot:
                Land(Hand[static_cast<size_t>(m.From)].Value, m.To);
                Hand[static_cast<size_t>(m.From)].Value = 0;
                break;
            case TableMove::Kind::WildToSlot:
                Land(TableView::WildCard, m.To);
                --WildCards;
                break;
            case TableMove::Kind::TapDeck:
                --DeckClosed;
                DeckTop = -1;
                break;
            case TableMove::Kind::DiscardTable:
                LeaveTable(m.Card);
                --Discards;
                break;
            case TableMove::Kind::DiscardHand:
                Hand[static_cast<size_t>(m.From)].Value = 0;
                --Discards;
                break;
        }
    }

    // Higher is better, and a cleared table outranks the rest. With 5 table cards and nothing
    // revealed, two empty slots start the sum at -500 + 40 = -460, while a hand without an empty
    // slot starts it at -500 - 60 = -560.
    double Judge() const {
        if (TableLeft <= 0) return 1e7;
        const int empty = EmptySlots();
        double e = -TableCard * TableLeft + FreeSlot * empty - (empty == 0 ? FullHand : 0.0) + RevealedCard * Revealed;
        // Counts pairs, not cards: three equal cards form three pairs and earn 12.
        for (size_t a = 0; a < Hand.size(); ++a)
            for (size_t b = a + 1; b < Hand.size(); ++b)
                if (Hand[a].Value != 0 && Hand[a].Value == Hand[b].Value) e += HandPair;
        for (size_t c = 0; c < Open.size(); ++c) {
            if (Gone[c]) continue;
            const auto& card = Open[c];
            if (HandHolds(card.Value)) e += MatchingOpen;
            else e += empty > 0 ? PlaceableOpen : -StuckOpen;
            e += Uncovering * card.Uncovers;
            // The test also keeps a count of 0, which means no bomb, out of the division.
            if (card.BombMovesLeft > 0) e -= BombDanger / card.BombMovesLeft;
        }
        if (DeckInPlay) {
            e += ClosedDeckCard * DeckClosed;
            if (DeckTop < 0) e += UnseenDeckTop;
            else if (DeckTop == TableView::WildCard ? empty < static_cast<int>(Hand.size()) : HandHolds(DeckTop)) e += UsefulDeckTop;
        }
        return e + WildCardKept * WildCards + DiscardKept * Discards;
    }
};

// Lists the moves open to a position, with each merge but only the first empty slot for a card.
// For an 8 and the slots empty, 8, empty it offers slots 0 and 1 and skips slot 2, which keeps the
// two-move search small.
void MovesOf(const Position& p, std::vector<TableMove>& moves) {
    const int slots = static_cast<int>(p.Hand.size());
    for (int c = 0; c < static_cast<int>(p.Open.size()); ++c) {
        if (p.Gone[static_cast<size_t>(c)]) continue;
        bool placed = false;  // one empty slot is as good as another
        for (int s = 0; s < slots; ++s) {
            const bool merge = p.Merges(p.Open[static_cast<size_t>(c)].Value, s);
            if (!p.CanPlace(p.Open[static_cast<size_t>(c)].Value, s) || (!merge && placed)) continue;
            placed |= !merge;
            moves.push_back(TableMove::TableToSlot(c, s));
        }
    }
    // Both special values stop here: 0 is no open deck card and -1 is one whose value is unknown.
    if (p.DeckTop > 0) {
        bool placed = false;
        for (int s = 0; s < slots; ++s) {
            const bool merge = p.Merges(p.DeckTop, s);
            if (!p.CanPlace(p.DeckTop, s) || (!merge && placed)) continue;
            placed |= !merge;
            moves.push_back(TableMove::DeckToSlot(s));
        }
    }
    for (int f = 0; f < slots; ++f) {
        const auto& from = p.Hand[static_cast<size_t>(f)];
        if (from.Value == 0 || !from.CanGive) continue;
        // Hand cards are offered only as merges, since moving one to an empty slot would just
        // change which slot is free.
        for (int s = 0; s < slots; ++s)
            if (s != f && p.Merges(from.Value, s)) moves.push_back(TableMove::HandToSlot(f, s));
    }
    if (p.WildCards > 0)
        for (int s = 0; s < slots; ++s)
            if (p.CanPlace(TableView::WildCard, s)) moves.push_back(TableMove::WildToSlot(s));
    if (p.DeckInPlay && p.DeckClosed > 0) moves.push_back(TableMove::TapDeck());
    if (p.Discards > 0) {
        for (int c = 0; c < static_cast<int>(p.Open.size()); ++c)
            if (!p.Gone[static_cast<size_t>(c)]) moves.push_back(TableMove::DiscardTable(c));
        for (int f = 0; f < slots; ++f)
            if (p.Hand[static_cast<size_t>(f)].Value != 0 && p.Hand[static_cast<size_t>(f)].CanGive)
                moves.push_back(TableMove::DiscardHand(f));
    }
}

// A move is worth the best position it leads to within two moves; between equals, the one that
// is better at once wins, so a merge is not put off behind a card that could wait.
double ValueOf(const Position& from, const TableMove& move) {
    Position next = from;
    next.Apply(move);
    const double now = next.Judge();
    // Starting from the move's own score means that a move with no follow-up, or only worse ones,
    // is still judged fairly by where it leads at once.
    double best = now;
    std::vector<TableMove> follow;
    MovesOf(next, follow);
    for (const TableMove& then : follow) {
        if (then.What == TableMove::Kind::TapDeck) continue;  // what it turns up is not known yet
        Position after = next;
        after.Apply(then);
        best = std::max(best, after.Judge());
    }
    // Suppose two moves both lead to -200, one standing at -250 at once and the other at -300:
    // they score -202.5 and -203, so the first wins.
    return best + AtOnce * now;
}

}  // namespace

std::optional<TableMove> MoveChooser::Choose(const TableView& table) {
    const Position now(table);
    std::vector<TableMove> moves;
    MovesOf(now, moves);
    std::optional<TableMove> best;
    double bestValue = -1e18;
    for (const TableMove& move : moves) {
        const double value = ValueOf(now, move);
        // The strict comparison keeps the earliest of equal moves in MovesOf's order, so the same
        // table gives the same answer. The starting value lies far below real scores, and an empty
        // list leaves best unset.
        if (value > bestValue) {
            bestValue = value;
            best = move;
        }
    }
    return best;
}

}  // namespace Cards
