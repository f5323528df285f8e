/*
 * Plays a script group by group, a group being neighbouring lines with the same index. PlayStep
 * runs one group and leaves CurrentIndex on its last line. Clicks and the timers of Auto lines
 * then meet in _Next, which steps to the next group or, past the last line, to the ending in Skip.
 * Tick runs beside this each frame: it moves emojis and talk indicator along with the figures and
 * ends the blocks that CoverStopTouchForTime puts on the background button.
 */
#include "progression/windows/story/StoryUICtrl.h"

#include <charconv>

#include "engine/anim/TweenAnimation.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "events/windows/DivinationPage.h"
#include "framework/core/Localize.h"
#include "framework/windows/NodeUtil.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/rewards/AwardPropertyPage.h"
#include "tables/EventTextTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr float kBoxTime = 0.2f;
constexpr float kTypingTime = 1;
constexpr float kEmojiTime = 1;

}  // namespace

std::string BookProgress(int story) {
    return Localize("story_book_progress", story, Table<StoryTable>().GetStoryCount());
}

void StoryUICtrl::Bind(Binder& bind) {
    bind(m_BackgroundBtn, "MainBackground");
    bind(m_ContentBg, "ContentBg");
    bind(m_ContentLabel, "ContentLabel");
    bind(m_OriginCard, "tempCard");
    bind(m_TalkAni, "EffectTalk");
    bind(mStage, "Stage");
    for (const char* button : {"MainBackground", "SpeedBtn", "WhiteSpeedBtn"})
        bind.Click(button, {this, &StoryUICtrl::Next});
    bind.Click("SkipBtn", {this, &StoryUICtrl::SkipHide});

    m_ActorStandPoints.clear();
    for (const Ref<Node>& child : mStage->Children()) {
        const std::string& name = child->Name();
        int number = 0;
        // Takes a child only if its whole name is a number: "12" becomes stand point 12, while
        // "12b" stops at the b and is passed over.
        if (std::from_chars(name.data(), name.data() + name.size(), number).ptr == name.data() + name.size())
            m_ActorStandPoints.emplace(number, child);
    }
}

Routine StoryUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    m_StoryData = *ValidateUIData<StoryUIData>(data);
    listStoryLines = Table<StoryTable>().GetStoryLine(m_StoryData.storySelector);
    CurrentIndex = 0;
    stopClickTime = 0;
    DispatchMessage(MsgDef::SHOW_PLAYER_INFO, false);
}

void StoryUICtrl::OnStart() {
    BaseUI::OnStart();
    m_TalkAni->SetActive(false);
    m_ContentBg->SetActive(false);
    if (listStoryLines.empty()) {
        Log::Error("Get Story Lines ERROR");
        return Close();
    }
    Run(Tick());
    PlayStep();
}

void StoryUICtrl::Hide() {
    BaseUI::Hide();
    ListCards.clear();
    // The speaker is shared with the list, so clearing the list alone would keep that figure
    // alive.
    m_ActiveActor = nullptr;
    mAdvances.clear();
    DispatchMessage(MsgDef::SHOW_PLAYER_INFO, true);
}

Routine StoryUICtrl::Tick() {
    for (;;) {
        co_await NextFrame();
        for (const Actor& actor : ListCards) actor->Follow();
        PointAtSpeaker();
        // The button's own flag tells whether a block is running, so time is counted only during
        // one.
        if (m_BackgroundBtn->interactable) continue;
        stopClickTime += Time::Delta();
        if (stopClickTime < tagertTime) continue;
        stopClickTime = 0;
        m_BackgroundBtn->interactable = true;
    }
}

void StoryUICtrl::CoverStopTouchForTime(float time) {
    // stopClickTime is left alone: if 0.3 seconds of a 0.7 second block have passed and 0.9 is
    // asked for, the button comes back after another 0.6.
    tagertTime = time;
    m_BackgroundBtn->interactable = false;
}

