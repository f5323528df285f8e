#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "playtest/Inspect.h"

namespace dusk {

/// The game did not let the driver do what it was asked. The message says what was in the way.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the real game on the headless platform and plays it as a player must: by pointer events at screen positions.
/// Nothing is drawn but the shots. Nodes are named by the queries of `FindNodes`.
class Driver {
public:
    struct Options {
        /// Empty for a temporary one.
        std::filesystem::path dataFolder;
        /// The machine's language, which a new profile takes.
        std::string language = "English";
        int width = 1920;
        int height = 1080;
        std::uint32_t seed = 1;
    };

    /// What draws: kept from one game to the next, a GL context and its device compile their shaders once. The device
    /// goes before the window, whose context it needs.
    struct Display {
        std::shared_ptr<Window> window;
        std::shared_ptr<Device> device;
    };

    /// Seconds of game time that anything is waited for.
    static constexpr float kPatience = 20;

    Driver() : Driver(Options{}) {}
    /// Holds the data folder, and throws `std::runtime_error` where another running game holds it.
    explicit Driver(const Options& options);

    /// Launches the game, quitting a running one first. The stored data stays.
    void Start();
    /// The same with only the engine running, for a test that sets its own stage.
    void StartEngine();
    void Stop() { mApplication.reset(); }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until `done`; false if that takes longer than `patience`.
    bool StepUntil(const std::function<bool()>& done, float patience = kPatience);
    /// The same, but throws Stuck.
    void Until(const std::function<bool()>& done, std::string_view what, float patience = kPatience);
    void UntilWindow(std::string_view name, float patience = kPatience);
    void UntilClosed(std::string_view name, float patience = kPatience);

    /// These wait until a tap would reach the node, and throw Stuck if it never would.
    void Tap(std::string_view query);
    void Tap(const Ref<Node>& node);
    /// `by` is in pixels of a screen 1080 high, with y upwards.
    void Drag(std::string_view query, Vec2 by);
    void Drag(const Ref<Node>& node, Vec2 by);
    Vec2 Reach(std::string_view query);
    Vec2 Reach(const Ref<Node>& node);

    /// These act on whatever is there. Points are screen pixels from the lower left; each event takes a frame.
    void TapAt(Vec2 point);
    void DragFrom(Vec2 from, Vec2 to);
    void DragBy(Vec2 from, Vec2 by);
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    Vec2 Pointer() const { return mPointer; }

    /// Throws Stuck unless an input field has the focus.
    void Type(std::string_view text);
    void PressKey(Key key);

    /// Draws the next frame.
    Bitmap Shoot() { return GetApplication().StepAndShoot(); }
    void Shoot(const std::filesystem::path& file);

    /// Every fault that was logged since the driver was made.
    const std::vector<std::string>& Faults() const { return mFaults; }
    HeadlessPlatform& Machine() { return mPlatform; }
    /// This driver's display, opened if need be, and from the next launch on the one that each game draws with.
    Display SharedDisplay();
    void UseDisplay(Display display);
    Application& GetApplication();

private:
    Vec2 ReachAny(const std::function<std::vector<Ref<Node>>()>& candidates, std::string_view what);
    void Point(InputEvent::Kind kind, Vec2 point);
    [[noreturn]] static void Fail(std::string_view message);

    std::vector<std::string> mFaults;
    Log::Listener mListener;
    HeadlessPlatform mPlatform;
    /// Null while each game opens a device of its own.
    std::shared_ptr<Device> mDevice;
    std::unique_ptr<Application> mApplication;
    Vec2 mPointer{0};
};

}  // namespace dusk
