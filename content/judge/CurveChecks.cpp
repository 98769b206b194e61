/*
 * Judges measured levels by three rules and turns each comparison into a finding, passed or
 * failed. Check runs the bands, then the breathers, then the first levels of each kind, and the
 * three append to one list in that order, which Report prints as it stands. Comparisons of two
 * levels go through Easier, while bands compare averages. Levels that lack a measured partner are
 * passed over, so a partly measured curve gives fewer findings and not failures.
 */
#include "content/judge/CurveChecks.h"

#include <cstdio>

#include "content/judge/LevelCurve.h"
#include "game/cards/CardEditorType.h"

namespace content {

namespace {

// The order here is the order of the first-of-a-kind findings. A kind left out of this list is not
// checked.
constexpr SpecialKind AllKinds[] = {SpecialKind::TableWild, SpecialKind::FrozenAndHammer, SpecialKind::DoubleIce,
                                    SpecialKind::Bomb,      SpecialKind::Ascending,       SpecialKind::Descending};

bool Is(const LevelEditors::SavingSystem::CardData& card, Cards::CardEditorType type) {
    return card.TypeID == static_cast<int>(type);
}

std::string Measured(const LevelMeasure& m) {
    char text[64];
    std::snprintf(text, sizeof text, "free %.1f%%, helpers %.2f", m.FreeWinRate, m.HelpersPerWin);
    return text;
}

std::string Named(int level, const LevelMeasure& m) { return "level " + std::to_string(level) + " (" + Measured(m) + ")"; }

// Compares neighbours: the first is to be easier than the second.
CurveChecks::Finding Pair(const char* rule, const std::map<int, LevelMeasure>& levels, int easier, int harder, double margin,
                          const std::string& why) {
    // Both levels are looked up with at(), which throws for a missing one, so callers make sure
    // first that both are measured.
    const bool passed = CurveChecks::Easier(levels.at(easier), levels.at(harder), margin);
    // The later level is the one reported, and WantsEasier says which way it would have to move.
    // First level 10 against 9 reports 10 with true, since 10 is to be the easier; against 11 it
    // reports 11 with false, since 11 is to be the harder.
    return {rule, std::max(easier, harder), passed, easier > harder,
            why + ": " + Named(easier, levels.at(easier)) + (passed ? " is easier than " : " is not easier than ") +
                Named(harder, levels.at(harder))};
}

// Needs at least one measured level, since the loop reads the last key of the map; Check sees to
// that.
void CheckBands(const std::map<int, LevelMeasure>& levels, double margin, std::vector<CurveChecks::Finding>& out) {
    constexpr int size = LevelCurve::BandSize;
    // Adds a fifth of each level's measures to the mean. At a gap it returns false with the mean
    // half summed, and the caller drops that mean.
    auto average = [&](int first, LevelMeasure& mean) {
        for (int level = first; level < first + size; ++level) {
            if (!levels.contains(level)) return false;
            mean.FreeWinRate += levels.at(level).FreeWinRate / size;
            mean.HelpersPerWin += levels.at(level).HelpersPerWin / size;
        }
        return true;
    };
    // Starts at the second band, 6-10, because the first has none before it, and stops at the last
    // band that fits whole. With 13 as the highest level, 6-10 is compared and 11-15 is not.
    for (int first = 1 + size; first + size - 1 <= levels.rbegin()->first; first += size) {
        LevelMeasure before, band;
        if (!average(first - size, before) || !average(first, band)) continue;
        // Both measures have to get harder; the margin applies to the helpers alone.
        const bool passed = band.FreeWinRate < before.FreeWinRate && band.HelpersPerWin > before.HelpersPerWin + margin;
        char text[200];
        std::snprintf(text, sizeof text, "levels %d-%d (%s) %s levels %d-%d (%s)", first, first + size - 1, Measured(band).c_str(),
                      passed ? "are harder than" : "are not harder than", first - size, first - 1, Measured(before).c_str());
        out.push_back({"band", first + size - 1, passed, false, text});
    }
}

// A hard level whose successor is not measured gives no finding.
void CheckBreathers(const std::map<int, LevelMeasure>& levels, double margin, std::vector<CurveChecks::Finding>& out) {
    for (const auto& [level, measure] : levels)
        if (CurveChecks::IsHard(levels, level) && levels.contains(level + 1))
            out.push_back(Pair("breather", levels, level + 1, level, margin, "after the hard level " + std::to_string(level)));
}

void CheckFirstOfKinds(const std::map<int, LevelMeasure>& levels, const std::map<int, std::set<SpecialKind>>& kinds, double margin,
                       std::vector<CurveChecks::Finding>& out) {
    for (SpecialKind kind : AllKinds) {
        // Levels count from 1, so 0 can stand for a kind that no level holds. The map runs in
        // ascending order, so the first hit is the lowest level.
        int first = 0;
        for (const auto& [level, held] : kinds)
            if (held.contains(kind)) {
                first = level;
                break;
            }
        if (first == 0) continue;
        const std::string name = std::string("the first ") + NameOf(kind) + " level";
        // This needs just the level's cards, so it is reported even when the level has not been
        // measured.
        const bool alone = kinds.at(first).size() == 1;
        out.push_back({"first of a kind", first, alone, false,
                       name + ", " + std::to_string(first) + (alone ? ", holds no other kind" : ", holds other kinds too")});
        if (!levels.contains(first)) continue;
        for (int neighbour : {first - 1, first + 1})
            if (levels.contains(neighbour)) out.push_back(Pair("first of a kind", levels, first, neighbour, margin, name));
    }
}

}  // namespace

const char* NameOf(SpecialKind kind) {
    switch (kind) {
        case SpecialKind::TableWild: return "table wild card";
        case SpecialKind::FrozenAndHammer: return "frozen card and hammer";
        case SpecialKind::DoubleIce: return "double ice";
        case SpecialKind::Bomb: return "bomb";
        case SpecialKind::Ascending: return "ascending";
        case SpecialKind::Descending: return "descending";
    }
    return "?";
}

std::set<SpecialKind> KindsOf(const LevelEditors::SavingSystem::LevelData& level) {
    using Cards::CardEditorType;
    std::set<SpecialKind> kinds;
    for (const LevelEditors::SavingSystem::CardData& card : level.Cards) {
        // The tests are independent, so one card can add several kinds: a bomb card with a
        // FrozenCount of 2 adds both DoubleIce and Bomb.
        if (card.IsWildCard || Is(card, CardEditorType::WildCard)) kinds.insert(SpecialKind::TableWild);
        if (card.FrozenCount == 1) kinds.insert(SpecialKind::FrozenAndHammer);
        if (card.FrozenCount >= 2) kinds.insert(SpecialKind::DoubleIce);
        if (Is(card, CardEditorType::BombCard)) kinds.insert(SpecialKind::Bomb);
        if (Is(card, CardEditorType::AscendingCard)) kinds.insert(SpecialKind::Ascending);
        if (Is(card, CardEditorType::DescendingCard)) kinds.insert(SpecialKind::Descending);
    }
    return kinds;
}

// The win rate decides whenever the two differ at all, and the margin counts only on a tie. With
// equal rates and helpers of 1.5 and 2.0, a margin of 0.25 makes the first easier (1.75 < 2.0),
// but 0.5 does not (2.0 < 2.0).
bool CurveChecks::Easier(const LevelMeasure& a, const LevelMeasure& b, double margin) {
    if (a.FreeWinRate != b.FreeWinRate) return a.FreeWinRate > b.FreeWinRate;
    return a.HelpersPerWin + margin < b.HelpersPerWin;
}

// A level with no measured level before it is not hard, nor is one with the same win rate as that
// level.
bool CurveChecks::IsHard(const std::map<int, LevelMeasure>& levels, int level) {
    return levels.contains(level) && levels.contains(level - 1) && levels.at(level).FreeWinRate < levels.at(level - 1).FreeWinRate;
}

std::vector<CurveChecks::Finding> CurveChecks::Check(const std::map<int, LevelMeasure>& levels,
                                                     const std::map<int, std::set<SpecialKind>>& kinds, double margin) {
    std::vector<Finding> findings;
    if (!levels.empty()) {
        CheckBands(levels, margin, findings);
        CheckBreathers(levels, margin, findings);
    }
    // Stays outside the guard because it can work from the kinds alone, with no level measured.
    CheckFirstOfKinds(levels, kinds, margin, findings);
    return findings;
}

std::string CurveChecks::Report(const std::vector<Finding>& findings) {
    std::string out =
        "curve checks (a hard level is won with no helper less often than the level before it; easier is won with no\n"
        "helper more often, or as often with fewer helpers per win)\n";
    int passed = 0;
    for (const Finding& finding : findings) {
        passed += finding.Passed;
        out += std::string(finding.Passed ? "  pass  " : "  FAIL  ") + finding.Rule + ": " + finding.Text + "\n";
    }
    out += std::to_string(passed) + " of " + std::to_string(findings.size()) + " curve checks pass\n";
    return out;
}

}  // namespace content
