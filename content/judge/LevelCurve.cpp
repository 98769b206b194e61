/*
 * Gathers the results of plays into a tally per level and turns the tallies into text, band
 * averages, measures and a picture. Plays with helpers go in through Add and plays without them
 * through AddFree, each with its own run count, so the two win rates do not mix. Nothing derived
 * is stored: each output is worked out from Levels when asked for, in ascending order of level
 * because the map is sorted.
 */
#include "content/judge/LevelCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/render/PngFile.h"
#include "engine/render/Raster.h"

namespace content {

void LevelTally::Add(const Autoplay::LevelResult& result) {
    ++Runs;
    ++Ends[result.End];
    Moves += result.Moves;
    // Runs, ends and moves count for each play, but helpers only for wins, because HelpersPerWin
    // divides by the number of wins. Helpers spent on a lost play would raise that figure.
    if (result.End != Autoplay::Outcome::Won) return;
    DeckOnWins += result.DeckCards;
    DiscardsOnWins += result.Discards;
    WildOnWins += result.WildCards;
}

// Keeps just the count and the wins; moves and helpers of these plays do not enter the other
// means.
void LevelTally::AddFree(const Autoplay::LevelResult& result) {
    ++FreeRuns;
    FreeWins += result.End == Autoplay::Outcome::Won;
}

std::string LevelCurve::Table(const std::map<int, int>& bars) const {
    std::string out;
    char line[256];
    // The column widths here and in the row format below have to change together, or the headings
    // no longer stand over their numbers.
    std::snprintf(line, sizeof line, "%5s %4s %4s %6s %7s %5s %6s %4s %6s %6s %8s %5s %8s %5s\n", "level", "runs", "won", "failed",
                  "deadend", "stuck", "win%", "bar", "free%", "moves", "helpers", "deck", "discards", "wild");
    out += line;
    for (const auto& [level, t] : Levels) {
        // A level without a bar gets 0, and as no win rate is less than 0 it is never marked as
        // below its bar.
        const int bar = bars.contains(level) ? bars.at(level) : 0;
        std::snprintf(line, sizeof line, "%5d %4d %4d %6d %7d %5d %6.1f %4d %6.1f %6.1f %8.2f %5.2f %8.2f %5.2f%s\n", level, t.Runs,
                      t.Wins(), t.Count(Autoplay::Outcome::Failed), t.Count(Autoplay::Outcome::DeadEnd),
                      t.Count(Autoplay::Outcome::Stuck), t.WinRate(), bar, t.FreeWinRate(), t.MeanMoves(), t.HelpersPerWin(),
                      t.PerWin(t.DeckOnWins), t.PerWin(t.DiscardsOnWins), t.PerWin(t.WildOnWins),
                      t.WinRate() < bar ? "  below its bar" : "");
        out += line;
    }
    return out;
}

std::map<int, LevelCurve::Band> LevelCurve::BandAverages() const {
    std::map<int, Band> bands;
    std::map<int, int> counts;
    for (const auto& [level, t] : Levels) {
        // Integer division groups the levels: level 7 gives (7 - 1) / 5 = 1, so its band runs from
        // 6 to 10.
        const int index = (level - 1) / BandSize;
        Band& band = bands[index];
        band.First = index * BandSize + 1;
        band.Last = band.First + BandSize - 1;
        band.FreeWinRate += t.FreeWinRate();
        band.HelpersPerWin += t.HelpersPerWin();
        ++counts[index];
    }
    // Divides by the number of levels present, so a band with three judged levels is the mean of
    // those three. Each level weighs the same, however many runs it had.
    for (auto& [index, band] : bands) {
        band.FreeWinRate /= counts[index];
        band.HelpersPerWin /= counts[index];
    }
    return bands;
}

std::map<int, LevelMeasure> LevelCurve::Measures() const {
    std::map<int, LevelMeasure> measures;
    for (const auto& [level, t] : Levels) measures[level] = {t.FreeWinRate(), t.HelpersPerWin()};
    return measures;
}

std::string LevelCurve::Bands() const {
    std::string out = " band   free%  helpers\n";
    char line[128];
    for (const auto& [index, band] : BandAverages()) {
        std::snprintf(line, sizeof line, "%2d-%-3d %6.1f %8.2f\n", band.First, band.Last, band.FreeWinRate, band.HelpersPerWin);
        out += line;
    }
    return out;
}

namespace {

constexpr int Width = 1200, Height = 760;
// The panels stack in pixels: the upper runs from 50 to 330, the lower from 420 to 700, and the
// last 60 pixels hold the level numbers and the axis title.
constexpr float Left = 70, Right = 30, Top = 50, PanelHeight = 280, Gap = 90;
const engine::Color32 Ink{40, 40, 48, 255}, Grid{215, 215, 222, 255}, WithHelpers{120, 190, 120, 255},
    Free{50, 100, 200, 255}, BandInk{200, 70, 50, 255}, Helpers{235, 170, 60, 255};

engine::Raster::TextStyle Label(int pixels) {
    engine::Raster::TextStyle style;
    style.Face = engine::Font::Face::Sans;
    style.PixelHeight = pixels;
    style.Fill = engine::Raster::Paint::Solid(Ink);
    return style;
}

// Draws one panel's frame, grid and left-hand scale; maps a value onto the panel's height.
struct Panel {
    float Y0;  // top of the panel
    float Max;
    int FirstLevel, LastLevel;

