#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "content/judge/ChildRuns.h"
#include "content/judge/LevelJudge.h"
#include "tools/levels/DesignFolder.h"
#include "tools/levels/LevelFile.h"

namespace LevelTools {

// The stock a player brings to a level, measured as the level judge measures it: the judge's
// chains of a new player are played from level 1 through the levels designed so far and stop
// on reaching the level. A level designed against it is played with what players really hold
// there, so the judge of the finished files sees the level as its designer did.
class ArrivalStock {
public:
    struct Options {
        std::string Judge;   // the level judge program
        std::string Assets;  // the assets the chains are played among
        int Chains = 40;
        int Jobs = 6;
    };

    // Plays the chains through the levels before the number; Measured() tells whether the chains
    // reached it.
    ArrivalStock(int number, const std::map<int, LevelRecord>& levels, const Options& options) : _folder(options.Assets) {
        if (_folder.Path().empty()) return;
        for (const auto& [k, level] : levels)
            if (k < number && !LevelFile::Save(_folder.LevelPath(k).string(), level)) return;
        const std::string command = content::ChildRuns::Quoted(options.Judge) + " --chains " + std::to_string(options.Chains) +
                                    " --last " + std::to_string(number) + " --jobs " + std::to_string(options.Jobs) +
                                    " --write-stock --assets " + content::ChildRuns::Quoted(_folder.Path().string());
        content::ChildRuns::Run({command}, 1, [](size_t, const std::string&) {});
        std::ifstream in(Table());
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        _measured = table.is_object() && table.contains(std::to_string(number));
    }

    bool Measured() const { return _measured; }
    content::LevelJudge::Stock At(int number) const { return content::LevelJudge::StockAt(number, _folder.Path().string()); }
    // The judge's stock table of the chains, in the judge's own form.
    std::string Table() const { return (_folder.Path() / content::LevelJudge::StockFile).string(); }

private:
    DesignFolder _folder;
    bool _measured = false;
};

}  // namespace LevelTools
