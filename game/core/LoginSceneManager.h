#pragma once
#include "engine/core/Component.h"

namespace Core {

// Lives in the login scene; its only job is to say that the game has started.
class LoginSceneManager : public engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace Core
