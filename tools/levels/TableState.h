#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "game/cards/moves/TableMove.h"
#include "tools/levels/CardType.h"
#include "tools/levels/DealtLevel.h"

namespace LevelTools {

using Cards::TableMove;

// The rules of the table, played without animation: covers and opening, hand slots and
// merges, the deck with its open pile, streaks and the 2048 rewards, wild cards, discards,
// frozen cards and hammers, bombs, ascending and descending cards. Whatever the game does
// over a few seconds (a hammer's strike, a wild card's flight into the deck) is settled
// before the next move, since the player could always wait for it.
class TableState {
public:
    static constexpr int MaxCards = 96;
    static constexpr int MaxDeck = 64;
    static constexpr int Unknown = 0;  // a value the player cannot see
    static constexpr int StreakForWildCard = 5;
    static constexpr int CompletionsPerReward = 3;

    // What every third 2048 pays: drawn in advance, as the game shows it beforehand.
    enum class Reward : uint8_t { Coin, Wild, Discard };

    // Covered: face down under other cards. Open: face up (a hammer waiting for a target).
    // Striking: a hammer on its way. Flying: a wild card on its way into the deck.
    enum class Place : uint8_t { Covered, Open, Striking, Flying, Gone };

    static bool Fits(const DealtLevel& level) {
        int wilds = 0;
        for (const DealtCard& card : level.Cards) wilds += card.Kind == CardKind::Wild;
        return level.Count() <= MaxCards && static_cast<int>(level.DeckValues.size()) + wilds <= MaxDeck;
    }

    // The table as it stands when the deal has ended and the deck has opened its first card.
    TableState(const DealtLevel& level, uint64_t rewardSeed) : _level(&level), _random(rewardSeed * 2 + 1) {
        if (!Fits(level)) {
            _failed = true;
            return;
        }
        _openSlots = level.Helpers.OpenHandSlots;
        _wildCards = level.Helpers.WildCards;
        _discards = level.Helpers.Discards;
        _nextReward = DrawReward();
        const int n = level.Count();
        for (int i = 0; i < n; ++i) {
            const DealtCard& card = level.Cards[i];
            _value[i] = static_cast<int8_t>(card.Value);
            _ice[i] = static_cast<int8_t>(card.Ice);
            _moves[i] = static_cast<int16_t>(card.BombMoves);
            if (card.Kind == CardKind::Absent) {
                _place[i] = Place::Gone;
                continue;
            }
            ++_cardsOnTable;
            for (int j : level.Covers.CoveredBy(i)) _coversLeft[i] += level.Cards[j].Kind != CardKind::Absent;
            _place[i] = _coversLeft[i] > 0 ? Place::Covered : Place::Open;
        }
        // A bomb that nothing covers leaves the table at once; hammers and wild cards that
        // lie open stay where they are, and no frozen card calls a hammer yet.
        for (int i = 0; i < n; ++i)
            if (_place[i] == Place::Open && level.Cards[i].Kind == CardKind::Bomb) LeaveTable(i);
        Settle();
        for (int value : level.DeckValues) _closed[_closedCount++] = static_cast<int8_t>(value);
        OpenDeckTop();
    }

    bool Won() const { return _cardsOnTable == 0 && !_failed; }
    bool Failed() const { return _failed; }
    bool Over() const { return _failed || _cardsOnTable == 0; }

    // True when the level can no longer be won whatever the player does: a bomb must go off
    // before it can be reached, more ice is left than hammers, or a hammer waits for a frozen
    // card that will never turn up.
    bool Dead() const {
        if (_failed) return true;
        int ice = 0, hammers = 0;
        bool frozenToCome = false;
        for (int f : _level->FrozenAtStart)
            if (_place[f] != Place::Gone) {
                ice += _ice[f];
                frozenToCome |= _place[f] == Place::Covered && _ice[f] > 0;
            }
        for (int h : _level->Hammers)
            if (_place[h] != Place::Gone) {
                ++hammers;
                if (_place[h] == Place::Open && !frozenToCome) return true;
            }
        if (ice > hammers) return true;
        for (size_t k = 0; k < _level->Bombs.size(); ++k) {
            const int bomb = _level->Bombs[k];
            if (_place[bomb] == Place::Gone) continue;
            if (_moves[bomb] - CardsLeftAbove(k) - 1 < 1) return true;
        }
        return false;
    }

