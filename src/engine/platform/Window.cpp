#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace dusk {
namespace {

/// The offscreen driver shows nothing, and names a stand-in display smaller than the pictures drawn there. A window
/// there is fitted to the largest display that is commonly attached, 4K, so that its memory stays bounded all the same.
constexpr glm::ivec2 kOffscreenDisplay{3840, 2160};

/// The first display, on which a window opens, as SDL tells `area` of it; empty where it tells none.
DisplayArea Told(int (*area)(int, SDL_Rect*)) {
    SDL_Rect told{};
    if (area(0, &told) != 0) return {};
    return {{told.x, told.y}, {told.w, told.h}};
}

/// The size of where a window may lie on the first display; none where the display tells none.
glm::ivec2 UsableArea() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") return kOffscreenDisplay;
    return UsablePart(Told(SDL_GetDisplayBounds), Told(SDL_GetDisplayUsableBounds)).size;
}

/// The whole first display, or `otherwise` where it tells no size.
glm::ivec2 DisplaySize(glm::ivec2 otherwise) {
    const glm::ivec2 size = Told(SDL_GetDisplayBounds).size;
    return size.x > 0 && size.y > 0 ? size : otherwise;
}

}  // namespace

Window::Window(const Options& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    }
    // With no display SDL falls back on a driver that shows nothing, which would leave the player with no window.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        Fail("no display: neither X11 nor Wayland can be reached");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    // A window larger than the usable area would show only a part of the picture. One in full screen takes this size
    // when it leaves full screen.
    const glm::ivec2 asked{options.width, options.height}, usable = UsableArea();
    const glm::ivec2 size = FitWindow(asked, usable);
    if (size != asked) {
        Log::Warn("a window of {} × {} does not fit the display's usable area of {} × {}, and is shrunk to {} × {}",
                  asked.x, asked.y, usable.x, usable.y, size.x, size.y);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // SDL takes a window in full screen to cover the display at once. It opens that large, so that it does even where
    // no window manager, or one that refuses, makes it full screen; else the picture, placed for the display, is cut.
    const glm::ivec2 opened = options.fullscreen ? DisplaySize(size) : size;
    mWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opened.x,
                               opened.y, flags);
    mWindowedSize = size;
    if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) Fail(std::string("no OpenGL ES 3: ") + SDL_GetError());
    // Full screen takes the display's own size, which it can show whatever was asked.
    if (options.fullscreen) return;
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(mWindow, &width, &height);
    if (std::max(width, height) > largestTexture) {
        Fail(fmt::format("a window of {} × {} pixels is larger than the renderer can draw, at most {} a side", width,
                         height, largestTexture));
    }
}

Window::~Window() { Close(); }

void Window::ToggleFullscreen() {
    if ((SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN) == 0) {
        SDL_GetWindowSize(mWindow, &mWindowedSize.x, &mWindowedSize.y);
        SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(mWindow, 0);
    // The window manager gives it back the size it had before, which is the display's for one opened in full screen.
    SDL_SetWindowSize(mWindow, mWindowedSize.x, mWindowedSize.y);
}

void Window::Fail(const std::string& reason) {
    Close();
    throw std::runtime_error(reason);
}

void Window::Close() {
    if (mContext) SDL_GL_DeleteContext(mContext);
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace dusk
