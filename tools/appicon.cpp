// Draws the game's desktop icon, a square of the given side:
//   appicon --size 48 --out merge-parlour.png
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "content/faces/GameIcon.h"
#include "engine/render/Font.h"
#include "engine/render/PngFile.h"

int main(int argc, char** argv) {
    CLI::App app{"Draws the game's icon"};
    std::string out;
    int size = 0;
    app.add_option("--size", size, "pixels a side")->required()->check(CLI::Range(8, 1024));
    app.add_option("--out", out, "PNG file to write")->required();
    CLI11_PARSE(app, argc, argv);

    const bool written = engine::PngFile::Save(content::GameIcon::Draw(size), out);
    engine::Font::Shutdown();
    return written ? 0 : 1;
}