    const DealtLevel& Level() const { return *_level; }
    int CardsOnTable() const { return _cardsOnTable; }
    Place PlaceOf(int card) const { return _place[card]; }
    CardKind KindOf(int card) const { return _level->Cards[card].Kind; }
    int ValueOf(int card) const { return _value[card]; }
    int IceOf(int card) const { return _ice[card]; }
    int BombMovesOf(int card) const { return _moves[card]; }
    // How many cards still lie above bomb number k of the level's bombs.
    int CardsLeftAbove(size_t bombIndex) const {
        int left = 0;
        for (int j : _level->BombAbove[bombIndex]) left += _place[j] != Place::Gone;
        return left;
    }
    // A card the player could pick up now (its value may still be unknown to the player).
    bool IsPlayable(int card) const {
        const CardKind kind = KindOf(card);
        return _place[card] == Place::Open && _ice[card] == 0 &&
               (kind == CardKind::Numbered || kind == CardKind::Ascending || kind == CardKind::Descending ||
                kind == CardKind::Wild);
    }

    int HandSlots() const { return _openSlots; }
    int HandValue(int slot) const { return _hand[slot]; }
    int EmptyHandSlots() const {
        int empty = 0;
        for (int s = 0; s < _openSlots; ++s) empty += _hand[s] == 0;
        return empty;
    }
    bool HandHolds(int value) const {
        for (int s = 0; s < TableHelpers::HandSlots; ++s)
            if (_hand[s] == value) return true;
        return false;
    }

    int ClosedDeckCards() const { return _closedCount; }
    int OpenDeckCards() const { return _openCount; }
    // Type of the deck's playable card (13 for a wild card), 0 when there is none or unseen.
    int DeckTop() const { return _openCount > 0 ? _open[_openCount - 1] : 0; }

    int WildCards() const { return _wildCards; }
    int Discards() const { return _level->Helpers.DiscardSlot ? _discards : 0; }
    int StreakSlot() const { return _streakSlot; }
    int StreakLength() const { return _streakLength; }
    int Completed2048() const { return _completed; }

    void LegalMoves(std::vector<TableMove>& out) const {
        out.clear();
        if (Over()) return;
        const int firstEmpty = FirstEmptySlot();
        const bool discard = Discards() > 0;
        for (int c = 0; c < _level->Count(); ++c) {
            if (!IsPlayable(c)) continue;
            if (KindOf(c) == CardKind::Wild) {
                for (int s = 0; s < _openSlots; ++s)
                    if (_hand[s] != 0) out.push_back(TableMove::TableToSlot(c, s));
                continue;
            }
            if (discard) out.push_back(TableMove::DiscardTable(c));
            if (_value[c] == Unknown) continue;
            for (int s = 0; s < _openSlots; ++s)
                if (_hand[s] == _value[c]) out.push_back(TableMove::TableToSlot(c, s));
            if (firstEmpty >= 0) out.push_back(TableMove::TableToSlot(c, firstEmpty));
        }
        if (const int top = DeckTop(); top != Unknown)
            for (int s = 0; s < _openSlots; ++s)
                if (top == CardType::Wild ? _hand[s] != 0 : (_hand[s] == top || s == firstEmpty))
                    out.push_back(TableMove::DeckToSlot(s));
        const bool stepping = SteppersWaiting();
        for (int a = 0; a < TableHelpers::HandSlots; ++a) {
            if (_hand[a] == 0) continue;
            for (int b = 0; b < _openSlots; ++b)
                if (b != a && _hand[b] == _hand[a]) out.push_back(TableMove::HandToSlot(a, b));
            // Moving a card to another empty slot only matters for the cards that change
            // value whenever a card is put into a slot.
            if (stepping && firstEmpty >= 0) out.push_back(TableMove::HandToSlot(a, firstEmpty));
            if (discard) out.push_back(TableMove::DiscardHand(a));
            if (_wildCards > 0 && a < _openSlots) out.push_back(TableMove::WildToSlot(a));
        }
        if (_level->Helpers.Deck && _closedCount > 0) out.push_back(TableMove::TapDeck());
    }

