#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace dusk {

/// Something that prints a card's live numbers.
class ICardUIRefresh {
public:
    virtual ~ICardUIRefresh() = default;
    virtual void RefreshCardUI() = 0;
};

/// The card objects and intent bubbles on screen. A component registers as `{this, *this}`.
class CardUIManager {
public:
    void Register(const Ref<ICardUIRefresh>& item) {
        if (std::ranges::find(mUIContainers, item) == mUIContainers.end()) mUIContainers.push_back(item);
    }
    void UnRegister(const Ref<ICardUIRefresh>& item) { std::erase(mUIContainers, item); }
    void UpdateUI() const {
        for (const Ref<ICardUIRefresh>& item : std::vector(mUIContainers)) {
            if (item) item->RefreshCardUI();
        }
    }

private:
    std::vector<Ref<ICardUIRefresh>> mUIContainers;
};

}  // namespace dusk
