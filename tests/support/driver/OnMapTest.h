#pragma once

#include "playtest/Map.h"
#include "support/driver/HomeTest.h"

namespace dusk {

/// The real game, at rest on the first chapter's map of a new run.
class OnMapTest : public HomeTest {
protected:
    OnMapTest() {
        Start();
        JumpToChapter(*this, 1);
        Reach("BtnCardPile");
    }

    void TapTwice(std::string_view query) {
        const Vec2 point = Reach(query);
        TapAt(point);
        TapAt(point);
    }

    /// Owns the test's callbacks.
    Scope mOwner;
};

}  // namespace dusk