    // Carries the move out; false, with nothing changed, when the table does not allow it.
    bool Apply(const TableMove& move) {
        if (Over()) return false;
        switch (move.What) {
            case TableMove::Kind::TableToSlot: return PlayTableCard(move.Card, move.To);
            case TableMove::Kind::DeckToSlot: return PlayDeckCard(move.To);
            case TableMove::Kind::HandToSlot: return MoveHandCard(move.From, move.To);
            case TableMove::Kind::WildToSlot: return PlayWildCard(move.To);
            case TableMove::Kind::TapDeck:
                if (!_level->Helpers.Deck || _closedCount == 0) return false;
                OpenDeckTop();
                return true;
            case TableMove::Kind::DiscardTable:
                if (Discards() == 0 || move.Card < 0 || move.Card >= _level->Count() || !IsPlayable(move.Card) ||
                    KindOf(move.Card) == CardKind::Wild)
                    return false;
                --_discards;
                LeaveTable(move.Card);
                Settle();
                return true;
            case TableMove::Kind::DiscardHand:
                if (Discards() == 0 || !IsSlot(move.From, TableHelpers::HandSlots) || _hand[move.From] == 0)
                    return false;
                --_discards;
                EmptySlot(move.From);
                return true;
        }
        return false;
    }

    // The table as the player sees it: the values of face-down cards and of the deck's closed
    // cards are unknown; the kinds of hammers, bombs, wild cards and the ice are in view.
    TableState PlayerView() const {
        TableState view = *this;
        view._view = true;
        for (int i = 0; i < _level->Count(); ++i)
            if (_place[i] == Place::Covered && _level->Cards[i].Kind != CardKind::Wild) view._value[i] = Unknown;
        for (int k = 0; k < _closedCount; ++k)
            if (_closed[k] != CardType::Wild) view._closed[k] = Unknown;
        return view;
    }

    // In a player's view: suppose the deck's playable card has this value (for weighing a tap).
    void SupposeDeckTop(int value) {
        if (_openCount > 0 && _open[_openCount - 1] == Unknown) _open[_openCount - 1] = static_cast<int8_t>(value);
    }

    // The reward the next third 2048 pays, as a game that drew its own has shown it.
    void SetNextReward(Reward reward) { _nextReward = reward; }

private:
    struct Pending {
        bool Strike;  // a hammer's strike, otherwise a wild card's landing in the deck
        int8_t Card;
        int8_t Target;
    };

    static bool IsSlot(int slot, int count) { return slot >= 0 && slot < count; }

    int FirstEmptySlot() const {
        for (int s = 0; s < _openSlots; ++s)
            if (_hand[s] == 0) return s;
        return -1;
    }

    bool SteppersWaiting() const {
        for (int j : _level->Steppers)
            if (_place[j] == Place::Open && _value[j] != Unknown) return true;
        return false;
    }

    // The card leaves the table: every bomb counts a move, and the cards it covered may open.
    void LeaveTable(int card) {
        _place[card] = Place::Gone;
        --_cardsOnTable;
        CountMove(card);
        for (int j : _level->Covers.Covering(card))
            if (_coversLeft[j] > 0 && --_coversLeft[j] == 0 && _place[j] == Place::Covered) OpenCard(j);
    }

    // A bomb still hears the notice of its own leaving.
    void CountMove(int leaving) {
        for (int b : _level->Bombs)
            if (_place[b] != Place::Gone || b == leaving)
                if (--_moves[b] == 0) _failed = true;
    }

