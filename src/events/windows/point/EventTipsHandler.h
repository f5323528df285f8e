#pragma once

#include <set>

#include "engine/core/Delegate.h"
#include "tables/EventEnum.h"
#include "tables/OptionBlock.h"

namespace dusk {

class CanvasGroup;
class EventSelectTipUICtrl;
class Node;

/// Fills the event window for one kind of event and serves its options. It lasts for one visit to a point.
class EventTipsHandler : public Object {
public:
    /// What a function answers. A button that is done fades when the window next resumes.
    enum Answer : int { Refused = -1, Stays = 0, Done = 1 };
    /// The functions that every kind has. Each names its own further ones; those above 10 need an unlock.
    enum Function : int { NextPage = 1, Main = 2, Leave = 3 };

    /// Null for a kind that the event window does not show.
    static std::unique_ptr<EventTipsHandler> GetHandler(EventEnum type, EventSelectTipUICtrl& ctrl);

    /// False when the event has no row.
    virtual bool FillUI() = 0;
    virtual void SetGroupAlpha(CanvasGroup& group);
    /// The buttons that fade together with a finished one.
    virtual std::vector<int> NeedFadeOutOtherBtn() const { return {}; }
    /// Whether an unlocked option is offered this time.
    virtual bool IsLuckyDraw(int funcID) { return true; }
    /// Plays an effect on a pressed button, and gives the seconds to wait before its function runs.
    virtual float CallSelectOptionEffect(const Ref<Node>& effectParent) { return 0; }
    virtual void OnResume() {}
    virtual void OnStop() {}

    /// A function runs once, unless it refuses or is released.
    int CallFunc(int funcID, int param);
    bool IsUsed(int funcID) const { return mCannotUseAction.contains(funcID); }

    bool IsExecuted = false;
    /// While false, no finished button fades.
    bool IsHideOptionBtn = true;

protected:
    /// An option's parameter: a number, or two joined by a bar.
    struct OptionParam {
        int first = 0;
        std::optional<int> second;
    };

    EventTipsHandler(EventEnum type, EventSelectTipUICtrl& ctrl);

    /// Registers a method that takes the option's parameter or nothing, and gives an `Answer`.
    template <class Self, class... Param>
    void Serve(int funcID, int (Self::*method)(Param...)) {
        ActionDic[funcID] = [self = static_cast<Self*>(this), method]([[maybe_unused]] int param) {
            return (self->*method)(static_cast<Param>(param)...);
        };
    }

    virtual std::string GetFillDesc() const;
    /// Draws the text's theme, once.
    void UpdateThemeIDByTextID(int textID);
    void FillHeading(std::string_view picture, const std::string& titleKey);
    void FillOptions(const OptionBlock& line);
    /// The whole `FillUI` of a kind whose row has a text and an option block.
    template <class Line>
    bool FillFrom(const Line* line, std::string_view picture) {
        if (!line) return false;
        FillHeading(picture, line->Desc);
        UpdateThemeIDByTextID(line->TextID);
        FillOptions(*line);
        return true;
    }

    void ClearUseFlag(int funcID) { mCannotUseAction.erase(funcID); }
    /// Releases the function that ran last.
    void CallFuncExecFailure() { ClearUseFlag(executeFuncID); }
    /// Uses an option up without running it.
    void Retire(int funcID);
    void CloseEvent();

    int EventID() const;
    bool IsUnlocked(int funcID) const;
    /// The number that comes with an unlock, if the player holds it.
    std::optional<int> UnlockNumber(int funcID) const;
    static OptionParam ParamOf(const OptionBlock& line, int funcID);

    /// Opens the divination page on a gather, with its animation.
    static int Divine(int gather, Delegate<> onClosed = {});
    /// Opens the artifact page, and adds what is taken there to the run.
    void AwardArtifacts(std::vector<int> artifacts, bool selectable, std::string_view titleKey,
                        Delegate<> onClosed = {});

    EventSelectTipUICtrl& mCtrl;
    const EventEnum mEventType;

private:
    int CotinueText();
    int CloseWindow();

    int mThemeID = 0;
    int mTextID = 0;
    int mTextIndex = 1;
    std::map<int, std::function<int(int)>> ActionDic;
    std::set<int> mCannotUseAction;
    int executeFuncID = 0;
};

}  // namespace dusk
