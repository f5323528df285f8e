#pragma once

#include <string>

struct SDL_Window;

namespace dusk {

/// A window with a current OpenGL ES 3 context.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        /// Needs no display, and shows nothing.
        bool offscreen = false;
    };

    /// Throws `std::runtime_error` with the reason when there is no display or no GL.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return mWindow; }

private:
    [[noreturn]] void Fail(const std::string& reason);
    void Close();

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
};

}  // namespace dusk
