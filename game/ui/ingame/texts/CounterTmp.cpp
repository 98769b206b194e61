/*
 * Looks up both kinds of label once at creation and sends each text to whichever was found.
 */
#include "game/ui/ingame/texts/CounterTmp.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace UI::InGame::Texts {

void CounterTmp::OnCreate() {
    _screenLabel = GetComponent<engine::UIText>();
    _tableLabel = GetComponent<Cards::CardComponents::BombCards::BombCounterLabel>();
    if (!_screenLabel && !_tableLabel) engine::Log::Error("The counter \"" + GetObject().Name + "\" has no text to write to");
}

void CounterTmp::Write(const std::string& text) {
    // The two tests are independent, so an object with both labels gets the text in both.
    if (_screenLabel) _screenLabel->Text = text;
    if (_tableLabel) _tableLabel->SetText(text);
}

}  // namespace UI::InGame::Texts
