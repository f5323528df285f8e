#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace dusk {

// What is on the screen. These only look.

/// The active nodes that a query names, in tree order. "BtnOk" is every node of that name; in "ShopUI/Item#2/BtnBuy"
/// each step is looked for anywhere below the last, and "#2" keeps only the second found.
std::vector<Ref<Node>> FindNodes(std::string_view query);
/// The first of them, or empty.
Ref<Node> FindNode(std::string_view query);

/// A screen point where a tap would reach the node, if there is one now.
std::optional<Vec2> FindTapPoint(const Ref<Node>& node);
bool CanTap(std::string_view query);
std::string WhyUnreachable(const Ref<Node>& node);
/// The nodes that listen to the pointer and that a tap would reach now.
std::vector<Ref<Node>> TappableNodes();

/// The names of the windows that are shown, lowest first.
std::vector<std::string> OpenWindows();
bool IsWindowOpen(std::string_view name);

struct ShownText {
    Ref<Node> node;
    /// Without its tags.
    std::string text;
    bool overflows = false;
};

/// The texts that are active, not empty and not faded out, in tree order.
std::vector<ShownText> ShownTexts();
/// Whether one of them contains `part`.
bool IsTextShown(std::string_view part);
/// What the first text at or below a node says; empty if there is none.
std::string TextOf(std::string_view query);

}  // namespace dusk
