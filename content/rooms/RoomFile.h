#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace content {

// One solid of a room's furniture or shell, in the space of what it belongs to.
struct RoomPrimitive {
    enum class Shape { Box, BevelledBox, Cylinder, Cone, Sphere, Profile };
    // Drawn in this order whatever the depth: the walls, floor and ceiling; their boards, trims
    // and the sky; what hangs or lies on them (rugs, pictures, frames: the Decor of one piece, or
    // of the shell, lies on one surface and is drawn lowest layer first); shadows; furniture.
    enum class Layer { Shell = -4, Trim = -3, Decor = -2, Shadow = -1, Furniture = 0 };

    Shape Kind = Shape::Box;
    glm::vec3 Size{1.0f};  // box, bevelled box; the sphere's and cylinder's scale
    float Bevel = 0.05f;
    float Radius = 0.5f;     // cylinder bottom, cone, sphere
    float TopRadius = 0.5f;  // cylinder top
    float Height = 1.0f;     // cylinder, cone
    int Segments = 12;
    std::vector<glm::vec2> Outline;  // profile, in x-y
    float Depth = 1.0f;              // profile, along z
    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f};  // Euler degrees, z then x then y
    engine::Color Colour = engine::Color::White();
    Layer Order = Layer::Furniture;
    bool Lit = true;
};

struct RoomVariant {
    int ItemID = 0;
    std::vector<RoomPrimitive> Primitives;
};

struct RoomSlot {
    int ItemTypeID = 0;
    std::string Name;
    std::vector<int> CostPerLevel;
    int ItemUnLockIndex = 1;
    glm::vec3 Position{0.0f};
    float Turn = 0.0f;                    // about the upright axis, degrees
    glm::vec3 SelectButtonTrans{0.0f};    // the buttons' anchor, in the slot's space
    std::vector<int> BuyButtonsToEnable;  // ItemTypeIDs of the slots whose buy buttons open next
    std::vector<RoomPrimitive> OldItem;   // empty: the place stands bare
    std::vector<std::vector<RoomVariant>> Levels;
};

struct RoomPose {
    float Time = 0.0f;
    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f};
};

// A key of the closing camera animation: where the camera stands at its time on a phone held
// upright and in a landscape window. A key that names no upright pose ("Upright") has the wide
// one moved and turned as far as the room's Camera is off its WideCamera.
struct EndCameraKey {
    float Time = 0.0f;
    RoomPose Upright;
    RoomPose Wide;
};

// What a room file says: a room is data, so a designer moves a slot, changes a price or a
// colour without touching the game.
struct RoomFile {
    int LivingRoomIndex = 0;
    std::string Name;
    std::string CustomerName;
    engine::Color CustomerSkin{0.9f, 0.72f, 0.58f, 1.0f};
    engine::Color CustomerHair{0.35f, 0.22f, 0.12f, 1.0f};
    engine::Color CustomerOutfit{0.3f, 0.5f, 0.6f, 1.0f};
    std::vector<std::string> IntroSpeeches;
    RoomPose Camera;      // framing a phone held upright
    RoomPose WideCamera;  // framing a landscape window (16:9); the same as Camera when not given
    engine::Color Backdrop{0.1f, 0.1f, 0.12f, 1.0f};  // beyond the walls
    glm::vec3 LightRotation{50.0f, 30.0f, 0.0f};
    engine::Color LightColour{1.0f, 0.93f, 0.8f, 1.0f};
    engine::Color Ambient{0.45f, 0.45f, 0.5f, 1.0f};
    std::vector<EndCameraKey> EndCamera;  // the closing camera animation's keys, in time order
    std::vector<RoomPrimitive> Shell;
    std::vector<RoomSlot> Slots;  // in ItemsInRoom order

    // The room of a file's text. A bad record (a primitive, a variant, a slot, a button link) is
    // named in the log and left out; nothing when the file is not a room or no slot is left.
    static std::optional<RoomFile> Parse(const std::string& text, const std::string& fileName);
    // The packaged room file "Rooms/Room<index>", read and parsed.
    static std::optional<RoomFile> Load(int livingRoomIndex);
    static std::string PathOf(int livingRoomIndex) { return "Rooms/Room" + std::to_string(livingRoomIndex); }
    // Where the room's cameras stand on a screen of this width over height: between the upright
    // and the wide pose, as far back as the view across asks (the view is wide on a phone and
    // narrows quickly as the screen broadens).
    RoomPose CameraFor(float aspect) const;
    // The closing camera animation's keys on a screen of this width over height, between their
    // upright and wide poses as the camera's is; the first is the camera's pose itself.
    std::vector<RoomPose> EndCameraFor(float aspect) const;
};

}  // namespace content
