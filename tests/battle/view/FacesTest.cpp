/*
 * Builds card and artifact faces under the PlayerInfoUI node, gives them ids from the tables or
 * fixed ones, lets the engine run and reads back their texts, scales and keyword pop-ups. The face
 * takes its numbers either from the table or, once FormatArgs is set, from a LiveNumbers object
 * that the test can change. A change shows only after the engine has run, so the tests step or
 * wait between a setter and its check. Lookups by name search for one node, so the tests that use
 * them keep a single face or a single pop-up open.
 */
#include "battle/view/faces/ArtifactTemplate.h"
#include "battle/view/faces/CardTemplate.h"
#include "battle/view/faces/FaceTips.h"
#include "engine/core/Log.h"
#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "framework/core/Localize.h"
#include "player/state/TarotManager.h"
#include "support/driver/OnMapTest.h"
#include "tables/Extend/ArtifactTable.Extend.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

// Gives the faces numbers that no battle has to supply. The defaults of 88 and 18 print two digits
// each, which makes the overflow test harder than most printed values would; the colour test
// overwrites harm and cost.
struct LiveNumbers : Object, ICardFormatArg {
    int AttackNumber() const override { return others; }
    int AttackHarm() const override { return harm; }
    int BlockVal() const override { return others; }
    int AddNumber() const override { return others; }
    int CostSp() const override { return cost; }

    int harm = 88, others = 18, cost = 1;
};

class FacesTest : public OnMapTest {
protected:
    static Ref<Node> Stage() { return FindNode("PlayerInfoUI"); }
    // Returns the text with its colour tags still in it, which is what the colour test compares.
    static std::string Source(std::string_view query) { return FindNode(query)->GetComponent<Text>()->GetText(); }

    // Steps once first, so that a change made just before the call has reached the texts. Texts
    // that the current look hides are passed over, and the id names the table row in a failure.
    void ExpectFits(const Ref<Component>& face, int id) {
        Step();
        for (const Ref<Text>& text : face->GetNode()->GetComponentsInChildren<Text>()) {
            EXPECT_FALSE(text->IsActiveAndEnabled() && text->Overflows()) << id << ": " << text->GetText();
        }
    }
};

TEST_F(FacesTest, NoTextOverflowsInEitherLanguage) {
    const auto card = CardTemplate::Create(Stage());
    const auto artifact = ArtifactTemplate::Create(Stage());
    LiveNumbers live;
    for (const char* language : {"English", "Chinese"}) {
        Player().AddUpdatLanguage(language);
        for (const CardInfoTable::Line& line : Table<CardInfoTable>().table) {
            if (line.ID >= 10000) continue;  // A monster's move has no face.
            // The previous card left live numbers behind; cleared, the face is first checked with
            // the numbers of its own table row.
            card->FormatArgs = nullptr;
            card->SetCardID(line.ID);
            ExpectFits(card, line.ID);
            // A tarot not yet owned has been checked as such above; it is then added, so that the
            // checks below see it owned. The condition keeps it from being added again in the
            // second language.
            if (line.TipsType == 4 && !Player().tarotManager().IsContainTarot(line.ID)) {
                Player().tarotManager().AddIntoTarotCards({line.ID});
            }
            card->FormatArgs = {&live, live};
            // In battle the rules print at the card's size in the fan too, beside the name up its edge.
            for (const CardLook look : {CardLook::Whole, CardLook::Fan}) {
                card->SetLook(look);
                card->SetDirty();
                ExpectFits(card, line.ID);
            }
            // Back to the whole look, or the next card's first check would run in the fan's.
            card->SetLook(CardLook::Whole);
        }
        for (const ArtifactTable::Line& line : Table<ArtifactTable>().table) {
            if (line.IsHide) continue;
            // Both descriptions of an artifact are tried, with a two-digit 10 for each number. The
            // text is set after the id, so that it is the one left standing when the face is
            // measured.
            for (const std::string& key : {line.OriginalDesc, line.Desc}) {
                artifact->SetArtifactID(line.ID);
                artifact->ArtifactDesc = Localize(key, 10, 10);
                ExpectFits(artifact, line.ID);
            }
        }
    }
}

// However close the next card of the fan, the rules of every card, with its printed numbers, narrow no further than
// keeps each word whole and every line below the picture's top.
TEST_F(FacesTest, TheRulesInACrowdedFanCutNoWord) {
    const auto card = CardTemplate::Create(Stage());
    card->SetLook(CardLook::Fan);
    // Minus infinity puts the end of the rules left of everything, so what remains is the
    // narrowest width that the face allows itself.
    card->EndHandRulesAt(-INFINITY);
    for (const char* language : {"English", "Chinese"}) {
        Player().AddUpdatLanguage(language);
        for (const CardInfoTable::Line& line : Table<CardInfoTable>().table) {
            if (line.ID >= 10000 || line.TipsType == 4) continue;  // No monster's move nor tarot rests in the hand.
            card->SetCardID(line.ID);
            Step();
            const Ref<Text> text = FindNode("TxtHandDesc")->GetComponent<Text>();
            // The two checks pull against each other: narrower rules may cut a word, and they also
            // need more lines, which may overflow the height.
            EXPECT_FALSE(text->SplitsAWord()) << line.ID << ": " << text->GetText();
            EXPECT_FALSE(text->Overflows()) << line.ID << ": " << text->GetText();
        }
    }
}

