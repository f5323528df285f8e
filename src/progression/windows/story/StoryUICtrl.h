#pragma once

#include "framework/windows/BaseUI.h"
#include "progression/windows/story/StoryActor.h"

namespace dusk {

class Button;
class Text;

struct StoryUIData {
    int eventID = 0;        ///< The map point's story event.
    int storySelector = 0;  ///< The story.
};

/// How much of the book of stories the player has once this one is told.
std::string BookProgress(int story);

/// Plays a script of `StoryTable` with figures on a stage, then shows and pays its ending and moves the story index on.
class StoryUICtrl : public BaseUI {
public:
    using Param = StoryUIData;

    StoryUICtrl() : BaseUI(WindowDef::StoryUI, PanelType::PanelNormal) {
        mEnterAnimation = mExitAnimation = TransitionType::LowerCurtain;
    }

    /// The figure at a stand point, or null.
    std::shared_ptr<StoryActor> GetCardByPos(int pos) const;

private:
    using Actor = std::shared_ptr<StoryActor>;
    using Line = StoryTable::Line;

    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnStart() override;
    void Hide() override;
    Routine Tick();

    /// Starts the line at `CurrentIndex` and the rest of its group.
    void PlayStep();
    void PlayLine(const Line& line, const Actor& speaker);
    Actor GetNewCard(const std::string& HeroID, int Pos);
    void CardAnimEnd(const Actor& actor);
    void AutoNext(const Actor& actor);
    void Next() { _Next(true); }
    /// Completes the speech being typed; otherwise moves on if asked to.
    void _Next(bool isPlayNext);
    /// Jumps to the last group.
    void SkipHide();
    /// The ending.
    void Skip();

    void Speak(const Line& line, const Actor& speaker);
    void StopSpeaking();
    /// Keeps the talk indicator under the speaker, who may still be walking to a stand point.
    void PointAtSpeaker();
    void ShowContent(const std::string& content);
    void HideContent();
    void ResetContent(const std::string& content);

    /// Deafens the background. A block during a block replaces its length and keeps the time spent.
    void CoverStopTouchForTime(float time);

    Ref<Button> m_BackgroundBtn;
    Ref<Node> m_ContentBg;
    Ref<Text> m_ContentLabel;
    Ref<Node> m_OriginCard;
    Ref<Node> m_TalkAni;
    Ref<Node> mStage;
    StandPoints m_ActorStandPoints;

    StoryUIData m_StoryData;
    Lines<Line> listStoryLines;
    std::size_t CurrentIndex = 0;
    std::vector<Actor> ListCards;
    Actor m_ActiveActor;
    Tween mTyping;
    TimeDelay mReopening;
    std::vector<TimeDelay> mAdvances;
    float tagertTime = 0;
    float stopClickTime = 0;
};

}  // namespace dusk
