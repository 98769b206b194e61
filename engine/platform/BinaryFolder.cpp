/*
 * Asks SDL for the binary's folder and resolves relative paths against it, answering nothing on
 * failure instead of logging.
 */
#include "engine/platform/BinaryFolder.h"

#include <filesystem>
#include <system_error>

#include <SDL.h>

namespace engine {

std::optional<std::string> BinaryFolder::Path() {
    char* base = SDL_GetBasePath();
    if (!base) return std::nullopt;
    std::string folder = base;
    SDL_free(base);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::optional<std::string> BinaryFolder::Find(const std::string& relative) {
    const std::optional<std::string> binary = Path();
    if (!binary) return std::nullopt;
    std::error_code error;
    // Resolves dots and links: with the binary in /opt/game/bin, ../share becomes /opt/game/share.
    // A missing path is no error here, hence the folder check below.
    const std::filesystem::path found = std::filesystem::weakly_canonical(std::filesystem::path(*binary) / relative, error);
    if (error || !std::filesystem::is_directory(found, error)) return std::nullopt;
    return found.string();
}

}  // namespace engine
