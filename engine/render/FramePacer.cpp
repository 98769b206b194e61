/*
 * Holds the program back after each shown frame, using OpenGL functions looked up at run time. The
 * constructor settles on fences, on glFinish or on doing nothing, and Shown follows that choice.
 * One fence is carried from call to call in _previous, and the destructor deletes the last one, so
 * the context must still be current then.
 */
#include "engine/render/FramePacer.h"

#include <cstdio>
#include <string>

#include <SDL.h>

namespace engine {

namespace {
constexpr unsigned GlVersion = 0x1F02;
constexpr unsigned SyncGpuCommandsComplete = 0x9117;
constexpr unsigned SyncFlushCommandsBit = 0x1;
constexpr unsigned long long NoTimeout = ~0ull;

// Fences came with OpenGL ES 3.0 and OpenGL 3.2.
bool HasFences(const std::string& version) {
    const std::string es = "OpenGL ES ";
    // "OpenGL ES 3.2" is read from behind the prefix as 3 and 2; "4.6.0" is read from its start.
    const bool embedded = version.rfind(es, 0) == 0;
    int major = 0, minor = 0;
    if (std::sscanf(version.c_str() + (embedded ? es.size() : 0), "%d.%d", &major, &minor) != 2) return false;
    return embedded ? major >= 3 : major > 3 || (major == 3 && minor >= 2);
}

template <typename F>
F Lookup(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}
}  // namespace

FramePacer::FramePacer(const char* videoDriver, const char* rendererName) {
    if (!videoDriver || std::string(videoDriver) != "offscreen") return;
    if (std::string(rendererName) != "opengles2" && std::string(rendererName) != "opengl") return;
    auto getString = Lookup<const char* (*)(unsigned)>("glGetString");
    const char* version = getString ? getString(GlVersion) : nullptr;
    if (version && HasFences(version)) {
        _fenceSync = Lookup<FenceSync>("glFenceSync");
        _clientWaitSync = Lookup<ClientWaitSync>("glClientWaitSync");
        _deleteSync = Lookup<DeleteSync>("glDeleteSync");
    }
    if (!_fenceSync || !_clientWaitSync || !_deleteSync) {
        // Also keeps _previous null, so the destructor never calls a missing _deleteSync.
        _fenceSync = nullptr;
        _finish = Lookup<Finish>("glFinish");
    }
}

FramePacer::~FramePacer() {
    if (_previous) _deleteSync(_previous);
}

void FramePacer::Shown() {
    if (_finish) _finish();
    if (!_fenceSync) return;
    Sync* shown = _fenceSync(SyncGpuCommandsComplete, 0);
    if (_previous) {
        // Without the flush bit an unsent fence could keep this endless wait from returning.
        _clientWaitSync(_previous, SyncFlushCommandsBit, NoTimeout);
        _deleteSync(_previous);
    }
    _previous = shown;
}

}  // namespace engine
