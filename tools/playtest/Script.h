#pragma once

#include <iosfwd>

#include "playtest/Driver.h"

namespace dusk {

inline constexpr const char* kScriptHelp = R"(A command per line; a line that starts with # is a comment.
  wait SECONDS        until WINDOW        closed WINDOW
  tap NODE            drag NODE DX DY     type TEXT (and Enter)
  windows             texts               buttons
  shot FILE.png       restart
NODE is a name, or a path such as ShopUI/Item#2/BtnBuy. A drag is in pixels of a screen 1080 high, with y upwards.)";

/// Plays a script on a started game. Throws, naming the line, at the first command that is bad or cannot be done.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace dusk
