/*
 * Builds one row per mail, with a title, a short excerpt and a tap that opens the full mail. Most
 * of the work is in ShowExcerpt, which takes the tag-free characters from the text widget, joins
 * the lines and then measures possible cuts on that same widget. Rows are not reused: Active
 * clears the grid and clones the template anew.
 */
#include "player/windows/services/AnnouncementUICtrl.h"

#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/Localize.h"
#include "framework/windows/NodeUtil.h"
#include "framework/windows/ViewBehaviour.h"
#include "player/windows/services/AnnouncementDetailUICtrl.h"

#include <bit>
#include <cwctype>

namespace dusk {
namespace {

/// Chinese and Japanese letters stand without spaces between words.
bool IsIdeograph(char32_t letter) { return letter >= U'\u2E80'; }

/// Whether a cut between these two letters would split a word.
bool SplitsWord(char32_t before, char32_t after) {
    // iswalnum may count ideographs as letters, so they are ruled out here and a cut beside one is
    // allowed.
    const auto inWord = [](char32_t letter) {
        return std::iswalnum(static_cast<wint_t>(letter)) && !IsIdeograph(letter);
    };
    return inWord(before) && inWord(after);
}

/// Joins the lines into one: with a space, but not beside an ideograph.
std::u32string OneLine(const std::u32string& lines) {
    std::u32string line;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at] != U'\n') {
            line += lines[at];
        } else if (!line.empty() && !IsIdeograph(line.back()) && at + 1 < lines.size() && !IsIdeograph(lines[at + 1])) {
            line += U' ';
        }
    }
    return line;
}

/// The mail's first words on one line, cut with an ellipsis where they run past its box; not inside a word.
/// Tags are dropped.
void ShowExcerpt(Text& text, const std::string& content) {
    // The characters must be read while rich text is still on, as that is what drops the tags. It
    // is then turned off so that the plain text is not parsed again, and wrapping too, so that the
    // width is that of a single line.
    text.SetText(content);
    const std::u32string words = OneLine(text.Characters());
    text.SetRichText(false);
    text.SetWrap(false);
    const std::string cut = Localize("mail_excerpt_cut");
    const float room = text.GetNode()->Size().x;
    // Each probe leaves its text in the widget, so the last call decides what is shown.
    const auto fits = [&](std::size_t count) {
        text.SetText(EncodeUtf8(words.substr(0, count)) + (count < words.size() ? cut : ""));
        return text.PreferredWidth() <= room;
    };
    if (fits(words.size())) return;
    std::size_t shown = 0;
    // Halving steps find the longest prefix that fits together with the ellipsis. With 10 letters
    // of which 6 fit, step 16 is out of range, 8 is too wide, 4 and 2 are taken and 1 is refused,
    // which gives 6.
    for (std::size_t step = std::bit_ceil(words.size()); step > 0; step /= 2)
        if (shown + step < words.size() && fits(shown + step)) shown += step;
    // In "hello world", a cut at 8 moves back to 6, where "world" starts, and then to 5 to drop
    // the space.
    std::size_t wordStart = shown;
    while (wordStart > 0 && SplitsWord(words[wordStart - 1], words[wordStart])) --wordStart;
    while (wordStart > 0 && words[wordStart - 1] == U' ') --wordStart;
    // If moving back leaves nothing, the cut stays at the widest fit, even inside a word.
    fits(wordStart > 0 ? wordStart : shown);
}

class ADItem : public ViewBehaviour {
public:
    void RefreshData(const Mail& mail) {
        mTxtTitle->SetText(mail.title);
        ShowExcerpt(*mTxtDesc, mail.content);
        mObjHadRead->SetActive(mail.state == "0");
        mImgReward->SetActive(mail.hasReward);
        if (const TexturePtr picture = Texture::Decode(mail.picture)) mImgRes->SetSprite(Sprite::FromTexture(picture));
        // Each call adds another handler, so a row must be filled only once. The handler keeps its
        // own copy of the mail and does not depend on the list.
        GetComponent<Button>()->onClick += {this, [mail] { BaseUI::ShowPage<AnnouncementDetailUICtrl>(mail); }};
    }

private:
    void Bind(Binder& bind) override {
        bind(mTxtTitle, "TxtTitle");
        bind(mTxtDesc, "TxtDesc");
        bind(mObjHadRead, "ObjHadRead");
        bind(mImgReward, "ImgReward");
        bind(mImgRes, "ImgRes");
    }

    Ref<Text> mTxtTitle;
    Ref<Text> mTxtDesc;
    Ref<Node> mObjHadRead;
    Ref<Node> mImgReward;
    Ref<Image> mImgRes;
};

}  // namespace

AnnouncementUICtrl::AnnouncementUICtrl() : BaseUI(WindowDef::AnnouncementUI, PanelType::PanelPopUp) {
    mEnterAnimation = TransitionType::Fade;
    mBackgroundType = BackgroundType::Blur;
}

void AnnouncementUICtrl::Bind(Binder& bind) {
    bind(mTrsfADItem, "TrsfADItem");
    bind(mGrid, "Grid");
    bind.Click("BtnClose", {this, &BaseUI::Close});
}

Routine AnnouncementUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mGrid->DestroyChildren();
    const auto mails = ValidateUIData<MailList>(data);
    for (const Mail& mail : *mails) {
        const Ref<Node> row = ComUtil::CloneTransform(mTrsfADItem, mGrid);
        row->AddComponent<ADItem>()->RefreshData(mail);
        row->SetActive(true);
    }
}

}  // namespace dusk
