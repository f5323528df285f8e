#pragma once

#include <functional>
#include <iosfwd>
#include <set>

#include "playtest/Driver.h"

namespace dusk {

/// A driver that takes the tour's pictures. Each area keeps its stops in a file of tour/:
///
///     DUSK_TOUR_STOP(Settings) {
///         tour.Tap("BtnSetting");
///         tour.Visit("SystemSettingUI");
///     }
///
/// Every stop gets a game of its own, just launched on a new profile. All draw with one display, whose GL compiles its
/// shaders once for the whole tour.
class Tour : public Driver {
public:
    using Route = void (*)(Tour&);
    /// Is handed each picture's name in place of the picture being saved.
    using Viewer = std::function<void(Tour&, std::string_view name)>;

    static bool Register(const char* name, Route route);
    /// Runs the stops whose names contain `only`, and ends with the count of layout problems in their pictures. False
    /// if there is no stop, if one got stuck or met a fault, or if a picture has a layout problem.
    static bool Run(Options options, const std::filesystem::path& folder, std::string_view only, std::ostream& out);
    /// The same, but each picture goes to `viewer` and no file is written.
    static bool Run(Options options, const Viewer& viewer, std::string_view only, std::ostream& out);

    /// Lets the motion settle, saves "<name>.png" and reports its layout problems (see `CheckLayout`).
    void Picture(std::string_view name, float settleSeconds = 1);
    /// Waits for a window and takes its picture.
    void Visit(std::string_view window, float settleSeconds = 1);
    /// Holds a finger on the card nearest the screen's middle that has keyword tips, or on the one farthest from it, as
    /// a player does to read them, takes the picture, and lets go.
    void HoldCard(std::string_view name, bool farthest = false);

private:
    Tour(const Options& options, std::filesystem::path folder, std::ostream& out, std::set<std::string>& names);
    static bool RunStops(const Options& options, const std::filesystem::path& folder, const Viewer& viewer,
                         std::string_view only, std::ostream& out);
    bool Try(std::string_view name, Route route);
    /// Steps until the screen stops changing, as far as `kSettlePatience`.
    void Settle();

    std::filesystem::path mFolder;
    Viewer mViewer;
    std::ostream& mOut;
    std::string_view mStop;
    int mLayoutProblems = 0;
    /// The pictures of the whole tour so far: a picture under a name already taken would replace the other.
    std::set<std::string>& mNames;
};

#define DUSK_TOUR_STOP(Name)                                                                  \
    static void Tour##Name(dusk::Tour& tour);                                                 \
    [[maybe_unused]] static const bool kTour##Name = dusk::Tour::Register(#Name, Tour##Name); \
    static void Tour##Name(dusk::Tour& tour)

}  // namespace dusk
