#pragma once
#include "engine/core/Channel.h"
#include "engine/core/Component.h"

namespace Cards {
class Card;
}

namespace LevelEditors::Events {

class CardCreated : public engine::Channel<Cards::Card*> {};
class CardDestroyed : public engine::Channel<Cards::Card*> {};
class CardLoaded : public engine::Channel<Cards::Card*> {};

// The level-editing tools' notices; the latest one created in a scene is the Instance.
class LevelEditorEvents : public engine::Component {
public:
    static inline LevelEditorEvents* Instance = nullptr;

    engine::Channel<> OnCardChangedPlace;
    CardCreated OnCardCreated;
    CardDestroyed OnCardDestroyed;
    engine::Channel<> OnPreLevelLoad;
    CardLoaded OnCardLoaded;

protected:
    // Overwrites any earlier instance, as every scene manager does.
    void OnCreate() override { Instance = this; }
    // Leaves no dangling Instance behind once its scene has gone.
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace LevelEditors::Events
