#pragma once
#include "engine/core/Component.h"

namespace UI::InGame {

// A panel the player may close without choosing anything: its close button, or Esc while it
// is shown.
class ClosablePanel : public engine::Component {
public:
    void Close();

protected:
    // Esc closes it only while it is shown.
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace UI::InGame
