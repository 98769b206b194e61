/*
 * Gives the progress tests a player manager with its own data folder, and fake rooms and slots
 * that need no scene. The fakes hand out their own address under the real type, and FakeRoomReader
 * turns that address back to read the state. SetUp redirects the data folder and registers the
 * template, but creates no manager: a test calls Start for that, so it can write a save file
 * beforehand. Restart replaces the manager to check what survives in the file.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/PlatformDamagedCopies.h"
#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Log.h"
#include "game/progress/IRoomRecordReader.h"
#include "game/progress/PlayerManager.h"
#include "game/progress/SavingSystem.h"

namespace progress_test {

// Stand-ins for the room screen's rooms and slots: the reader knows them by address only.
struct FakeSlot {
    Core::SavingSystems::ItemData State;
    // The pointer is only an address and must never be dereferenced as an ItemUpgradeManager. It
    // is good only with FakeRoomReader, and only while this slot stays where it is; growing the
    // Slots vector would move it.
    Items::ItemUpgradeManager* Handle() { return reinterpret_cast<Items::ItemUpgradeManager*>(this); }
};
struct FakeRoom {
    int LivingRoomIndex = 0;
    std::vector<FakeSlot> Slots;
    Core::MainMenu::RoomManager* Handle() { return reinterpret_cast<Core::MainMenu::RoomManager*>(this); }
};

// The one place where the handles are cast back. It is valid only for pointers made by Handle(); a
// real room or slot would be misread.
class FakeRoomReader : public Core::SavingSystems::IRoomRecordReader {
public:
    Core::SavingSystems::LivingRoomData RecordOf(const Core::MainMenu::RoomManager* room) const override {
        const auto& fake = *reinterpret_cast<const FakeRoom*>(room);
        Core::SavingSystems::LivingRoomData record(fake.LivingRoomIndex, {});
        // Keeps the slot order, so tests can find a saved record by its index.
        for (const auto& slot : fake.Slots) record.ItemDatas.push_back(slot.State);
        return record;
    }
    Core::SavingSystems::ItemData RecordOf(const Items::ItemUpgradeManager* slot) const override {
        return reinterpret_cast<const FakeSlot*>(slot)->State;
    }
};

// A fresh data folder, a world and the persistent player manager built from its template.
class ProgressFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "parlour-progress-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string, which then
        // holds the real path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dataDir = pattern;
        // Must come before any manager exists, so that loading and saving happen in the temporary
        // folder.
        engine::DataDirectory::Override(_dataDir);
        _sink = engine::Log::AddSink([this](engine::Log::Level, const std::string& line) { Logged.push_back(line); });
        Core::PlayerManager::RegisterTemplate(std::make_shared<FakeRoomReader>());
    }
    void TearDown() override {
        // The manager goes while the log sink and the data folder are still there. The check
        // covers tests that never started one.
        if (Manager()) world.Destroy(Manager()->GetObject());
        engine::Log::RemoveSink(_sink);
        engine::SaveFile::ForgetTroubles();
        // Comes last, so that files written while the manager is destroyed are removed as well.
        std::filesystem::remove_all(_dataDir);
    }

    Core::PlayerManager* Manager() const { return Core::PlayerManager::Instance; }
    // If a manager is already running, the new one destroys itself and the running one is
    // returned; use Restart to get a fresh one.
    Core::PlayerManager& Start() {
        world.Instantiate(Core::PlayerManager::TemplatePath);
        return *Manager();
    }
    // A new run: the manager goes and a new one reads the file.
    Core::PlayerManager& Restart() {
        // Needs a running manager, since the pointer is dereferenced unchecked.
        world.Destroy(Manager()->GetObject());
        world.Step(1.0f / 60);
        return Start();
    }

    std::string SavePath() const { return Core::SavingSystems::SavingSystem::GetPlayerSavePath(); }
    std::vector<std::string> DamagedCopies() const { return DamagedCopiesOf(SavePath()); }
    bool SaveExists() const { return std::filesystem::exists(SavePath()); }
    // A missing file gives an empty string. Binary mode keeps the bytes exactly as stored.
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteText(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Throws if there is no save, because empty text is not valid json; check SaveExists first
    // where that can happen.
    nlohmann::json SavedJson() const { return nlohmann::json::parse(ReadText(SavePath())); }
    bool LoggedSomething(const std::string& part) const {
        for (const auto& line : Logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> FilesInDataDir() const {
        std::vector<std::string> names;
        // The order of the names is unspecified, so tests should not rely on it.
        for (const auto& entry : std::filesystem::directory_iterator(_dataDir)) names.push_back(entry.path().filename());
        return names;
    }

    // Declared before Logged and therefore destroyed after it, which is why the sink that writes
    // to Logged must already be removed in TearDown.
    engine::World world;
    std::vector<std::string> Logged;

private:
    std::string _dataDir;
    int _sink = 0;
};

}  // namespace progress_test
