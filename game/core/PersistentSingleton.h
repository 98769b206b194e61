#pragma once
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Core {

// The persistent managers' shared rule: the first copy keeps Instance and survives scene
// changes; a later copy destroys its own object and does nothing else.
template <class T>
class PersistentSingleton : public engine::Component {
public:
    static inline T* Instance = nullptr;

protected:
    // True when this copy became the instance; a duplicate has already destroyed itself.
    bool ClaimInstance() {
        if (Instance) {
            GetWorld().Destroy(GetObject());
            return false;
        }
        Instance = static_cast<T*>(this);
        GetObject().MarkSurvivesSceneChange();
        return true;
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace Core
