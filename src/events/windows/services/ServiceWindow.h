#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

/// What the shop, the forge and the recycler share: they fill the screen behind a curtain, duck the music, and are left
/// by the top bar's back button.
class ServiceWindow : public BaseUI {
protected:
    explicit ServiceWindow(std::string windowName);

    void OnUIInit() override;
    void OnResume() override;
    void OnPause() override;
    void Hide() override;

    /// Shows the decoration of the language in use, and hides the other.
    void ShowDecoration(std::string_view chinese, std::string_view english) const;
    /// False in a scene without the top bar.
    static bool HasBackButton();
};

/// Whether the player has that much gold. If not, a toast says so.
bool CheckGold(int price);
/// Darkens a card or artifact face, or lights it again.
void DimFace(const Ref<Node>& face, bool dimmed);

}  // namespace dusk
