/*
 * Plays one whole game per seed and reports how it ended. Run couples the bot with the ledger, the
 * restarter and the monkey. Each pass of its loop notes the hero's standing, audits the saves,
 * takes one turn and lets a few frames go by. A run ends when the home screen is back without a
 * stored run, or with an exception when the bot makes no headway. PlayRuns catches that, prints
 * the outcome with a command to replay it, and goes on to the next seed.
 */
#include "playtest/runs/Runs.h"

#include <fmt/ranges.h>

#include <ostream>

#include "engine/core/FrameLoop.h"
#include "map/model/MapController.h"
#include "player/state/GamePlayer.h"
#include "player/state/TarotManager.h"
#include "playtest/runs/Ledger.h"
#include "playtest/runs/Monkey.h"
#include "playtest/runs/Restarter.h"

namespace dusk {
namespace {

constexpr int kFramesBetweenMoves = 4;
/// Turns of the bot, about 40 s of them, without any move to make.
constexpr int kMaxIdleTurns = 300;
/// Turns on one map point, however busy.
constexpr int kMaxTurnsInPlace = 30000;

Policy PolicyNamed(std::string_view name) {
    return name == "greedy" ? Policy::Greedy : name == "random" ? Policy::Random : Policy::Monkey;
}

/// One run of one seed.
class Run {
public:
    // The plan is held by reference and must outlive the run. The clock is moved here, before Play
    // starts the game: seed 3 sets it 23757 seconds ahead. The 64-bit product keeps large seeds
    // from overflowing.
    Run(const RunPlan& plan, const Driver::Options& options)
        : mPlan(plan), mSeed(options.seed), mBot(options, PolicyNamed(plan.policy)) {
        // The start time seeds everything in a run.
        mBot.Machine().now += std::chrono::seconds(std::int64_t{mSeed} * 7919);
    }

    /// Throws Stuck.
    void Play() {
        mBot.Start();
        mBot.UntilWindow("MainUI");
        if (mPlan.allTarots) CollectAllTarots();
        if (IsMonkey()) FillPurse();
        while (!IsOver()) {
            // Watch comes before the turn, because the turn may leave the run and take its state
            // with it.
            Watch();
            mLedger.Audit();
            Turn();
            mBot.Step(kFramesBetweenMoves);
        }
        // The loop ends before the last save has been looked at, and that is the one that must pay
        // for the run.
        mLedger.Audit();
        mBot.Stop();
    }

    void Shoot(std::string_view name) {
        if (!mPlan.shots.empty()) mBot.Shoot(mPlan.shots / fmt::format("{}-{:04}-{}.png", mSeed, ++mShots, name));
    }

    bool HasPassed() const { return mPassed; }
    const std::string& Standing() const { return mStanding; }
    const std::vector<std::string>& Faults() const { return mBot.Faults(); }

private:
    bool IsMonkey() const { return mPlan.policy == "monkey"; }
    // The home screen also shows before a run has begun, when nothing is stored yet. Without
    // mOnTheRoad the loop would end at once.
    bool IsOver() const { return mOnTheRoad && IsWindowOpen("MainUI") && !GamePlayer::Instance().HasStoredRun(); }

    /// So that stray taps can buy draws and second tries.
    static void FillPurse() {
        GamePlayer& player = GamePlayer::Instance();
        player.AddCrystal(3000);
        player.AddHourglass(30);
        // Saved before the first audit, so that the ledger takes the purse as its starting point
        // and not as an unexplained payment.
        player.SaveGameData();
    }

    void CollectAllTarots() {
        GamePlayer& player = GamePlayer::Instance();
        // The second pass asks for the list anew and adds each card that it still names.
        for (int level = 0; level < 2; ++level) {
            for (const int card : player.tarotManager().GetUnActiveTarotCardIDs())
                player.tarotManager().AddIntoTarotCards({card});
        }
        player.tarotManager().CalcCollectReward();
        player.SaveGameData();
    }

    static void Fortify() {
        constexpr int kExtraHP = 900, kExtraAttack = 20000;  // In ten-thousandths.
        GamePlayer& player = GamePlayer::Instance();
        // This is called turn after turn, so it must not add up: once the maximum is above 450,
        // the bonus counts as given.
        if (player.GetMaxHP() > kExtraHP / 2) return;
        player.AddProperty(static_cast<int>(AttrEnum::MaxHP), kExtraHP);
        player.AddProperty(static_cast<int>(AttrEnum::CoefAttack), kExtraAttack);
    }

