/*
 * Plays the game by posting input to a headless platform and stepping the application frame by
 * frame. Taps and drags by node first go through `ReachAny`, which waits for a steady point, and
 * then through `Point`, which posts one event and steps once. The waiting methods are built on
 * `StepUntil`, and the input and waiting methods report failure by throwing `Stuck`. Stepping
 * needs a launched application.
 */
#include "playtest/Driver.h"

#include <fmt/ranges.h>

#include "app/Game.h"
#include "engine/core/FrameLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/Device.h"

namespace dusk {
namespace {

constexpr int kDragFrames = 8;
constexpr float kReferenceHeight = 1080;

}  // namespace

Driver::Driver(const Options& options)
    : mListener([this](Log::Level level, std::string_view line) {
          // `mFaults` is declared before the listener, so it exists for as long as this can be
          // called.
          if (level == Log::Level::Fault) mFaults.emplace_back(line);
      }),
      mPlatform(options.seed) {
    mPlatform.SetDataFolder(options.dataFolder);
    // As the game does: two games on one folder would overwrite each other's saves.
    mPlatform.LockDataFolder();
    mPlatform.language = options.language;
    mPlatform.Resize(options.width, options.height);
}

void Driver::Start() {
    StartEngine();
    StartGame();
}

void Driver::StartEngine() {
    // The old application must be gone before the new one is built; the assignment alone would
    // construct the new one first.
    Stop();
    mApplication = std::make_unique<Application>(mPlatform, mDevice);
}

Driver::Display Driver::SharedDisplay() {
    std::shared_ptr<Window> window = mPlatform.SharedWindow();
    // Made once and then kept, so later launches receive the same device. The window comes first
    // because the device needs its context.
    if (!mDevice) mDevice = std::make_shared<Device>();
    return {std::move(window), mDevice};
}

void Driver::UseDisplay(Display display) {
    mPlatform.UseWindow(std::move(display.window));
    mDevice = std::move(display.device);
}

Application& Driver::GetApplication() {
    if (!mApplication) throw Stuck("the game is not running");
    return *mApplication;
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) GetApplication().Step();
}

void Driver::Wait(float seconds) {
    StepUntil([] { return false; }, seconds);
}

bool Driver::StepUntil(const std::function<bool()>& done, float patience) {
    // `done` is asked before the clock, so a condition that already holds costs no frame, and one
    // that comes true in the last step still counts.
    for (const double end = Time::Now() + patience; !done(); Step()) {
        if (Time::Now() >= end) return false;
    }
    return true;
}

void Driver::Until(const std::function<bool()>& done, std::string_view what, float patience) {
    if (!StepUntil(done, patience)) Fail(fmt::format("waited in vain for {}", what));
}

void Driver::UntilWindow(std::string_view name, float patience) {
    Until([name] { return IsWindowOpen(name); }, name, patience);
}

void Driver::UntilClosed(std::string_view name, float patience) {
    Until([name] { return !IsWindowOpen(name); }, fmt::format("{} to close", name), patience);
}

void Driver::Fail(std::string_view message) {
    throw Stuck(fmt::format("{} (windows: {})", message, fmt::join(OpenWindows(), " ")));
}

// A player waits for a button to stop moving, and a press on one that slides away would miss its release.
Vec2 Driver::ReachAny(const std::function<std::vector<Ref<Node>>()>& candidates, std::string_view what) {
    std::optional<Vec2> point, before;
    const auto steady = [&] {
        // Keeps the point of the previous frame for comparison and clears the current one, so a
        // node that becomes unreachable starts the wait again.
        before = std::exchange(point, std::nullopt);
        // The candidates are looked up anew in each frame, so a node that appears later is found
        // too.
        for (const Ref<Node>& node : candidates()) {
            point = FindTapPoint(node);
            if (point) break;
        }
        // Steady means less than 4 pixels of movement between two frames: from x 300 to 290 the
        // wait goes on, from 290 to 288 it ends.
        return point && before && glm::distance(*point, *before) < 4;
    };
    // The result is not needed: if the node never rests but can be reached in the last frame, that
    // point is still used.
    StepUntil(steady);
    if (point) return *point;
    const std::vector<Ref<Node>> nodes = candidates();
    Fail(fmt::format("cannot tap {}: {}", what, nodes.empty() ? "no such node is shown" : WhyUnreachable(nodes[0])));
}

Vec2 Driver::Reach(std::string_view query) {
    return ReachAny([query] { return FindNodes(query); }, query);
}

Vec2 Driver::Reach(const Ref<Node>& node) {
    return ReachAny([&node] { return std::vector{node}; }, node ? node->Path() : "a node");
}

void Driver::Tap(std::string_view query) { TapAt(Reach(query)); }

void Driver::Tap(const Ref<Node>& node) { TapAt(Reach(node)); }

void Driver::Drag(std::string_view query, Vec2 by) { DragBy(Reach(query), by); }

void Driver::Drag(const Ref<Node>& node, Vec2 by) { DragBy(Reach(node), by); }

// Scales by the screen's height on both axes: on a screen 720 high, a drag of 450 moves 300
// pixels.
void Driver::DragBy(Vec2 from, Vec2 by) { DragFrom(from, from + by * mPlatform.ScreenSize().y / kReferenceHeight); }

void Driver::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Driver::DragFrom(Vec2 from, Vec2 to) {
    Press(from);
    // The last step has a share of 1 and so ends on `to`. With press and release the drag takes 10
    // frames.
    for (int frame = 1; frame <= kDragFrames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Release();
}

void Driver::Press(Vec2 point) { Point(InputEvent::Kind::PointerDown, point); }

void Driver::MoveTo(Vec2 point) { Point(InputEvent::Kind::PointerMove, point); }

// Lets go where the last press or move left the pointer.
void Driver::Release() { Point(InputEvent::Kind::PointerUp, mPointer); }

void Driver::Point(InputEvent::Kind kind, Vec2 point) {
    mPointer = point;
    mPlatform.Post({.kind = kind, .position = point, .touch = true});
    // A frame for each event, so the game never sees a press and its release together.
    Step();
}

void Driver::Type(std::string_view text) {
    if (!mPlatform.IsTextInputActive()) Fail("cannot type: no field has the focus");
    mPlatform.Post({.kind = InputEvent::Kind::Text, .text = std::string(text)});
    Step();
}

void Driver::PressKey(Key key) {
    mPlatform.Post({.kind = InputEvent::Kind::Key, .key = key});
    Step();
}

void Driver::Shoot(const std::filesystem::path& file) {
    // A bare file name has no parent folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!Shoot().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace dusk
