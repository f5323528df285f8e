#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

// What a player would find wrong with the screen as it is laid out now. Lengths are pixels of a screen 1080 high.

/// The body size of text, the least side of a tap target, and the least room between a pop-up in front and the
/// screen's edge.
inline constexpr float kLeastTextSize = 26;
inline constexpr float kLeastTapSide = 88;
inline constexpr float kLeastPopupRoom = 24;

struct LayoutProblem {
    /// The node's path.
    std::string path;
    /// What is wrong, and by how much.
    std::string what;
};

/// Checks every text that shows and is not hidden under another window, every plate and every tap target:
/// - letters past the text's own box, a mask around it or the screen's edge;
/// - a text covered in part, or wholly by something see-through, by a graphic drawn after it, in its own window too,
///   unless that graphic says in `decoration` why it may lie over the texts of its own template: those inside the node
///   that holds it;
/// - letters of two texts on one another;
/// - letters under the body size, unless the text is marked as a caption;
/// - a language key where a text should be;
/// - a word split across two lines;
/// - a pop-up in front (see `Canvas::inFront`) over what is tagged `kClearOfPopups`, such as the cost of the card
/// beside
///   it, or nearer than `kLeastPopupRoom` to the screen's edge;
/// - a plate that shows while each text on it is inactive, empty or faded out: the solid graphic that a text lies on in
///   its template, at most twice its size, or one that names it in `plateFor`;
/// - a tap target under the least side either way, or covered in part by another drawn after it, unless both lie in a
///   stack marked `Overlap`.
/// A text wholly under something opaque of a window in front, or under a dimmer that fills the screen, is hidden, and
/// not checked.
std::vector<LayoutProblem> CheckLayout();

/// Writes a line "  <where>: <path>: <what>" for each problem, and returns how many there were.
int ReportLayout(std::string_view where, std::ostream& out);

/// What may still be moving on the screen: where the texts are, and how strong they and the groups of widgets are. Two
/// frames with the same one show the same layout. Empty while a text is being typed out, which is never still.
std::optional<std::vector<float>> LayoutMotion();

}  // namespace dusk
