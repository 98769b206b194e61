/*
 * Reads a room file from JSON into plain records, checking values on the way, and works out camera
 * poses for a given screen shape. The small readers throw BadRecord, and where it is caught
 * decides how much is lost: a primitive, a variant, a camera key, a slot or the whole room. After
 * the slots are read, two passes remove what the remaining slots cannot support, and their order
 * matters. The camera part mixes an upright and a wide pose by one factor taken from the screen's
 * width over height.
 */
#include "content/rooms/RoomFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "game/meta/RoomCameraView.h"

namespace content {

namespace {

using Json = nlohmann::json;

// A record that cannot be used; its message says which and why.
class BadRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A member set to null counts as missing, so the fallback applies. The pointer leads into the
// record and is good only while the parsed document lives.
const Json* Member(const Json& record, const char* name) {
    auto it = record.find(name);
    return it == record.end() || it->is_null() ? nullptr : &*it;
}

float Number(const Json& value, const std::string& what) {
    if (!value.is_number()) throw BadRecord(what + " is not a number");
    const double number = value.get<double>();
    // The limit is checked on the double, before it is narrowed to float; 1000000 still passes and
    // 1000001 does not.
    if (!std::isfinite(number) || std::abs(number) > 1e6) throw BadRecord(what + " is out of range");
    return static_cast<float>(number);
}

float NumberOr(const Json& record, const char* name, float fallback) {
    const Json* value = Member(record, name);
    return value ? Number(*value, name) : fallback;
}

int IntOr(const Json& record, const char* name, int fallback) {
    const Json* value = Member(record, name);
    if (!value) return fallback;
    // A number written with a fraction part, even 3.0, is held as a float by the JSON library and
    // is refused here.
    if (!value->is_number_integer()) throw BadRecord(std::string(name) + " is not a whole number");
    // Read wide first, so that 3000000000 is refused as out of range and not wrapped into some
    // other int.
    const auto number = value->get<long long>();
    if (number < -1000000000LL || number > 1000000000LL) throw BadRecord(std::string(name) + " is out of range");
    return static_cast<int>(number);
}

std::string TextOr(const Json& record, const char* name, std::string fallback) {
    const Json* value = Member(record, name);
    if (!value) return fallback;
    if (!value->is_string()) throw BadRecord(std::string(name) + " is not a text");
    return value->get<std::string>();
}

const Json& ArrayOf(const Json& value, const std::string& what, size_t minimum = 0) {
    if (!value.is_array()) throw BadRecord(what + " is not a list");
    if (value.size() < minimum) throw BadRecord(what + " has fewer than " + std::to_string(minimum) + " entries");
    return value;
}

glm::vec3 VectorOr(const Json& record, const char* name, glm::vec3 fallback) {
    const Json* value = Member(record, name);
    if (!value) return fallback;
    // ArrayOf refuses fewer than three entries and the next check refuses more, so a vector is
    // never partly filled.
    const Json& list = ArrayOf(*value, name, 3);
    if (list.size() != 3) throw BadRecord(std::string(name) + " is not three numbers");
    return {Number(list[0], name), Number(list[1], name), Number(list[2], name)};
}

engine::Color ColourOr(const Json& record, const char* name, engine::Color fallback) {
    const Json* value = Member(record, name);
    if (!value) return fallback;
    if (!value->is_string()) throw BadRecord(std::string(name) + " is not a colour text");
    auto colour = engine::Color::FromHtml(value->get<std::string>());
    if (!colour) throw BadRecord(std::string(name) + " \"" + value->get<std::string>() + "\" is not a colour");
    return *colour;
}

bool BoolOr(const Json& record, const char* name, bool fallback) {
    const Json* value = Member(record, name);
    if (!value) return fallback;
    if (!value->is_boolean()) throw BadRecord(std::string(name) + " is not true or false");
    return value->get<bool>();
}

const Json& Object(const Json& value, const std::string& what) {
    if (!value.is_object()) throw BadRecord(what + " is not a record");
    return value;
}

// Names must match exactly, capitals included. A missing Shape arrives here as an empty name and
// is refused like an unknown one, so no primitive gets a shape by default.
RoomPrimitive::Shape ShapeOf(const std::string& name) {
    static const std::map<std::string, RoomPrimitive::Shape> shapes{
        {"Box", RoomPrimitive::Shape::Box},           {"BevelledBox", RoomPrimitive::Shape::BevelledBox},
        {"Cylinder", RoomPrimitive::Shape::Cylinder}, {"Cone", RoomPrimitive::Shape::Cone},
        {"Sphere", RoomPrimitive::Shape::Sphere},     {"Profile", RoomPrimitive::Shape::Profile}};
    auto it = shapes.find(name);
    if (it == shapes.end()) throw BadRecord("the shape \"" + name + "\" is unknown");
    return it->second;
}

RoomPrimitive::Layer LayerOf(const std::string& name) {
    static const std::map<std::string, RoomPrimitive::Layer> layers{{"Shell", RoomPrimitive::Layer::Shell},
                                                                    {"Trim", RoomPrimitive::Layer::Trim},
                                                                    {"Decor", RoomPrimitive::Layer::Decor},
                                                                    {"Shadow", RoomPrimitive::Layer::Shadow},
                                                                    {"Furniture", RoomPrimitive::Layer::Furniture}};
    auto it = layers.find(name);
    if (it == layers.end()) throw BadRecord("the layer \"" + name + "\" is unknown");
    return it->second;
}

// Reads one primitive. Members not given keep the defaults of RoomPrimitive, and a single bad
// member refuses the whole primitive, which ReadPrimitives then leaves out.
RoomPrimitive ReadPrimitive(const Json& value) {
    const Json& record = Object(value, "the primitive");
    RoomPrimitive p;
    p.Kind = ShapeOf(TextOr(record, "Shape", ""));
    p.Size = VectorOr(record, "Size", p.Size);
    p.Bevel = NumberOr(record, "Bevel", p.Bevel);
    p.Radius = NumberOr(record, "Radius", p.Radius);
    // Falls back to the Radius read just above, not to its own default, so the order of these two
    // lines matters: Radius 0.4 alone gives a TopRadius of 0.4 too.
    p.TopRadius = NumberOr(record, "TopRadius", p.Radius);
    p.Height = NumberOr(record, "Height", p.Height);
    // Whole numbers outside the range are pulled in without a log line: 2 becomes 3 and 100
    // becomes 48.
    p.Segments = std::clamp(IntOr(record, "Segments", p.Segments), 3, 48);
    p.Depth = NumberOr(record, "Depth", p.Depth);
    p.Position = VectorOr(record, "Position", p.Position);
    p.Rotation = VectorOr(record, "Rotation", p.Rotation);
    p.Colour = ColourOr(record, "Colour", p.Colour);
    // A missing layer means "Furniture", but a misspelt one is refused.
    p.Order = LayerOf(TextOr(record, "Layer", "Furniture"));
    p.Lit = BoolOr(record, "Lit", p.Lit);
    if (p.Kind == RoomPrimitive::Shape::Profile) {
        const Json* outline = Member(record, "Outline");
        if (!outline) throw BadRecord("the profile has no Outline");
        // At least three points are needed to enclose an area. Numbers after the second in a point
        // are ignored.
        for (const Json& point : ArrayOf(*outline, "Outline", 3)) {
            const Json& pair = ArrayOf(point, "an Outline point", 2);
            p.Outline.emplace_back(Number(pair[0], "Outline"), Number(pair[1], "Outline"));
        }
    }
    return p;
}

// The primitives of a list; a bad one is logged and left out.
std::vector<RoomPrimitive> ReadPrimitives(const Json& value, const std::string& where) {
    std::vector<RoomPrimitive> primitives;
    // Outside the try below, so a value that is not a list refuses the record that holds it, not
    // just one primitive.
    const Json& list = ArrayOf(value, where);
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            primitives.push_back(ReadPrimitive(list[i]));
        } catch (const BadRecord& e) {
            // The index is the place in the file, which may differ from the place in the result
            // once something has been skipped.
            engine::Log::Warning(where + "[" + std::to_string(i) + "] skipped: " + e.what());
        }
    }
    return primitives;
}