    void Watch() {
        GamePlayer& player = GamePlayer::Instance();
        if (!player.HasProfile() || !player.HasRun() || player.IsPractice()) return;
        // Kept once it has been seen, since PlayRuns asks for it after the run is over.
        mPassed = mPassed || player.IsRunPassed;
        if (!player.HasStoredRun() || player.UsingPointID() == 0) return;
        mOnTheRoad = true;
        if (mPlan.sturdy && !IsWindowOpen("MainUI")) Fortify();
        const std::string place = fmt::format("chapter {} day {} point {}", player.GameLevel(),
                                              player.JudgmentDay.Value(), player.UsingPointID());
        if (std::exchange(mPlace, place) != place) mTurnsInPlace = 0;
        // Outside battles the ID can be 0; the last monster is kept, so that the standing still
        // names it.
        if (const int monster = MapController::Instance().CurMonsterID()) mMonster = monster;
        mStanding =
            fmt::format("{} monster {} hp {}/{} deck {} artifacts {}", place, mMonster, player.HP.Value(),
                        player.MaxHP.Value(), player.mListCardPile().size(), player.GetArtifactPlies(false).size());
    }

    void Turn() {
        if (mPlan.restarts && mRestarter.IsDue(mBot)) {
            // Being due has run the game on by some frames. Saves made in them are audited now,
            // before the restart replaces the live state.
            mLedger.Audit();
            mBot.Start();
            return mBot.UntilWindow("MainUI");
        }
        ShootIfNew();
        if (IsMonkey()) Jostle(mBot, mIdleTurns);
        // A turn spent loitering counts as idle, which in turn makes the next jostle likelier.
        const bool loiters = IsMonkey() && Loiters(mBot);
        mIdleTurns = !loiters && mBot.Play() ? 0 : mIdleTurns + 1;
        if (IsMonkey() && mIdleTurns == 0) FollowUp(mBot);
        // The monkey gets 3000 idle turns instead of 300, since it holds moves back at home and
        // has to find its own way out of windows.
        const int idleLimit = IsMonkey() ? 10 * kMaxIdleTurns : kMaxIdleTurns;
        if (mIdleTurns > idleLimit || ++mTurnsInPlace > kMaxTurnsInPlace) {
            throw Stuck(fmt::format("{} (windows: {})", mIdleTurns > idleLimit ? "no move" : "no progress",
                                    fmt::join(OpenWindows(), " ")));
        }
    }

    void ShootIfNew() {
        if (mPlan.shots.empty() || OpenWindows() == mWindows) return;
        mBot.Wait(1);
        // Read again after the wait, in which windows may have opened or closed, so that the
        // picture's name fits what it shows.
        mWindows = OpenWindows();
        Shoot(fmt::format("{}", fmt::join(mWindows, "+")));
    }

    const RunPlan& mPlan;
    std::uint32_t mSeed;
    Bot mBot;
    Ledger mLedger;
    Restarter mRestarter;
    bool mOnTheRoad = false;
    bool mPassed = false;
    int mIdleTurns = 0;
    int mTurnsInPlace = 0;
    int mMonster = 0;
    int mShots = 0;
    std::string mPlace, mStanding;
    std::vector<std::string> mWindows;
};

}  // namespace

bool PlayRuns(const RunPlan& plan, Driver::Options options, std::ostream& out) {
    int runs = 0, passed = 0, stuck = 0;
    std::size_t faults = 0;
    // Both ends of the seed range are played. The options are a copy, so the loop may write each
    // seed into them.
    for (options.seed = plan.seeds.first; options.seed <= plan.seeds.second; ++options.seed, ++runs) {
        Run run(plan, options);
        bool sound = true;
        try {
            run.Play();
            passed += run.HasPassed();
            out << fmt::format("seed {}: {} at {}\n", options.seed, run.HasPassed() ? "passed" : "lost",
                               run.Standing());
        } catch (const std::exception& error) {
            // One stuck seed does not end the series. The run still exists here, so its standing
            // and a last picture can be had.
            ++stuck;
            sound = false;
            out << fmt::format("seed {}: STUCK at {}: {}\n", options.seed, run.Standing(), error.what());
            run.Shoot("stuck");
        }
        faults += run.Faults().size();
        // The set prints equal faults once, while the total counts each: a fault met three times
        // gives one line and adds 3.
        for (const std::string& fault : std::set(run.Faults().begin(), run.Faults().end()))
            out << "  fault: " << fault << '\n';
        if (!sound || !run.Faults().empty()) {
            out << fmt::format("  replay: playtest runs --seeds {0}-{0} --policy {1}{2}{3}{4} --lang {5} --verbose\n",
                               options.seed, plan.policy, plan.restarts ? " --restarts" : "",
                               plan.allTarots ? " --all-tarots" : "", plan.sturdy ? " --sturdy" : "", options.language);
        }
        out.flush();
    }
    out << fmt::format(R"({{"runs":{},"passed":{},"lost":{},"stuck":{},"faults":{}}})", runs, passed,
                       runs - passed - stuck, stuck, faults)
        << '\n';
    // A lost run is no failure. With 10 runs, 4 passed and 1 stuck, 5 are reported as lost, and
    // only the stuck one spoils the result.
    return stuck == 0 && faults == 0;
}

}  // namespace dusk