    // Gives each level an equal slot and returns its middle; half a level less or more gives the
    // slot's edges. For levels 1 to 10 a slot is 110 pixels wide, so level 1 lies at 125 and 0.5
    // at the left edge, 70.
    float X(double level) const {
        const float span = std::max(1, LastLevel - FirstLevel + 1);
        return Left + (static_cast<float>(level) - FirstLevel + 0.5f) * (Width - Left - Right) / span;
    }
    // Pixel rows grow downwards, so the share is turned over: 90 of 100 in the upper panel gives
    // 50 + 280 * 0.1 = 78. Values outside the scale are held at its edge. Max must not be 0.
    float Y(double value) const { return Y0 + PanelHeight * (1.0f - static_cast<float>(std::clamp(value / Max, 0.0, 1.0))); }

    // Has to be drawn before the data, or the grid lines would cover it. The steps give one more
    // line than their number, as both 0 and Max get one.
    void Frame(engine::Raster& raster, const std::string& title, int steps) const {
        engine::Raster::StrokeStyle thin;
        for (int k = 0; k <= steps; ++k) {
            const double value = Max * k / steps;
            raster.Stroke(engine::Raster::Path::Contour{{Left, Y(value)}, {Width - Right, Y(value)}}, thin, engine::Raster::Paint::Solid(Grid));
            char text[32];
            std::snprintf(text, sizeof text, Max >= 20 ? "%.0f" : "%.1f", value);
            raster.Text(text, {Left - 28, Y(value)}, Label(15));
        }
        for (int level = FirstLevel; level <= LastLevel; ++level)
            if (level == FirstLevel || level % 5 == 0) raster.Text(std::to_string(level), {X(level), Y0 + PanelHeight + 16}, Label(15));
        raster.Text(title, {Width / 2.0f, Y0 - 18}, Label(20));
    }
};

}  // namespace

bool LevelCurve::SavePlot(const std::string& path) const {
    engine::Image image(Width, Height, {255, 255, 255, 255});
    // With no levels the picture is saved blank, since the first and last level below can only be
    // read from a map that holds something.
    if (Levels.empty()) return engine::PngFile::Save(image, path);
    engine::Raster raster(image);
    const int first = Levels.begin()->first, last = Levels.rbegin()->first;
    // Starting at 1 keeps the scale above 0 when no win took a helper.
    double mostHelpers = 1.0;
    for (const auto& [level, t] : Levels) mostHelpers = std::max(mostHelpers, t.HelpersPerWin());
    const Panel rates{Top, 100.0f, first, last};
    // Rounds the top of the scale up to an even number: 3.2 becomes 4. Four steps then fall on
    // whole or half values, which one decimal shows exactly.
    const Panel helpers{Top + PanelHeight + Gap, static_cast<float>(std::ceil(mostHelpers / 2.0) * 2.0), first, last};
    rates.Frame(raster, "win rate %: with helpers (green), with no wild card or discard (blue), bands of five (red)", 5);
    helpers.Frame(raster, "helpers per win: deck cards, discards and wild cards (bars), bands of five (red)", 4);
    raster.Text("level", {Width / 2.0f, Height - 22.0f}, Label(16));

    engine::Raster::StrokeStyle line;
    line.Width = 2.5f;
    engine::Raster::StrokeStyle dashed = line;
    dashed.Dashes = {8, 6};
    raster.Stroke(engine::Raster::Path::Contour{{Left, rates.Y(90)}, {Width - Right, rates.Y(90)}}, dashed,
                  engine::Raster::Paint::Solid(WithHelpers, 0.6f));
    engine::Raster::Path::Contour withHelpers, free;
    // Takes the distance between two slots, which X works out even when only one level was judged,
    // and leaves two fifths of it as space between bars.
    const float barWidth = 0.6f * (helpers.X(first + 1) - helpers.X(first));
    for (const auto& [level, t] : Levels) {
        withHelpers.push_back({rates.X(level), rates.Y(t.WinRate())});
        free.push_back({rates.X(level), rates.Y(t.FreeWinRate())});
        const float top = helpers.Y(t.HelpersPerWin()), bottom = helpers.Y(0);
        raster.Fill(engine::Raster::Path::Rect({helpers.X(level) - barWidth / 2, top}, {barWidth, bottom - top}),
                    engine::Raster::Paint::Solid(Helpers));
    }
    raster.Stroke(withHelpers, line, engine::Raster::Paint::Solid(WithHelpers));
    raster.Stroke(free, line, engine::Raster::Paint::Solid(Free));
    for (const glm::vec2& point : free) raster.Fill(engine::Raster::Path::Circle(point, 4), engine::Raster::Paint::Solid(Free));
    engine::Raster::StrokeStyle band = line;
    band.Width = 3.5f;
    // Butt ends stop exactly at the band's edges, so the lines of neighbouring bands do not run
    // into each other.
    band.Ends = engine::Raster::StrokeStyle::Cap::Butt;
    for (const auto& [index, b] : BandAverages()) {
        // Trims a band to the levels drawn: with levels 3 to 12, the first band's line runs from
        // 2.5 to 5.5 and the last from 10.5 to 12.5.
        const float from = rates.X(std::max(b.First, first) - 0.5), to = rates.X(std::min(b.Last, last) + 0.5);
        raster.Stroke(engine::Raster::Path::Contour{{from, rates.Y(b.FreeWinRate)}, {to, rates.Y(b.FreeWinRate)}}, band,
                      engine::Raster::Paint::Solid(BandInk));
        raster.Stroke(engine::Raster::Path::Contour{{from, helpers.Y(b.HelpersPerWin)}, {to, helpers.Y(b.HelpersPerWin)}}, band,
                      engine::Raster::Paint::Solid(BandInk));
    }
    return engine::PngFile::Save(image, path);
}

}  // namespace content
