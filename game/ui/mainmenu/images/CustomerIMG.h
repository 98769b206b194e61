#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {
class UIImage;
}

namespace UI::MainMenu::Images {

// The customer of the room being decorated, on an end screen: entry i - 1 of the pictures for
// room i. Once the third room is finished the third customer stays.
class CustomerIMG : public engine::Component {
public:
    // --- set in the scene: one picture per room
    std::vector<engine::Sprite> Customers;

protected:
    // Takes the picture of its own object and sets it.
    void OnCreate() override;
};

// The win screen's customer.
class WinCustomerIMG : public CustomerIMG {};
// The fail screen's customer.
class FailCustomerIMG : public CustomerIMG {};

}  // namespace UI::MainMenu::Images
