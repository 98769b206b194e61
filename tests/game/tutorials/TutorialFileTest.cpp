/*
 * Writes tutorial save files into a temporary folder and checks what loading makes of them. A
 * missing or damaged file gives no record, a readable one gives its flags, and a saved record
 * reads back equal. SetUp points the data directory at the folder before any path is asked for,
 * and a renamed copy left there tells a damaged file from a missing one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/PlatformTempFolder.h"
#include "engine/platform/DataDirectory.h"
#include "game/progress/SavingSystem.h"
#include "game/progress/TutorialData.h"

namespace {

using Core::SavingSystems::SavingSystem;
using Core::SavingSystems::TutorialData;

class TutorialFileTest : public ::testing::Test {
protected:
    void SetUp() override { engine::DataDirectory::Override(folder.Path()); }
    void Write(const std::string& text) { std::ofstream(SavingSystem::GetTutorialSavePath(), std::ios::binary) << text; }
    bool HasDamagedCopy() const {
        // Only the start of the name is compared, so the copy may carry any ending.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().rfind("Tutorial.sav.damaged", 0) == 0) return true;
        return false;
    }
    PlatformTempFolder folder;
};

TEST_F(TutorialFileTest, WithoutAFileBothHintsArePending) {
    EXPECT_EQ(SavingSystem::LoadTutorialData(), std::nullopt);
}

struct ReadCase {
    const char* Name;
    const char* Text;
    TutorialData Expected;
};

class TutorialFileReadTest : public TutorialFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(TutorialFileReadTest, ReadsTheFlagsAsWritten) {
    Write(GetParam().Text);
    EXPECT_EQ(SavingSystem::LoadTutorialData(), GetParam().Expected);
    EXPECT_FALSE(HasDamagedCopy());
}

// The expected flags stand for the wild card, the 2048 and the starting stock, in that order.
INSTANTIATE_TEST_SUITE_P(
    Files, TutorialFileReadTest,
    ::testing::Values(
        ReadCase{"WildCardShownOnly", R"({"PlayerDataVersion": 1, "IsFirstWildCardGiven": true, "IsFirst2048Given": false})",
                 {true, false, false}},
        ReadCase{"MissingMembersStayFalse", R"({"IsFirst2048Given": true})", {false, true, false}},
        ReadCase{"UnknownMembersAreIgnored", R"({"IsFirstWildCardGiven": true, "Later": 3, "IsStartingStockGiven": true})",
                 {true, false, true}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TutorialFileTest, ADamagedFileIsSetAsideAndBothHintsArePending) {
    // One text is cut short, one has a number where a flag belongs, and one is an array instead of
    // an object.
    for (const char* text : {"{\"IsFirstWildCardGiven\": tru", R"({"IsFirstWildCardGiven": 1})", "[true, true]"}) {
        Write(text);
        EXPECT_EQ(SavingSystem::LoadTutorialData(), std::nullopt) << text;
        EXPECT_TRUE(HasDamagedCopy()) << text;
        EXPECT_FALSE(std::filesystem::exists(SavingSystem::GetTutorialSavePath())) << text;
        // Emptied each round, so one text's damaged copy cannot pass for the next one's.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry.path());
    }
}

TEST_F(TutorialFileTest, AWrittenRecordReadsBackWhole) {
    // All true, because a member lost on the way would read back as false.
    const TutorialData written{true, true, true};
    SavingSystem::SaveTutorialData(written);
    EXPECT_EQ(SavingSystem::LoadTutorialData(), written);
}

}  // namespace