    void OpenCard(int card) {
        switch (KindOf(card)) {
            case CardKind::Numbered:
            case CardKind::Ascending:
            case CardKind::Descending:
                _place[card] = Place::Open;
                if (_ice[card] > 0) CallWaitingHammers(card);
                break;
            case CardKind::Hammer:
                _place[card] = Place::Open;
                SeekTarget(card);
                break;
            case CardKind::Wild:
                _place[card] = Place::Flying;
                InsertIntoDeck(CardType::Wild);
                _pending.push_back({false, static_cast<int8_t>(card), -1});
                break;
            case CardKind::Bomb: LeaveTable(card); break;
            case CardKind::Absent: break;
        }
    }

    // Every open hammer that has not struck yet strikes the frozen card that just turned up.
    void CallWaitingHammers(int frozen) {
        for (int h : _level->Hammers)
            if (_place[h] == Place::Open) {
                _place[h] = Place::Striking;
                _pending.push_back({true, static_cast<int8_t>(h), static_cast<int8_t>(frozen)});
            }
    }

    // A hammer that turns up strikes an open card that was frozen when the level began. The
    // order in which the game lists them is not fixed, so a card already free of ice is taken
    // first: the hammer is then spent for nothing, which is the worse case.
    void SeekTarget(int hammer) {
        int spent = -1, frozen = -1;
        for (int f : _level->FrozenAtStart)
            if (_place[f] == Place::Open) {
                if (_ice[f] == 0 && spent < 0) spent = f;
                if (_ice[f] > 0 && frozen < 0) frozen = f;
            }
        const int target = spent >= 0 ? spent : frozen;
        if (target < 0) return;
        _place[hammer] = Place::Striking;
        _pending.push_back({true, static_cast<int8_t>(hammer), static_cast<int8_t>(target)});
    }

    // Strikes started together hit together, then their hammers leave the table; what those
    // leavings open may start the next round.
    void Settle() {
        while (!_pending.empty()) {
            std::vector<Pending> round;
            round.swap(_pending);
            for (const Pending& e : round)
                if (e.Strike && _ice[e.Target] > 0) --_ice[e.Target];
            for (const Pending& e : round) {
                LeaveTable(e.Card);
                if (!e.Strike && _openCount == 0) OpenDeckTop();
            }
        }
    }

    // A wild card joins the closed row as its fourth card from the bottom, or on top of a
    // shorter row.
    void InsertIntoDeck(int type) {
        if (_closedCount >= MaxDeck) return;
        const int at = _closedCount > WildDeckIndex ? WildDeckIndex : _closedCount;
        for (int k = _closedCount; k > at; --k) _closed[k] = _closed[k - 1];
        _closed[at] = static_cast<int8_t>(type);
        ++_closedCount;
    }

    void OpenDeckTop() {
        if (_closedCount == 0) return;
        _open[_openCount++] = _closed[--_closedCount];
    }

    void UseDeckTop() {
        --_openCount;
        CountMove(-1);
        if (_openCount == 0) OpenDeckTop();
    }

    void EmptySlot(int slot) {
        _hand[slot] = 0;
        if (_streakSlot == slot) {
            _streakSlot = -1;
            _streakLength = 0;
        }
    }

    // Ascending and descending cards still on the table change value whenever a card is put
    // into a hand slot; the one put there has already left the table.
    void StepCounters() {
        for (int j : _level->Steppers) {
            if (_place[j] == Place::Gone || _value[j] == Unknown) continue;
            if (KindOf(j) == CardKind::Ascending)
                _value[j] = static_cast<int8_t>(_value[j] + 1 > CardType::Largest ? CardType::First : _value[j] + 1);
            else
                _value[j] = static_cast<int8_t>(_value[j] - 1 < CardType::First ? CardType::Largest : _value[j] - 1);
        }
    }

    // The card of the slot has been merged into and becomes this type.
    void Raise(int slot, int type) {
        _hand[slot] = static_cast<int8_t>(type);
        ExtendStreak(slot);
        if (type == CardType::Complete) {
            ++_completed;
            if (++_cycle == CompletionsPerReward) {
                Pay(_nextReward);
                _nextReward = DrawReward();
            }
            if (_cycle > CompletionsPerReward) _cycle -= CompletionsPerReward;
            EmptySlot(slot);
        }
    }

