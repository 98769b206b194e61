/*
 * Writes reports to a file, reads them back and compares raw bytes, event names and the count of
 * skipped lines. Reports are numbered E0, E1 and so on, so a lost or reordered one shows in the
 * list of names alone. The fixture gives each test its own folder and log capture. The rotation
 * tests call FinishRotation before they look at the files, because a rotation may still be under
 * way when Append returns.
 */
#include "services/AnalyticsLog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"

using Services::AnalyticsLog;

namespace {

// With a one-digit n and no padding this is 34 bytes, so ReportOfBytes(7, 1000) pads with 1000 - 1
// - 34 = 965. A line length below the bare report plus its line break would wrap around in size_t
// and ask for a huge string.
std::string Report(int n, size_t padding = 0) {
    return R"({"event":"E)" + std::to_string(n) + R"(","params":{"pad":")" + std::string(padding, 'x') + R"("}})";
}

// A report whose line, line break included, is that many bytes long.
std::string ReportOfBytes(int n, size_t lineBytes) { return Report(n, lineBytes - 1 - Report(n).size()); }

std::vector<std::string> EventsIn(const AnalyticsLog::Contents& contents) {
    std::vector<std::string> events;
    for (const auto& report : contents.Reports) events.push_back(report["event"]);
    return events;
}

// Binary mode keeps line breaks exactly as written. A file that cannot be opened gives an empty
// string.
std::string Text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AnalyticsLogTest : public ::testing::Test {
protected:
    int DropLines() const {
        return static_cast<int>(std::count_if(Log.Lines.begin(), Log.Lines.end(),
                                              [](const std::string& line) { return line.find("dropped") != std::string::npos; }));
    }

    PlatformTempFolder Folder;
    PlatformLogCapture Log;
    std::string Path = Folder / "analytics.jsonl";
};

TEST_F(AnalyticsLogTest, EachReportIsOneLineAndARunAppends) {
    {
        AnalyticsLog log(Path);
        EXPECT_TRUE(log.Append(Report(1)));
        EXPECT_TRUE(log.Append(Report(2)));
    }
    AnalyticsLog(Path).Append(Report(3));
    EXPECT_EQ(Text(Path), Report(1) + "\n" + Report(2) + "\n" + Report(3) + "\n");
    const AnalyticsLog::Contents contents = AnalyticsLog::Read(Path);
    EXPECT_EQ(EventsIn(contents), (std::vector<std::string>{"E1", "E2", "E3"}));
    EXPECT_EQ(contents.SkippedLines, 0);
}

// A crash in the middle of a line leaves its beginning at the end of the file.
TEST_F(AnalyticsLogTest, ATornLineIsNeverTakenForAReportNorSwallowsTheNextOne) {
    // The first 20 bytes are {"event":"E2","param, which is no complete JSON. The next Append has
    // to put a line break first, or E3 would be glued to this rest and lost with it.
    const std::string torn = Report(2).substr(0, 20);
    std::ofstream(Path, std::ios::binary) << Report(1) << "\n" << torn;
    EXPECT_EQ(EventsIn(AnalyticsLog::Read(Path)), std::vector<std::string>{"E1"});

    AnalyticsLog(Path).Append(Report(3));
    EXPECT_EQ(Text(Path), Report(1) + "\n" + torn + "\n" + Report(3) + "\n");
    const AnalyticsLog::Contents contents = AnalyticsLog::Read(Path);
    EXPECT_EQ(EventsIn(contents), (std::vector<std::string>{"E1", "E3"}));
    EXPECT_EQ(contents.SkippedLines, 1);
}

TEST_F(AnalyticsLogTest, LinesThatAreNoReportAreSkippedAndCounted) {
    std::ofstream(Path, std::ios::binary) << Report(1) << "\n\n[1, 2]\n{\"params\": {}}\n{\"event\": 7}\nnot json\n" << Report(2) << "\n";
    const AnalyticsLog::Contents contents = AnalyticsLog::Read(Path);
    EXPECT_EQ(EventsIn(contents), (std::vector<std::string>{"E1", "E2"}));
    // Five lines stand between the two reports, but the empty one is not counted.
    EXPECT_EQ(contents.SkippedLines, 4);
}

TEST_F(AnalyticsLogTest, AFullFileIsRotatedAtOneMegabyteKeepingOneOldFile) {
    const std::string rotated = AnalyticsLog::RotatedPath(Path);
    AnalyticsLog log(Path);
    constexpr int LineBytes = 1000;
    // The report that reaches the limit is the full file's last.
    constexpr int LinesPerFile = AnalyticsLog::MaxBytes / LineBytes + 1;
    int written = 0;
    // ASSERT_TRUE in a lambda leaves only the lambda, so after a failed append the test itself
    // goes on to the size checks below.
    const auto fill = [&] {
        for (int i = 0; i < LinesPerFile; ++i) ASSERT_TRUE(log.Append(ReportOfBytes(written++, LineBytes)));
        log.FinishRotation();
    };
    fill();
    EXPECT_EQ(std::filesystem::file_size(rotated), static_cast<std::uintmax_t>(LinesPerFile * LineBytes));
    // The path must exist again as an empty file, since file_size throws on a missing one.
    EXPECT_EQ(std::filesystem::file_size(Path), 0u);

    // A second rotation drops the oldest file.
    fill();
    const AnalyticsLog::Contents contents = AnalyticsLog::Read(Path);
    ASSERT_EQ(contents.Reports.size(), static_cast<size_t>(LinesPerFile));
    // With L lines per file, the first filling wrote E0 to E(L-1) and the second E(L) to E(2L-1).
    // Only the second is left, and Read finds it in the rotated file because the current one is
    // empty.
    EXPECT_EQ(contents.Reports.front()["event"], "E" + std::to_string(LinesPerFile));
    EXPECT_EQ(contents.Reports.back()["event"], "E" + std::to_string(written - 1));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Folder.Path())) ++files;
    EXPECT_EQ(files, 2);
}

