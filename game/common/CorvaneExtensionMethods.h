#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/ui/UIRect.h"

// Small stateless helpers that the game calls on transforms, layout rectangles, bodies and lists.
class CorvaneExtensionMethods {
public:
    // What a body was doing when it was frozen.
    class RigidbodyLastState {
    public:
        RigidbodyLastState(const glm::vec3& lastVelocity, const glm::vec3& lastAngularVelocity)
            : _velocity(lastVelocity), _angularVelocity(lastAngularVelocity) {}
        const glm::vec3& Velocity() const { return _velocity; }
        const glm::vec3& AngularVelocity() const { return _angularVelocity; }

    private:
        glm::vec3 _velocity;
        glm::vec3 _angularVelocity;
    };

    // Set one coordinate of the world position, keeping the other two.
    static void ChangeX(engine::Transform& transform, float value);
    static void ChangeY(engine::Transform& transform, float value);
    static void ChangeZ(engine::Transform& transform, float value);
    // Set one coordinate of the local position, keeping the other two.
    static void ChangeLocalX(engine::Transform& transform, float value);
    static void ChangeLocalY(engine::Transform& transform, float value);
    static void ChangeLocalZ(engine::Transform& transform, float value);

    // The world position moved along one world axis; the transform itself stays put.
    static glm::vec3 GetMyOffSetX(const engine::Transform& transform, float value);
    static glm::vec3 GetMyOffSetY(const engine::Transform& transform, float value);
    static glm::vec3 GetMyOffSetZ(const engine::Transform& transform, float value);

    // Set one coordinate of a layout rectangle's anchored position, keeping the other.
    static void AnchoredX(engine::UIRect& rect, float value);
    static void AnchoredY(engine::UIRect& rect, float value);

    // The box's half extents in world units along the object's own axes: what a box cast turned like
    // the object needs to cover the box exactly.
    static glm::vec3 GetWorldSizeOfBounds(const engine::BoxCollider& thisBoxCollider, const engine::Transform& myTransform);

    // Stops the body and keeps what it was doing.
    static RigidbodyLastState Freeze(engine::Rigidbody& thisRigidbody);

    // Calls func on every element in order; func must not add to or remove from the sequence.
    template <class Sequence, class Func>
    static void DoToAll(Sequence&& thisIEnumerable, Func&& func) {
        for (auto&& element : thisIEnumerable) func(element);
    }

    // A copy of the sequence with the item at a position counted from 1 (1 first, n + 1 last).
    // A position outside that range is the caller's fault; it is logged and the item goes to the nearer end.
    template <class Sequence, class T>
    static std::vector<T> InsertToIndex(const Sequence& thisIEnumerable, const T& typeToInsert, int indexToInsert) {
        std::vector<T> result(std::begin(thisIEnumerable), std::end(thisIEnumerable));
        const int last = static_cast<int>(result.size()) + 1;
        if (indexToInsert < 1 || indexToInsert > last) {
            engine::Log::Error("InsertToIndex: position " + std::to_string(indexToInsert) + " is outside 1.." +
                               std::to_string(last));
            indexToInsert = indexToInsert < 1 ? 1 : last;
        }
        result.insert(result.begin() + (indexToInsert - 1), typeToInsert);
        return result;
    }

    // Stores intToSet into protectedInt, but never a negative value (0 instead), and keeps thisInt when
    // intToSet is the largest int (an overflowed sum).
    static void SafeSet(int thisInt, int intToSet, int& protectedInt);
    // A sum past either end of an int stays at that end instead of wrapping round.
    static int SaturatingSum(int value, int64_t change);
};
