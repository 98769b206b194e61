#pragma once
#include "engine/core/Channel.h"

namespace Items {
class ItemUpgradeManager;
}

namespace UI::MainMenu::Events {

class ClickUpgradeItemButton : public engine::Channel<Items::ItemUpgradeManager*> {};  // the button's item slot
class ClickSelectItemButton : public engine::Channel<Items::ItemUpgradeManager*> {};   // the button's item slot

// The room screen's buttons and speeches.
class MainMenuUIEvents {
public:
    MainMenuUIEvents() = delete;

    static inline engine::Channel<> OnClickPlayButton;
    static inline ClickUpgradeItemButton OnClickUpgradeItemButton;
    static inline ClickSelectItemButton OnClickSelectItemButton;
    static inline engine::Channel<> OnClickSettingsButton;
    static inline engine::Channel<> OnClickBuyAcceptButton;
    static inline engine::Channel<> OnClickBuyUICloseButton;
    static inline engine::Channel<> OnClickSelectAcceptButton;
    static inline engine::Channel<> OnClickSelectUICloseButton;
    static inline engine::Channel<> OnClickNextMetaBut;
    static inline engine::Channel<> OnIntroSpeechStarted;
    static inline engine::Channel<> OnIntroSpeechFinished;
    static inline engine::Channel<> OnClickChangeItemsBut;
    // The settings panel's "How to play": the way back into the lessons.
    static inline engine::Channel<> OnClickHowToPlayButton;
};

}  // namespace UI::MainMenu::Events