// However the rotation and the game take turns, no report is lost and the order holds.
TEST_F(AnalyticsLogTest, ReportsSentWhileTheFileIsRotatedAreKeptInOrder) {
    // A line here is 35 or 36 bytes, so the sixth reaches the limit of 200 and 40 reports force
    // several rotations.
    AnalyticsLog log(Path, 200);
    std::vector<std::string> sent;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(log.Append(Report(i)));
        sent.push_back("E" + std::to_string(i));
    }
    log.FinishRotation();
    ASSERT_TRUE(log.Append(Report(40)));
    sent.push_back("E40");
    const std::vector<std::string> kept = EventsIn(AnalyticsLog::Read(Path));
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), "E40");
    // Compared from the newest backwards, because the oldest reports went with the replaced files.
    // This form of std::equal takes its length from the first range, so kept must not be longer
    // than sent.
    EXPECT_TRUE(std::equal(kept.rbegin(), kept.rend(), sent.rbegin())) << "the newest reports, in order";
}

// An unwritable data folder (its place taken by a file) and a full disk.
TEST_F(AnalyticsLogTest, ReportsThatCannotBeWrittenAreDroppedWithOneLogLinePerRun) {
    std::ofstream(Folder / "not-a-folder") << "x";
    // The first path fails when the file is opened. The second can be opened on Linux, but each
    // write to it reports a full disk.
    for (const std::string& path : {Folder / "not-a-folder/analytics.jsonl", std::string("/dev/full")}) {
        SCOPED_TRACE(path);
        Log.Lines.clear();
        AnalyticsLog log(path);
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(log.Append(Report(i)));
        EXPECT_EQ(DropLines(), 1);
        EXPECT_TRUE(Log.Contains(path));
    }
}

}  // namespace