// Sets the same unknown ids three times, with a step after each. A count of 0 would mean a silent
// failure and 3 an error at each refresh.
TEST_F(FacesTest, AFaceOfACardOrAnArtifactThatIsGoneSaysSoOnce) {
    std::vector<std::string> errors;
    // The listener writes into the list by reference, so the list is declared first and outlives
    // it. The line is copied because a view may not last beyond the call.
    const Log::Listener listener([&errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    const auto card = CardTemplate::Create(Stage());
    const auto artifact = ArtifactTemplate::Create(Stage());
    for (int time = 0; time < 3; ++time) {
        card->SetCardID(999998);
        artifact->SetArtifactID(999999);
        Step();
    }
    EXPECT_EQ(std::ranges::count(errors, "卡牌更新失败  卡牌ID：999998"), 1) << testing::PrintToString(errors);
    EXPECT_EQ(std::ranges::count(errors, "神器更新失败  神器ID：999999"), 1) << testing::PrintToString(errors);
}

TEST_F(FacesTest, ColoursLiveNumbersAgainstThePrintedOnes) {
    const auto card = CardTemplate::Create(Stage());
    card->SetCardID(1001);
    Step();
    // With no live numbers the rules carry no colour tag, and this fixes the printed damage at 6
    // for the cases below.
    EXPECT_EQ(Source("TxtCardDesc"), "Deal 6 damage.");

    LiveNumbers live;
    card->FormatArgs = {&live, live};
    // Against a printed damage of 6 and cost of 1: equal damage still gets a tag of its own, while
    // an equal cost stays plain. Damage 8 and cost 2 turn red, damage 4 and cost 0 turn green.
    for (const auto& [harm, cost, damageText, costText] :
         {std::tuple(6, 1, "<color=#FFEB04>6<", "1"), std::tuple(8, 2, "<color=#FF0000>8<", "<color=#FF0000>2</color>"),
          std::tuple(4, 0, "<color=#00FF00>4<", "<color=#00FF00>0</color>")}) {
        live.harm = harm;
        live.cost = cost;
        // The numbers change inside the object that the face already holds, so the face has to be
        // told to print again.
        card->SetDirty();
        Wait(0.4f);
        // The expected piece ends at the opening of the closing tag, so a 6 cannot match the start
        // of 60.
        EXPECT_THAT(Source("TxtCardDesc"), testing::HasSubstr(damageText));
        EXPECT_EQ(Source("TxtEnergy"), costText);
        // Comparing the two conditions checks both ways: costs 2 and 0 must be enlarged at this
        // moment, and cost 1 must not.
        EXPECT_EQ(FindNode("TxtEnergy")->Scale().x > 1, cost != 1) << "only a changed cost pulses";
    }
}

TEST_F(FacesTest, KeywordsOpenTowardsTheMiddleAndEndWithTheFace) {
    const auto card = CardTemplate::Create(Stage());
    card->SetCardID(1004);
    for (const float x : {0.f, 300.f}) {
        card->GetNode()->SetLocalX(x);
        card->ShowBuffDesc();
        // The pop-up comes with a delay. On the second pass this also shows that the one opened at
        // x = 0 is gone.
        EXPECT_FALSE(FindNode("DescParent"));
        Wait(0.3f);
        // At x = 0 the pop-up stands to the right of the card, at x = 300 to its left.
        EXPECT_EQ(FindNode("DescParent")->Position().x > card->GetNode()->Position().x, x == 0);
    }
    // This card opens no pop-up even after the delay, and the one of the card before must not
    // linger.
    card->SetCardID(1001);
    card->ShowBuffDesc();
    Wait(0.3f);
    EXPECT_FALSE(FindNode("DescParent"));
    // The face is destroyed right after the call, so whatever the call left pending comes due
    // during the wait with its face gone.
    card->ShowBuffDesc();
    card->GetNode()->Destroy();
    Wait(0.3f);
}

TEST_F(FacesTest, AHeldFacesKeywordsLeaveTheCostsBesideItInSightAndTheScreensEdgeClear) {
    // A row closer than the pop-up is wide, whose ends leave it too little room outside.
    std::vector<Ref<CardTemplate>> row;
    for (const float x : {-660.f, -330.f, 0.f, 330.f, 660.f}) {
        row.push_back(CardTemplate::Create(Stage()));
        row.back()->SetCardID(1004);
        row.back()->GetNode()->SetLocalX(x);
    }
    const Rect screen = Camera::WorldRect(CameraOf(*Stage()).Get());
    // 24 px at 1080 high, less half a pixel of rounding.
    const float room = (24 - 0.5f) * screen.Height() / 1080;
    for (const Ref<CardTemplate>& held : row) {
        SCOPED_TRACE(held->GetNode()->LocalPosition().x);
        // Direction and scale are set before the pop-up is opened; at 1.4 it takes more room than
        // at its plain size.
        held->GetNode()->GetComponentInChildren<FaceTips>()->OpenOutward();
        held->SetBuffDescParentScale(1.4f);
        held->ShowBuffDesc();
        Wait(0.3f);
        const Rect tip = FindNode("DescParent")->WorldBounds();
        for (const Ref<CardTemplate>& other : row) {
            // Only the cost of a neighbour has to stay in sight; the pop-up may lie over the rest
            // of it.
            if (other.Get() != held.Get()) EXPECT_FALSE(tip.Overlaps(other->GetNode()->Find("Cost")->WorldBounds()));
        }
        EXPECT_GE(tip.min.x, screen.min.x + room);
        EXPECT_LE(tip.max.x, screen.max.x - room);
        EXPECT_GE(tip.min.y, screen.min.y + room);
        for (const Ref<Text>& text : FindNode("DescParent")->GetComponentsInChildren<Text>()) {
            EXPECT_FALSE(text->IsActiveAndEnabled() && text->SplitsAWord()) << text->GetText();
        }
        // Closed before the next card's turn, so that the lookup of DescParent finds the pop-up of
        // the card being held.
        held->HideBuffDesc();
    }
}

}  // namespace
}  // namespace dusk
