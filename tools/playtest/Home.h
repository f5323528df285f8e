#pragma once

#include "playtest/Driver.h"

namespace dusk {

/// Taps through the title and waits until the home scene's objects answer.
inline void EnterHome(Driver& driver) {
    driver.Tap("BtnBackground");
    driver.Reach("BtnStartAdventure");
}

}  // namespace dusk
