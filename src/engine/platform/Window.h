#pragma once

#include <glm/vec2.hpp>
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
    /// Into full screen, or back to the size the window had before, or was fitted to.
    void ToggleFullscreen();

private:
    [[noreturn]] void Fail(const std::string& reason);
    void Close();

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    /// Out of full screen, in the display's units.
    glm::ivec2 mWindowedSize{0, 0};
};

}  // namespace dusk