RoomVariant ReadVariant(const Json& value, const std::string& where) {
    const Json& record = Object(value, "the variant");
    RoomVariant variant;
    variant.ItemID = IntOr(record, "ItemID", 0);
    // 0 also stands for a missing ItemID, so both end here.
    if (variant.ItemID == 0) throw BadRecord("ItemID 0 names no model");
    const Json* primitives = Member(record, "Primitives");
    if (primitives) variant.Primitives = ReadPrimitives(*primitives, where + ".Primitives");
    // Catches a missing list, an empty one, and one whose primitives were all skipped; a variant
    // that lost only some of them is kept.
    if (variant.Primitives.empty()) throw BadRecord("it has nothing to show");
    return variant;
}

// Reads one slot. A bad variant costs only itself, while a bad price, button id or level list
// costs the slot.
RoomSlot ReadSlot(const Json& value, const std::string& where) {
    const Json& record = Object(value, "the slot");
    RoomSlot slot;
    slot.ItemTypeID = IntOr(record, "ItemTypeID", 0);
    if (slot.ItemTypeID == 0) throw BadRecord("it has no ItemTypeID");
    slot.Name = TextOr(record, "Name", "");
    slot.ItemUnLockIndex = IntOr(record, "ItemUnLockIndex", 1);
    if (slot.ItemUnLockIndex < 1) throw BadRecord("ItemUnLockIndex " + std::to_string(slot.ItemUnLockIndex) + " is below 1");
    if (const Json* costs = Member(record, "CostPerLevel"))
        for (const Json& cost : ArrayOf(*costs, "CostPerLevel")) {
            // The type is tested first, because asking a text for a number would throw the
            // library's own exception in place of this message.
            if (!cost.is_number_integer() || cost.get<long long>() < 0 || cost.get<long long>() > 1000000000LL)
                throw BadRecord("CostPerLevel holds a price that is not a whole number of gold from 0");
            slot.CostPerLevel.push_back(cost.get<int>());
        }
    slot.Position = VectorOr(record, "Position", slot.Position);
    slot.Turn = NumberOr(record, "Turn", slot.Turn);
    slot.SelectButtonTrans = VectorOr(record, "SelectButtonTrans", {0.0f, 1.0f, 0.0f});
    if (const Json* next = Member(record, "BuyButtonsToEnable"))
        for (const Json& id : ArrayOf(*next, "BuyButtonsToEnable")) {
            if (!id.is_number_integer()) throw BadRecord("BuyButtonsToEnable holds something that is not an ItemTypeID");
            slot.BuyButtonsToEnable.push_back(id.get<int>());
        }
    if (const Json* old = Member(record, "OldItem")) slot.OldItem = ReadPrimitives(*old, where + ".OldItem");
    const Json* levels = Member(record, "Levels");
    if (!levels) throw BadRecord("it has no Levels");
    const Json& levelList = ArrayOf(*levels, "Levels", 1);
    // Shared by the levels of this slot, so an ItemID may appear once in the slot, whichever level
    // it is in. Other slots have a set of their own.
    std::set<int> ids;
    for (size_t l = 0; l < levelList.size(); ++l) {
        const std::string levelWhere = where + ".Levels[" + std::to_string(l) + "]";
        std::vector<RoomVariant> variants;
        const Json& list = ArrayOf(levelList[l], levelWhere);
        for (size_t v = 0; v < list.size(); ++v) {
            const std::string variantWhere = levelWhere + "[" + std::to_string(v) + "]";
            try {
                RoomVariant variant = ReadVariant(list[v], variantWhere);
                // The id is claimed only after the variant has been read in full, so a skipped
                // variant does not block a later one with the same id. Of two good ones the first
                // in the file stays.
                if (!ids.insert(variant.ItemID).second) throw BadRecord("ItemID " + std::to_string(variant.ItemID) + " is taken");
                variants.push_back(std::move(variant));
            } catch (const BadRecord& e) {
                engine::Log::Warning(variantWhere + " skipped: " + e.what());
            }
        }
        // The level cannot just be left out: a level's index is its place in the list, so the ones
        // after it would move down by one. The whole slot is refused instead.
        if (variants.empty()) throw BadRecord("level " + std::to_string(l) + " has no variant to offer");
        slot.Levels.push_back(std::move(variants));
    }
    return slot;
}

