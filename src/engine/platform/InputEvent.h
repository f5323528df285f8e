#pragma once

#include <string>

#include "engine/core/Math.h"

namespace dusk {

/// The keys that text entry and the log viewer listen to.
enum class Key { None, Backspace, Delete, Enter, Escape, Left, Right, Home, End, LogViewer };

/// One thing the player did. The mouse's left button and the first finger are the same pointer.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Text, Composition, Key };

    Kind kind = Kind::PointerMove;
    /// Pixels from the lower left corner of the picture.
    Vec2 position{};
    /// The pointer is a finger, so it hovers over nothing once it is up.
    bool touch = false;
    /// Wheel notches; y is positive away from the player.
    Vec2 scroll{};
    /// UTF-8: what was typed, or what the input method is still composing.
    std::string text;
    Key key = Key::None;
};

}  // namespace dusk
