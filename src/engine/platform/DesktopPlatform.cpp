/*
 * Joins the game to a desktop through SDL. `BeginFrame` turns SDL's waiting events into the game's
 * own, measures the window and returns the time step; `Present` shows the picture and sleeps until
 * the next frame is due, counted from the start that `BeginFrame` noted. Pointer positions and
 * text fields are converted between window units with y downwards and picture pixels with y
 * upwards, both ways by the numbers that `MeasureWindow` keeps. The rest answers questions about
 * the system: its data folder, clock, language, network and settings.
 */
#include "engine/platform/DesktopPlatform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/platform/Signals.h"

namespace dusk {
namespace {

/// A hitch or a spell in the background counts as no more than this, so that nothing jumps.
constexpr float kLongestFrame = 0.1f;

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_F9: return Key::LogViewer;
        default: return Key::None;
    }
}

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    // A view must not be made from a null pointer, so an unset variable reads as an empty one.
    return value ? value : "";
}

std::filesystem::path MakeDataFolder(std::filesystem::path folder) {
    if (folder.empty()) {
        const std::filesystem::path home = UserDataHome(Environment("XDG_DATA_HOME"), Environment("HOME"));
        if (home.empty())
            throw std::runtime_error(
                "no home folder to keep the player's data in: HOME names none; give one with --data-dir");
        folder = home / "threefold-dusk";
    }
    // Whoever writes there reports the failure.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace

// With XDG_DATA_HOME "/data" the answer is "/data", whether or not that exists. With "data", which
// is relative, and HOME "/home/user", it is "/home/user/.local/share", provided that "/home/user"
// is a folder.
std::filesystem::path UserDataHome(std::string_view xdgDataHome, std::string_view home) {
    if (const std::filesystem::path data(xdgDataHome); data.is_absolute()) return data;
    const std::filesystem::path own(home);
    std::error_code error;
    // With `error` passed in, a home that cannot be looked at counts as no folder instead of
    // throwing.
    if (own.is_absolute() && std::filesystem::is_directory(own, error)) return own / ".local/share";
    return {};
}

DesktopPlatform::SignalSetUp::SignalSetUp() {
    CatchWriteSignals();
    CatchEndSignals();
    // SDL would turn the end signals into a quit event, which is read only at the next frame: a long write to the
    // store (a large damaged value kept aside, say) would hold the end back for seconds. Taken here, the store sees
    // them too and stops writing at once. Before SDL starts, so that it leaves them alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

// Members are built in the order the class declares them: signals, folder, lock, window. The
// folder must exist before it can be locked, and a folder in use throws before any window opens.
DesktopPlatform::DesktopPlatform(const Window::Options& window, std::filesystem::path dataFolder)
    : mDataFolder(MakeDataFolder(std::move(dataFolder))),
      mDataLock(mDataFolder, FolderLock::Missing::Made),
      mWindow(window) {
    SDL_SetWindowMinimumSize(mWindow.Handle(), 480, 270);
    SDL_GL_SetSwapInterval(1);
    // SDL starts with text input on where there is no screen keyboard; it stays off here until a
    // field asks for it.
    SDL_StopTextInput();
    MeasureWindow();
}

float DesktopPlatform::BeginFrame() {
    // Events last one frame: what the game has not read by now is gone.
    mEvents.clear();
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    // A signal only leaves a mark to be polled; here it becomes an ordinary request to quit.
    if (IsEndRequested()) Quit();
    MeasureWindow();

    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<float> elapsed = now - mFrameStart;
    mFrameStart = now;
    // Only the returned step is capped, not the noted start: after a pause of 2 s the game moves
    // on by 0.1 s, and the next step is measured from now.
    return std::min(elapsed.count(), kLongestFrame);
}

bool DesktopPlatform::IsEndRequested() const { return IsEndSignalled(); }

void DesktopPlatform::Present() {
    SDL_GL_SwapWindow(mWindow.Handle());
    // Waking a little early lets the display's own beat set the pace where it matches the target.
    constexpr std::chrono::microseconds kSlack{500};
    // At a target of 30 the frame is due 33,333 µs after its start, so the sleep ends at 32,833
    // µs. When that time has passed already, as after a slow frame or a long swap, it returns at
    // once.
    std::this_thread::sleep_until(mFrameStart + std::chrono::microseconds{1'000'000 / TargetFrameRate()} - kSlack);
}

// SDL tells the drawable size in pixels and the window size in its own units. A window 1080 units
// high with 2160 rows of pixels gives 2 pixels per unit. Heights count as at least 1, so that
// neither the ratio nor a division by it meets a zero.
void DesktopPlatform::MeasureWindow() {
    int width = 0, height = 0, windowHeight = 0;
    SDL_GL_GetDrawableSize(mWindow.Handle(), &width, &height);
    SDL_GetWindowSize(mWindow.Handle(), nullptr, &windowHeight);
    mPicture = Letterbox(width, height);
    mWindowHeight = static_cast<float>(std::max(windowHeight, 1));
    mPixelsPerWindowUnit = static_cast<float>(std::max(height, 1)) / mWindowHeight;
}

// Flips y, scales to pixels, then takes off the picture's offset in the window. With a height of
// 1080 units, 2 pixels per unit and an offset of (0, 60), the window's (10, 100) becomes (20, 980
// * 2 - 60) = (20, 1900). Points on the bars beside the picture come out negative or beyond its
// size.
Vec2 DesktopPlatform::ToPicture(int windowX, int windowY) const {
    return Vec2(windowX, mWindowHeight - static_cast<float>(windowY)) * mPixelsPerWindowUnit -
           Vec2(mPicture.x, mPicture.y);
}

// SDL reports the first finger as the mouse too, so mouse events are all the pointer needs.
void DesktopPlatform::Translate(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    // The position is also remembered in `mPointer`, because the wheel event below takes its place
    // from there.
    const auto addPointer = [this](Kind kind, int x, int y, Uint32 device) {
        mPointer = ToPicture(x, y);
        mEvents.push_back({.kind = kind, .position = mPointer, .touch = device == SDL_TOUCH_MOUSEID});
    };
    switch (event.type) {
        case SDL_QUIT: Quit(); break;
        case SDL_MOUSEMOTION: addPointer(Kind::PointerMove, event.motion.x, event.motion.y, event.motion.which); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            addPointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                       event.button.y, event.button.which);
            break;
        case SDL_MOUSEWHEEL:
            mEvents.push_back(
                {.kind = Kind::Wheel, .position = mPointer, .scroll = {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_TEXTINPUT: mEvents.push_back({.kind = Kind::Text, .text = event.text.text}); break;
        // Text that an input method is still composing; it arrives apart from the finished text
        // above.
        case SDL_TEXTEDITING: mEvents.push_back({.kind = Kind::Composition, .text = event.edit.text}); break;
        case SDL_KEYDOWN: TranslateKey(event); break;
        default: break;
    }
}

void DesktopPlatform::TranslateKey(const SDL_Event& event) {
    const SDL_Keysym& pressed = event.key.keysym;
    // F11 is used up here and the game never hears of it. Repeats are left out, or holding the key
    // would flip the window back and forth; they do pass for the other keys, so a held Backspace
    // goes on deleting.
    if (pressed.sym == SDLK_F11 && !event.key.repeat) {
        mWindow.ToggleFullscreen();
    } else if (const Key key = KeyOf(pressed.sym); key != Key::None) {
        mEvents.push_back({.kind = InputEvent::Kind::Key, .key = key});
    }
}

// Undoes `ToPicture` to tell SDL where the field is, so that an input method can put its list
// beside it. SDL wants the top edge, counted downwards: in a window 1080 units high, a field whose
// lower edge is at 100 and whose height is 40 starts at 1080 - 100 - 40 = 940.
void DesktopPlatform::StartTextInput(const Rect& field) {
    const Vec2 min = (field.min + Vec2(mPicture.x, mPicture.y)) / mPixelsPerWindowUnit;
    const Vec2 size = field.Size() / mPixelsPerWindowUnit;
    const SDL_Rect area{static_cast<int>(min.x), static_cast<int>(mWindowHeight - min.y - size.y),
                        static_cast<int>(size.x), static_cast<int>(size.y)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void DesktopPlatform::StopTextInput() { SDL_StopTextInput(); }

std::chrono::seconds DesktopPlatform::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, with daylight saving as it is now: 3600 for UTC+1, and negative to the
    // west.
    return std::chrono::seconds{local.tm_gmtoff};
}

void DesktopPlatform::RandomBytes(std::span<std::uint8_t> bytes) {
    // Any result but 1 means that the bytes are not random, so it throws rather than hand them on.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system has no random source");
    }
}

std::string DesktopPlatform::SystemLanguage() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // The list is in order of preference and only its first entry counts. The country is a field
    // apart, so "zh" matches for each region. No list at all gives English.
    const bool chinese = locales && locales->language && std::string_view(locales->language) == "zh";
    return chinese ? "Chinese" : "English";
}

bool DesktopPlatform::OpenInBrowser(const std::string& url) {
    // The browser starts with this thread's signal mask.
    const UnblockedSignals unblocked;
    // True means that the address was handed over, not that a page has loaded.
    return SDL_OpenURL(url.c_str()) == 0;
}

// Reachable means that some interface besides the loopback is running with an address.
bool DesktopPlatform::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Both flags are masked and compared with one, so an interface passes only if it runs and
        // is not the loopback.
        const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        // An entry may have no address at all. Others carry a hardware address, which does not
        // count: a network card still waiting for its IP address is not reachable.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (running && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

std::optional<std::string> DesktopPlatform::Setting(const std::string& name) const {
    const char* value = SDL_getenv(name.c_str());
    // A variable set to nothing counts as unset.
    if (!value || !*value) return std::nullopt;
    return value;
}

}  // namespace dusk
