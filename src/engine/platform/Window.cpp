#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace dusk {
namespace {

/// The offscreen driver shows nothing, and names a stand-in display smaller than the pictures drawn there; it is
/// taken for the largest display that is commonly attached, 4K.
constexpr std::pair<int, int> kOffscreenDisplay{3840, 2160};

/// The largest width and the largest height among the displays, in pixels.
std::pair<int, int> LargestDisplay() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") return kOffscreenDisplay;
    std::pair<int, int> largest{0, 0};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(display, &mode) != 0) continue;
        largest = {std::max(largest.first, mode.w), std::max(largest.second, mode.h)};
    }
    // A display that tells no size sets no limit.
    constexpr int kNone = std::numeric_limits<int>::max();
    return largest.first > 0 && largest.second > 0 ? largest : std::pair{kNone, kNone};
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

    // A window larger than any display, or than the renderer can draw into, only costs memory: 1.8 GB at 16384².
    if (const auto [width, height] = LargestDisplay(); options.width > width || options.height > height) {
        Fail(fmt::format("a window of {} × {} is larger than the display, of at most {} × {}", options.width,
                         options.height, width, height));
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    mWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) Fail(std::string("no OpenGL ES 3: ") + SDL_GetError());
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    if (std::max(options.width, options.height) > largestTexture) {
        Fail(fmt::format("a window of {} × {} is larger than the renderer can draw, at most {} a side", options.width,
                         options.height, largestTexture));
    }
}

Window::~Window() { Close(); }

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