RoomPose ReadPose(const Json& value) {
    const Json& record = Object(value, "the camera pose");
    return {NumberOr(record, "Time", 0.0f), VectorOr(record, "Position", {}), VectorOr(record, "Rotation", {})};
}

// Slots whose step comes after a step that no slot has could never be offered.
void DropUnreachableSteps(std::vector<RoomSlot>& slots, const std::string& fileName) {
    std::set<int> steps;
    for (const RoomSlot& slot : slots) steps.insert(slot.ItemUnLockIndex);
    // Counts up from step 1 until a step is missing. With steps 1, 2, 2 and 4 it stops at 2, and
    // the slot at step 4 goes. Without a step 1 it stays 0 and every slot goes, which makes Parse
    // refuse the room.
    int reachable = 0;
    while (steps.count(reachable + 1)) ++reachable;
    std::erase_if(slots, [&](const RoomSlot& slot) {
        if (slot.ItemUnLockIndex <= reachable) return false;
        engine::Log::Warning(fileName + ": slot " + std::to_string(slot.ItemTypeID) + " skipped: step " +
                             std::to_string(reachable + 1) + " has no slot, so its step " +
                             std::to_string(slot.ItemUnLockIndex) + " is never offered");
        return true;
    });
}

// Keeps the promise RoomBuilder::Build needs: an id left in BuyButtonsToEnable belongs to a slot
// still in the list.
void DropUnknownButtons(std::vector<RoomSlot>& slots, const std::string& fileName) {
    std::set<int> known;
    for (const RoomSlot& slot : slots) known.insert(slot.ItemTypeID);
    for (RoomSlot& slot : slots)
        std::erase_if(slot.BuyButtonsToEnable, [&](int id) {
            if (known.count(id)) return false;
            engine::Log::Warning(fileName + ": slot " + std::to_string(slot.ItemTypeID) + " names the unknown slot " +
                                 std::to_string(id) + " in BuyButtonsToEnable; left out");
            return true;
        });
}

}  // namespace

