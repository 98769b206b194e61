#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

// The notice that no move is left: a panel over the dimmed table with the offers still open
// and a restart that loses the level, and the watcher that shows it.
class InGameDeadEndPanel {
public:
    static constexpr const char* Title = "NO MOVES LEFT";
    static constexpr const char* Text = "No card can go anywhere now.";
    static constexpr const char* OfferText = "Watch an advertisement for";

    static void Build(engine::World& world, engine::SceneObject& canvas);
};

}  // namespace content