void StoryUICtrl::PlayStep() {
    for (; CurrentIndex < listStoryLines.size(); ++CurrentIndex) {
        const Line& line = *listStoryLines[CurrentIndex];
        // With indices 1, 1, 2 the first call plays two lines and stops with CurrentIndex at 1.
        // The size is tested first, so the last line does not look past the list.
        const bool endsGroup =
            CurrentIndex + 1 == listStoryLines.size() || listStoryLines[CurrentIndex + 1]->index != line.index;
        Actor speaker = GetCardByPos(line.pos);
        if (!speaker) speaker = GetNewCard(line.heroID, line.pos);
        // Set before PlayLine, which may reach AutoNext at once and read it there.
        speaker->isPlayNext = endsGroup;
        PlayLine(line, speaker);
        // An Auto line without any length has already started the next group from inside PlayLine,
        // so this goes by the flag taken earlier and not by CurrentIndex, which may have moved.
        if (endsGroup) return;
    }
}

void StoryUICtrl::PlayLine(const Line& line, const Actor& speaker) {
    speaker->SetDirection(line.dirction);
    Speak(line, speaker);

    // Holds from earlier groups end before Act is asked, since one still in force would keep the
    // new animation from starting.
    for (const Actor& actor : ListCards) actor->EndHeldAnimation(line.index);
    float seconds = speaker->Act(line);
    if (seconds > 0) Delay(seconds, [this, speaker] { CardAnimEnd(speaker); });

    for (const Actor& actor : ListCards) actor->EndHeldEmoji(line.index);
    // An emoji sets the length only where no animation does: an emoji alone with a wait of 0.5
    // makes an Auto line go on after 1.5 seconds.
    if (speaker->Emote(line) && seconds == 0) seconds = kEmojiTime;

    if (line.type != StoryTable::Type::Auto) return;
    seconds += line.waitTime;
    if (seconds <= 0) return AutoNext(speaker);
    CoverStopTouchForTime(seconds);
    mAdvances.push_back(Delay(seconds, [this, speaker] { AutoNext(speaker); }));
}

std::shared_ptr<StoryActor> StoryUICtrl::GetCardByPos(int pos) const {
    const auto found = std::ranges::find(ListCards, pos, &StoryActor::Pos);
    return found == ListCards.end() ? nullptr : *found;
}

StoryUICtrl::Actor StoryUICtrl::GetNewCard(const std::string& HeroID, int Pos) {
    const Ref<Node> node = ComUtil::CloneTransform(m_OriginCard, mStage);
    return ListCards.emplace_back(std::make_shared<StoryActor>(node, m_ActorStandPoints, HeroID, Pos));
}

void StoryUICtrl::CardAnimEnd(const Actor& actor) {
    if (!actor->IsLeaving()) return;
    actor->Leave();
    // Callers pass a pointer of their own and not the list's element, so the reference stays valid
    // during the erase.
    std::erase(ListCards, actor);
}

void StoryUICtrl::AutoNext(const Actor& actor) {
    actor->HideLooseEmojis();
    _Next(actor->isPlayNext);
}

void StoryUICtrl::_Next(bool isPlayNext) {
    if (mTyping.IsActive()) return mTyping.Complete();
    // Once the ending has begun CurrentIndex equals the size, so further clicks do not open it a
    // second time.
    if (!isPlayNext || CurrentIndex >= listStoryLines.size()) return;
    if (++CurrentIndex == listStoryLines.size())
        Skip();
    else
        PlayStep();
}

void StoryUICtrl::SkipHide() {
    // This also covers an empty script, for which back() below would be invalid.
    if (CurrentIndex >= listStoryLines.size()) return;
    // A timer left running would push on the group that is about to start.
    for (TimeDelay& advance : mAdvances) advance.Destroy();
    // A figure on its way out must not be handed one of the last lines.
    for (const Actor& actor : std::vector(ListCards)) CardAnimEnd(actor);
    // With indices 1, 2, 3, 3 this lands on entry 2, the first line of the last group, so that
    // group is played whole.
    CurrentIndex =
        std::ranges::find(listStoryLines, listStoryLines.back()->index, &Line::index) - listStoryLines.begin();
    PlayStep();
}

