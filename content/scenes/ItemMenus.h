#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// The buy and select menus of the room screen: a sheet that slides up from the bottom with the
// variant icons to choose from, accept and close. While a menu is open it takes every press, so
// nothing in the room or on the floating buttons can be pressed under it; the room above the
// sheet stays in view for the preview.
class ItemMenus {
public:
    static constexpr int ChoiceCount = 3;

    static void Build(engine::SceneObject& canvas);
};

}  // namespace content
