#pragma once
#include <string>

#include "game/cards/LevelData.h"

namespace content {

// A temporary assets folder that is the game's own but for one level file, the edited one, and
// an empty data folder beside it: a tried or judged level never touches the level files, the
// player's save, statistics or gold. Both go when it does.
class ThrowawayAssets {
public:
    // False (logged) when it could not be made.
    bool Make(const std::string& assetsDir, int levelIndex, const LevelEditors::SavingSystem::LevelData& level);
    ~ThrowawayAssets();

    const std::string& AssetsDir() const { return _assets; }
    const std::string& DataDir() const { return _data; }

private:
    void Remove();

    std::string _root;
    std::string _assets;
    std::string _data;
};

}  // namespace content
