#pragma once

#include "framework/windows/ViewBehaviour.h"
#include "tables/CardTables.h"

namespace dusk {

class Image;
class Text;

/// A panel that spells a card out: its name, cost, type and descriptions. Its layout fits it to the texts.
class CardPreview : public ViewBehaviour {
public:
    void Show(const CardInfoTable::Line& card);
    /// Shows the upgrade, with what it changes marked.
    void ShowUpgrade(const CardInfoTable::Line& card, const CardInfoTable::Line& upgrade);
    /// For as long as the panel lasts.
    void HideSecondDescription();

private:
    void Bind(Binder& bind) override;

    Ref<Text> mNameText, mLevelText, mDesc, mDesc2;
    Ref<Image> mCardTypeImg;
    Ref<Node> mLineImg;
};

}  // namespace dusk