void StoryUICtrl::Skip() {
    const auto [eventID, story] = m_StoryData;
    const auto* ending = Table<StoryEventTable>().GetLineByID(eventID, story);
    if (!ending) {
        Log::Error("Story event {} has no ending for story {}", eventID, story);
        return Close();
    }
    // The steps are built in reverse: the award page opens first, closing it opens the divination
    // page, and closing that runs this. The story index therefore moves on only after both.
    const auto finish = [this] {
        Close();
        GamePlayer::Instance().AddStoryIndex();
    };
    const auto pay = [this, ending, finish] { ShowPage<DivinationPage>({.ID = ending->Result}, {this, finish}); };
    ShowPage<AwardPropertyPage>({.Properties = {{Localize(ending->EndText), BookProgress(story)}}}, {this, pay});
}

void StoryUICtrl::Speak(const Line& line, const Actor& speaker) {
    // Has to be read before Destroy: a pending reopening means that the box was shut for a change
    // of speaker and the new speech has not appeared yet.
    const bool isBoxShut = mReopening.IsPending();
    mReopening.Destroy();
    if (line.contentID.empty()) {
        if (!m_ActiveActor) return;
        StopSpeaking();
        return CoverStopTouchForTime(kBoxTime);
    }

    const std::string speech = Localize(line.contentID);
    // A copy, since StopSpeaking clears m_ActiveActor and the comparison further down still needs
    // the old speaker.
    const Actor before = m_ActiveActor;
    if (before == speaker) {
        isBoxShut ? ShowContent(speech) : ResetContent(speech);
        CoverStopTouchForTime(0.5f);
    } else if (before) {
        StopSpeaking();
        mReopening = Delay(kBoxTime, [this, speech] { ShowContent(speech); });
        // This is 0.2 seconds more than for a first speaker, the time the box stays shut in
        // between.
        CoverStopTouchForTime(0.9f);
    } else {
        ShowContent(speech);
        CoverStopTouchForTime(0.7f);
    }

    if (before != speaker) {
        m_ActiveActor = speaker;
        speaker->StartTalking();
        PointAtSpeaker();
    }
    m_TalkAni->SetActive(line.type != StoryTable::Type::NoTalkEffectWaitClick);
}

void StoryUICtrl::PointAtSpeaker() {
    // A speaker who has walked off is gone before the script stops it speaking.
    if (m_ActiveActor && m_ActiveActor->GetNode())
        m_TalkAni->SetPosition({m_ActiveActor->GetNode()->Position().x, m_TalkAni->Position().y});
}

void StoryUICtrl::StopSpeaking() {
    HideContent();
    // Needs a current speaker; both callers make sure of one first.
    std::exchange(m_ActiveActor, nullptr)->EndTalking();
    m_TalkAni->SetActive(false);
}

void StoryUICtrl::ShowContent(const std::string& content) {
    m_ContentBg->SetActive(true);
    m_ContentBg->GetComponent<TweenAnimation>()->PlayForward();
    m_ContentBg->ScaleTo(1.f, kBoxTime);
    ResetContent(content);
}

void StoryUICtrl::HideContent() {
    m_ContentBg->GetComponent<TweenAnimation>()->PlayBackwards();
    m_ContentBg->ScaleTo(0.f, kBoxTime);
}

void StoryUICtrl::ResetContent(const std::string& content) {
    // Ends the old typing so that two do not write into one label. mTyping then stands for the
    // newest speech, the one _Next completes.
    mTyping.Kill();
    mTyping = m_ContentLabel->TypeOut(content, kTypingTime);
}

}  // namespace dusk