    void ExtendStreak(int slot) {
        if (_streakSlot == slot) {
            if (++_streakLength % StreakForWildCard == 0) ++_wildCards;
            return;
        }
        _streakSlot = static_cast<int8_t>(slot);
        _streakLength = 1;
    }

    void Pay(Reward reward) {
        if (reward == Reward::Wild) ++_wildCards;
        if (reward == Reward::Discard) ++_discards;
    }

    // A player cannot see which rewards are drawn later, so a view of the table expects coins.
    Reward DrawReward() {
        if (_view) return Reward::Coin;
        _random ^= _random << 13;
        _random ^= _random >> 7;
        _random ^= _random << 17;
        const double r = static_cast<double>(_random >> 11) / 9007199254740992.0;
        return r < 0.2 ? Reward::Discard : (r < 0.4 ? Reward::Wild : Reward::Coin);
    }

    // Puts a card of this type, which has already left its place, into the slot.
    void Deliver(int slot, int type, bool wild) {
        if (wild) Raise(slot, _hand[slot] + 1);
        else if (_hand[slot] == 0) _hand[slot] = static_cast<int8_t>(type);
        else Raise(slot, type + 1);
    }

    bool Accepts(int slot, int type, bool wild) const {
        if (!IsSlot(slot, _openSlots)) return false;
        if (wild) return _hand[slot] != 0;
        return type != Unknown && (_hand[slot] == 0 || _hand[slot] == type);
    }

    bool PlayTableCard(int card, int slot) {
        if (card < 0 || card >= _level->Count() || !IsPlayable(card)) return false;
        const bool wild = KindOf(card) == CardKind::Wild;
        const int type = _value[card];
        if (!Accepts(slot, type, wild)) return false;
        LeaveTable(card);
        StepCounters();
        Deliver(slot, type, wild);
        Settle();
        return true;
    }

    bool PlayDeckCard(int slot) {
        const int top = DeckTop();
        const bool wild = top == CardType::Wild;
        if (_openCount == 0 || !Accepts(slot, top, wild)) return false;
        UseDeckTop();
        StepCounters();
        Deliver(slot, top, wild);
        return true;
    }

    bool MoveHandCard(int from, int to) {
        if (!IsSlot(from, TableHelpers::HandSlots) || from == to || _hand[from] == 0 || !Accepts(to, _hand[from], false))
            return false;
        const int type = _hand[from];
        EmptySlot(from);
        StepCounters();
        Deliver(to, type, false);
        return true;
    }

    bool PlayWildCard(int slot) {
        if (_wildCards == 0 || !Accepts(slot, 0, true)) return false;
        --_wildCards;
        StepCounters();
        Deliver(slot, 0, true);
        return true;
    }

    static constexpr int WildDeckIndex = 3;

    const DealtLevel* _level;
    uint64_t _random;
    std::array<Place, MaxCards> _place{};
    std::array<int8_t, MaxCards> _value{};
    std::array<int8_t, MaxCards> _ice{};
    std::array<int16_t, MaxCards> _moves{};
    std::array<uint8_t, MaxCards> _coversLeft{};
    std::array<int8_t, TableHelpers::HandSlots> _hand{};
    std::array<int8_t, MaxDeck> _closed{};  // the last one opens next
    std::array<int8_t, MaxDeck> _open{};    // the last one is playable
    std::vector<Pending> _pending;
    int _cardsOnTable = 0;
    int _closedCount = 0;
    int _openCount = 0;
    int _openSlots = TableHelpers::HandSlots;
    int _wildCards = 0;
    int _discards = 0;
    int8_t _streakSlot = -1;
    int _streakLength = 0;
    int _cycle = 0;
    int _completed = 0;
    Reward _nextReward = Reward::Coin;
    bool _failed = false;
    bool _view = false;
};

}  // namespace LevelTools
