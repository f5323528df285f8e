/*
 * Lists the official contact channels from a table, one cloned row per id, with the game's version
 * beside them. Each row looks up its own line and keeps the address its jump button opens.
 */
#include "player/windows/services/ContactTheOfficialUICtrl.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "framework/windows/NodeUtil.h"
#include "framework/windows/ViewBehaviour.h"
#include "player/activities/GameManager.h"
#include "tables/StoryTables.h"

namespace dusk {
namespace {

class ContactTheOfficialItem : public ViewBehaviour {
public:
    // An id without a line is logged and the row keeps the template's texts. The caller still
    // shows it.
    void RefreshData(int id) {
        const auto* line = Table<SystemContactTheOfficialTable>().GetLineByID(id);
        if (!line) {
            Log::Error("从【联系官方中找不到相应数据】：contactID = {}", id);
            return;
        }
        mUrl = line->skipUrl;
        mTitle->SetText(Localize(line->Title));
        mContent->SetText(Localize(line->Content));
        // Only a Skip of exactly 1 shows the jump button.
        mJump->SetActive(line->Skip == 1);
    }

private:
    void Bind(Binder& bind) override {
        bind(mTitle, "Text1");
        bind(mContent, "Text2");
        bind(mJump, "buttonskip");
        // The address is read at the tap, so RefreshData can set it after the button is bound.
        bind.Click("buttonskip", {this, [this] { Platform::Current().OpenUrl(mUrl); }});
    }

    Ref<Text> mTitle;
    Ref<Text> mContent;
    Ref<Node> mJump;
    std::string mUrl;
};

}  // namespace

void ContactTheOfficialUICtrl::Bind(Binder& bind) {
    bind(mSelectItem, "SelectItem");
    bind(mGrid, "Grid");
    bind(mVersion, "version");
    bind.Click("closeBtn", {this, &BaseUI::Close});
}

void ContactTheOfficialUICtrl::OnUIInit() {
    BaseUI::OnUIInit();
    const GameSetting& setting = GameManager::Instance().setting;
    // A version name of 1.2 with code 34 reads 1.2.34.
    mVersion->SetText(fmt::format("{}.{}", setting.GameVersionName, setting.GameVersionCode));
    // The ids must run from 1 without gaps, because the count serves as the last id: with ids 1, 2
    // and 4 the loop would log 3 as missing and never reach 4. Earlier rows are not cleared, so
    // this must run once per grid.
    for (int id = 1; id <= Table<SystemContactTheOfficialTable>().TabledataCount(); ++id) {
        const Ref<Node> row = ComUtil::CloneTransform(mSelectItem, mGrid);
        row->AddComponent<ContactTheOfficialItem>()->RefreshData(id);
        row->SetActive(true);
    }
}

}  // namespace dusk
