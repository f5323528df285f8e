/*
 * Runs the registered stops one after another, each in a Tour of its own, and adds up failures and
 * layout problems. RunStops passes the display and the set of picture names on from stop to stop;
 * Try starts the game, runs the route and turns an exception or a fault into a failed stop. Routes
 * call Picture, which waits for the screen to be still before it shoots and checks it.
 */
#include "playtest/Tour.h"

#include <map>
#include <ostream>

#include "battle/view/faces/CardTemplate.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/HitTest.h"
#include "engine/render/Screen.h"
#include "framework/windows/TransitionPlayer.h"
#include "playtest/Inspect.h"
#include "playtest/LayoutCheck.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

/// Seconds that a picture waits at most for fades, slides and typing to end. What loops for ever never ends.
constexpr float kSettlePatience = 3;
/// Seconds that the screen must stay the same, since a motion may start after a pause.
constexpr float kStillSeconds = 0.25f;

/// Filled before main, and constant afterwards.
std::multimap<std::string_view, Tour::Route>& Stops() {
    // A local static is made at the first call, so stops can register from the static initializers
    // of other files, in whatever order those run. The keys only point at the names, which must
    // live as long; the macro passes literals.
    static std::multimap<std::string_view, Tour::Route> stops;
    return stops;
}

}  // namespace

Tour::Tour(const Options& options, std::filesystem::path folder, std::ostream& out, std::set<std::string>& names)
    : Driver(options), mFolder(std::move(folder)), mOut(out), mNames(names) {}

bool Tour::Register(const char* name, Route route) {
    Stops().emplace(name, route);
    return true;
}

bool Tour::Run(Options options, const std::filesystem::path& folder, std::string_view only, std::ostream& out) {
    return RunStops(options, folder, nullptr, only, out);
}

bool Tour::Run(Options options, const Viewer& viewer, std::string_view only, std::ostream& out) {
    return RunStops(options, std::filesystem::temp_directory_path(), viewer, only, out);
}

bool Tour::RunStops(const Options& options, const std::filesystem::path& folder, const Viewer& viewer,
                    std::string_view only, std::ostream& out) {
    Options fresh = options;
    fresh.dataFolder.clear();
    int stops = 0, failed = 0, problems = 0;
    std::set<std::string> names;
    // Outlives the games that draw with it.
    std::optional<Display> display;
    for (const auto& [name, route] : Stops()) {
        // An empty `only` is found in every name and so runs all stops.
        if (name.find(only) == std::string_view::npos) continue;
        ++stops;
        Tour tour(fresh, folder, out, names);
        tour.mViewer = viewer;
        if (display) tour.UseDisplay(*display);
        display = tour.SharedDisplay();
        if (!tour.Try(name, route)) ++failed;
        problems += tour.mLayoutProblems;
    }
    out << stops << " stops, " << failed << " failed\n";
    out << problems << " layout problems\n";
    return stops > 0 && failed == 0 && problems == 0;
}

bool Tour::Try(std::string_view name, Route route) {
    mStop = name;
    try {
        Start();
        route(*this);
        Stop();
    } catch (const std::exception& error) {
        const std::filesystem::path file = mFolder / fmt::format("failed-{}.png", name);
        mOut << name << " failed: " << error.what() << "; see " << file.string() << '\n';
        // Stop comes last in the try block, so a route that throws leaves its game up to be shot.
        Guarded([&] { Shoot(file); });
        return false;
    }
    for (const std::string& fault : Faults()) mOut << name << " met a fault: " << fault << '\n';
    return Faults().empty();
}

void Tour::Settle() {
    std::optional<std::vector<float>> last;
    double stillSince = Time::Now();
    StepUntil(
        [&] {
            std::optional<std::vector<float>> now = LayoutMotion();
            // The first pass always counts as moving, since `last` is still empty. If the last
            // change is seen at 1.0 s, the wait ends at the first step from 1.25 s on.
            const bool moving =
                !now || now != last || (TransitionPlayer::IsValid() && TransitionPlayer::Instance().IsPlaying());
            last = std::move(now);
            if (moving) stillSince = Time::Now();
            return Time::Now() - stillSince >= kStillSeconds;
        },
        kSettlePatience);
}

void Tour::Picture(std::string_view name, float settleSeconds) {
    // The set outlives this Tour, so the name must be new among all stops of the run.
    if (!mNames.emplace(name).second) throw Stuck(fmt::format("a second picture named {}", name));
    Wait(settleSeconds);
    Settle();
    // A viewer ends the method here, so a run with one counts no layout problems.
    if (mViewer) return mViewer(*this, name);
    const std::filesystem::path file = mFolder / fmt::format("{}.png", name);
    Shoot(file);
    mOut << file.string() << '\n';
    mLayoutProblems += ReportLayout(fmt::format("{}/{}", mStop, name), mOut);
}

void Tour::Visit(std::string_view window, float settleSeconds) {
    UntilWindow(window);
    // The window's name becomes the picture's, so a second Visit to the same window throws, even
    // from another stop; call Picture with another name there.
    Picture(window, settleSeconds);
}

void Tour::HoldCard(std::string_view name, bool farthest) {
    const Vec2 middle = ScreenSize() / 2.f;
    Ref<Node> held;
    for (const Ref<Node>& node : FindNodes("CardTemplate")) {
        const Ref<CardTemplate> face = node->GetComponent<CardTemplate>();
        const CardInfoTable::Line* line = face ? Table<CardInfoTable>().Find(face->CardID()) : nullptr;
        const bool onScreen = Rect{Vec2(0), ScreenSize()}.Contains(ScreenCenterOf(*node));
        if (!node->IsActiveInHierarchy() || !onScreen || !line || line->desc2.empty()) continue;
        const auto distance = [&](const Node& each) { return glm::length(ScreenCenterOf(each) - middle); };
        // With distances of 300 and then 100, the second card replaces the first when the nearest
        // is wanted; `farthest` inverts the comparison, and the card at 300 stays.
        if (!held || (distance(*node) < distance(*held)) != farthest) held = node;
    }
    if (!held) throw Stuck("no card with keyword tips to hold");
    Press(ScreenCenterOf(*held));
    Picture(name);
    Release();
}

}  // namespace dusk
