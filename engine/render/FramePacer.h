#pragma once

namespace engine {

// Where no display paces the frames shown (the off-screen video driver), a CPU rasterizer lets
// them queue up, each holding the whole frame's drawing: tens of megabytes after a few seconds.
// The pacer keeps at most one shown frame still being drawn, and so the memory of two, without
// making the next frame wait for the last one. Elsewhere it does nothing.
class FramePacer {
public:
    // For the current OpenGL context of the renderer named; inert for any other renderer.
    FramePacer(const char* videoDriver, const char* rendererName);
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // Right after a frame was shown: marks it, and waits until the one before it is drawn.
    void Shown();

private:
    struct Sync;
    using FenceSync = Sync* (*)(unsigned condition, unsigned flags);
    using ClientWaitSync = unsigned (*)(Sync* sync, unsigned flags, unsigned long long timeout);
    using DeleteSync = void (*)(Sync* sync);
    using Finish = void (*)();

    FenceSync _fenceSync = nullptr;
    ClientWaitSync _clientWaitSync = nullptr;
    DeleteSync _deleteSync = nullptr;
    Finish _finish = nullptr;  // where fences are missing (OpenGL ES 2): each frame is waited for
    Sync* _previous = nullptr;
};

}  // namespace engine