std::optional<RoomFile> RoomFile::Parse(const std::string& text, const std::string& fileName) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is handled with the check below.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error(fileName + " is not a room file (no JSON record); the room is left out");
        return std::nullopt;
    }
    RoomFile room;
    // Errors in this block refuse the whole room, unlike those in the camera keys and slots
    // further down. Bad primitives of the shell are the exception, since ReadPrimitives skips them
    // itself.
    try {
        room.LivingRoomIndex = IntOr(json, "LivingRoomIndex", 0);
        if (room.LivingRoomIndex < 1) throw BadRecord("LivingRoomIndex is missing or below 1");
        room.Name = TextOr(json, "Name", "");
        if (const Json* customer = Member(json, "Customer")) {
            const Json& c = Object(*customer, "Customer");
            room.CustomerName = TextOr(c, "Name", "");
            room.CustomerSkin = ColourOr(c, "Skin", room.CustomerSkin);
            room.CustomerHair = ColourOr(c, "Hair", room.CustomerHair);
            room.CustomerOutfit = ColourOr(c, "Outfit", room.CustomerOutfit);
        }
        if (const Json* speeches = Member(json, "IntroSpeeches"))
            for (const Json& speech : ArrayOf(*speeches, "IntroSpeeches")) {
                if (!speech.is_string()) throw BadRecord("IntroSpeeches holds something that is not a text");
                room.IntroSpeeches.push_back(speech.get<std::string>());
            }
        if (const Json* camera = Member(json, "Camera")) room.Camera = ReadPose(*camera);
        // Set before WideCamera is looked for: a file with only Camera then has two equal poses
        // and looks the same on any screen shape.
        room.WideCamera = room.Camera;
        if (const Json* camera = Member(json, "WideCamera")) room.WideCamera = ReadPose(*camera);
        room.Backdrop = ColourOr(json, "Backdrop", room.Backdrop);
        if (const Json* light = Member(json, "Light")) {
            const Json& l = Object(*light, "Light");
            room.LightRotation = VectorOr(l, "Rotation", room.LightRotation);
            room.LightColour = ColourOr(l, "Colour", room.LightColour);
            room.Ambient = ColourOr(l, "Ambient", room.Ambient);
        }
        if (const Json* shell = Member(json, "Shell")) room.Shell = ReadPrimitives(*shell, fileName + ": Shell");
    } catch (const BadRecord& e) {
        engine::Log::Error(fileName + " cannot be used: " + e.what());
        return std::nullopt;
    } catch (const Json::exception& e) {
        engine::Log::Error(fileName + " cannot be used: " + e.what());
        return std::nullopt;
    }
    // The closing animation is optional: with no EndCamera list the room is still usable and has
    // no keys.
    if (const Json* keys = Member(json, "EndCamera"); keys && keys->is_array())
        for (size_t i = 0; i < keys->size(); ++i) {
            try {
                const RoomPose wide = ReadPose((*keys)[i]);
                // The file gives the wide pose; the upright one is moved by the same offset as the
                // two resting cameras. With Camera at z 12 and WideCamera at z 8, a key at z 5
                // gets an upright z of 5 + 12 - 8 = 9.
                RoomPose upright{wide.Time, wide.Position + room.Camera.Position - room.WideCamera.Position,
                                 wide.Rotation + room.Camera.Rotation - room.WideCamera.Rotation};
                // A pose written out for upright screens replaces the derived one, but its Time is
                // not used; the key keeps the wide pose's.
                if (const Json* own = Member((*keys)[i], "Upright")) upright = ReadPose(*own);
                room.EndCamera.push_back({wide.Time, upright, wide});
            } catch (const BadRecord& e) {
                engine::Log::Warning(fileName + ": EndCamera[" + std::to_string(i) + "] skipped: " + e.what());
            }
        }
    // The clip's length is taken from the last key, so the keys must be in time order. Keys with
    // equal times stay in file order.
    std::stable_sort(room.EndCamera.begin(), room.EndCamera.end(),
                     [](const EndCameraKey& a, const EndCameraKey& b) { return a.Time < b.Time; });
    const Json* slots = Member(json, "Slots");
    std::set<int> ids;
    // Slots that are missing or not a list give no turns of the loop, and the room is then refused
    // for having no slot.
    for (size_t i = 0; slots && slots->is_array() && i < slots->size(); ++i) {
        const std::string where = fileName + ": Slots[" + std::to_string(i) + "]";
        try {
            RoomSlot slot = ReadSlot((*slots)[i], where);
            // As with variants, the id is claimed after a full read, so a slot that was skipped
            // leaves its id free and the first good one keeps it.
            if (!ids.insert(slot.ItemTypeID).second) throw BadRecord("ItemTypeID " + std::to_string(slot.ItemTypeID) + " is taken");
            room.Slots.push_back(std::move(slot));
        } catch (const BadRecord& e) {
            engine::Log::Warning(where + " skipped: " + e.what());
        } catch (const Json::exception& e) {
            engine::Log::Warning(where + " skipped: " + e.what());
        }
    }
    // Must come before DropUnknownButtons, so that ids of slots removed here are cleared from the
    // others too.
    DropUnreachableSteps(room.Slots, fileName);
    DropUnknownButtons(room.Slots, fileName);
    if (room.Slots.empty()) {
        engine::Log::Error(fileName + " has no usable item slot; the room is left out");
        return std::nullopt;
    }
    return room;
}

