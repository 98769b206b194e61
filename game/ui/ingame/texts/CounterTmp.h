#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"
#include "game/cards/components/bomb/BombCounterLabel.h"

namespace UI::InGame::Texts {

// Base of the level screen's counters: finds the label on its own object, a screen label or a
// number printed on the table (the slots' stock counters), and writes it.
class CounterTmp : public engine::Component {
protected:
    // Takes the label; a counter without one logs and writes nothing.
    void OnCreate() override;
    void Write(const std::string& text);
    void WriteCount(int count) { Write(std::to_string(count)); }

private:
    engine::Ref<engine::UIText> _screenLabel;
    engine::Ref<Cards::CardComponents::BombCards::BombCounterLabel> _tableLabel;
};

}  // namespace UI::InGame::Texts
