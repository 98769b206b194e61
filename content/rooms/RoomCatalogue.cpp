/*
 * Keeps the parsed rooms and registers the templates that build them and their intro speeches.
 * Everything here asks Room, which loads the text on each call and parses it again only if it
 * differs from the text last seen. Room templates look their file up when they are built, while
 * speech templates carry the text they had when MetaDataOf registered them.
 */
#include "content/rooms/RoomCatalogue.h"

#include <map>

#include "content/rooms/CustomerPortrait.h"
#include "content/rooms/RoomBuilder.h"
#include "content/scenes/SpeechBubble.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"

namespace content {

namespace {

struct Parsed {
    bool Read = false;
    std::string Text;
    std::shared_ptr<const RoomFile> Room;
};

}  // namespace

std::string RoomCatalogue::SpeechPath(int livingRoomIndex, int speech) {
    return TemplatePath(livingRoomIndex) + "/IntroSpeech" + std::to_string(speech);
}

std::shared_ptr<const RoomFile> RoomCatalogue::Room(int livingRoomIndex) {
    // A replaced room lives on for callers that still hold its pointer.
    static std::map<std::string, Parsed> parsed;  // by the file's path under the assets in use
    const std::string path = RoomFile::PathOf(livingRoomIndex);
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return nullptr;
    Parsed& entry = parsed[engine::Resources::Root() + "/" + path];
    // Read tells an entry never parsed from one whose file is empty; by text alone the two would
    // look equal and the empty file would never be reported.
    if (!entry.Read || entry.Text != *text) {
        std::optional<RoomFile> room = RoomFile::Parse(*text, path + ".json");
        entry.Read = true;
        entry.Text = *text;
        // Null is stored as well, so an unusable text is not parsed and logged again on the next
        // call.
        entry.Room = room ? std::make_shared<const RoomFile>(std::move(*room)) : nullptr;
    }
    return entry.Room;
}

void RoomCatalogue::RegisterTemplates() {
    for (int index = 1; index <= RoomCount; ++index) {
        engine::TemplateRegistry::Register(TemplatePath(index), [index](engine::World& world) -> engine::SceneObject& {
            if (std::shared_ptr<const RoomFile> room = Room(index)) return RoomBuilder::Build(world, *room);
            // A template has to return an object, so an unusable room yields a bare one.
            return world.CreateObject("UnusableRoom" + std::to_string(index));
        });
    }
}

Core::MainMenu::LivingRoomMetaData RoomCatalogue::MetaDataOf(int livingRoomIndex, float aspect) {
    Core::MainMenu::LivingRoomMetaData entry;
    std::shared_ptr<const RoomFile> room = Room(livingRoomIndex);
    if (!room) return entry;
    entry.Room = TemplatePath(livingRoomIndex);
    entry.CameraAnimatorController = RoomBuilder::EndCameraAnimation(room->EndCameraFor(aspect));
    entry.CustomerName = room->CustomerName;
    entry.CustomerPortrait = CustomerPortrait::Of(*room);
    // The speeches' templates follow the file as it reads now.
    for (size_t i = 0; i < room->IntroSpeeches.size(); ++i) {
        // Speeches are numbered from 1 in their paths: entry 0 becomes "IntroSpeech1".
        const std::string path = SpeechPath(livingRoomIndex, static_cast<int>(i) + 1);
        const std::string text = room->IntroSpeeches[i];
        engine::TemplateRegistry::Register(path, [text, livingRoomIndex](engine::World& world) -> engine::SceneObject& {
            return SpeechBubble::Build(world, nullptr, "MetaIntroSpeech", text, livingRoomIndex);
        });
        entry.MetaIntroSpeechPrefabs.push_back(path);
    }
    return entry;
}

}  // namespace content