namespace {

// How far back a camera stands, for each unit of room across its view, on a screen of this width
// over height under the room screen's field-of-view rule.
float StandBack(float aspect) {
    constexpr float widest = 170.0f;  // degrees, for screens far narrower than any phone
    // Capped because the tangent of the half angle grows without bound towards 180 degrees and
    // turns negative past it, which would give a distance behind the room.
    const float vertical = glm::radians(std::min(Core::MainMenu::RoomCameraView::VerticalFieldOfView(aspect), widest));
    // At distance d the view is 2 * d * tan(vertical / 2) * aspect wide; solved for a width of 1.
    // At 90 degrees and aspect 0.5 this gives 0.5 / (1 * 0.5) = 1.
    return 0.5f / (std::tan(vertical / 2.0f) * aspect);
}

// How far a screen of this width over height is from a phone held upright (0) towards a
// landscape window (1): the two poses are set for those, and one between stands back as far as
// its view across asks, so the same width of room is seen on every screen.
float Wideness(float aspect) {
    constexpr float Upright = 540.0f / 1170.0f, Wide = 16.0f / 9.0f;
    // Written as a negation so that NaN is caught along with zero and negative values; these get
    // the upright pose.
    if (!(aspect > 0.0f)) return 0.0f;
    // The share is taken in distance, not in aspect, because the poses are mixed linearly in
    // position. If the upright screen needed 2.0, the wide one 1.0 and this one 1.5, the result
    // would be 0.5. Beyond either end the nearer pose is held.
    return std::clamp((StandBack(aspect) - StandBack(Upright)) / (StandBack(Wide) - StandBack(Upright)), 0.0f, 1.0f);
}

// The time is passed in and the poses' own times are ignored. Angles are mixed as plain numbers,
// not the short way round: 350 and 10 meet at 180, so both poses should be written on the same
// side of a full turn.
RoomPose Between(const RoomPose& upright, const RoomPose& wide, float t, float time) {
    return {time, glm::mix(upright.Position, wide.Position, t), glm::mix(upright.Rotation, wide.Rotation, t)};
}

}  // namespace

RoomPose RoomFile::CameraFor(float aspect) const { return Between(Camera, WideCamera, Wideness(aspect), 0.0f); }

std::vector<RoomPose> RoomFile::EndCameraFor(float aspect) const {
    const float t = Wideness(aspect);
    std::vector<RoomPose> keys;
    for (const EndCameraKey& key : EndCamera) keys.push_back(Between(key.Upright, key.Wide, t, key.Time));
    // The first key keeps its time but takes the pose CameraFor gives for this screen, so the
    // animation starts from the resting camera; the pose the file has for that key is not used.
    // The check matters, as an empty list has no front.
    if (!keys.empty()) keys.front() = Between(Camera, WideCamera, t, keys.front().Time);
    return keys;
}

// Reads and parses afresh on each call, without the store that RoomCatalogue::Room keeps. A text
// that could not be loaded and one that could not be used both give nothing.
std::optional<RoomFile> RoomFile::Load(int livingRoomIndex) {
    const std::string path = PathOf(livingRoomIndex);
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    return Parse(*text, path + ".json");
}

}  // namespace content
