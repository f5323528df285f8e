/*
 * Plays music and sounds through SoundManager and BGMMgr and judges them by what comes out: the
 * strength of two pitches in the loopback mix, a voice's position, or the number of player
 * components. The fixture answers each music lookup itself and gives map 1 the low pitch, so a
 * change of tune shows as one level falling while the other rises. HearAfter drives the clock for
 * the mix test, which must open the loopback before it listens.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Node.h"
#include "framework/audio/BGMMgr.h"
#include "framework/audio/SoundManager.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

#include <complex>
#include <numbers>

namespace dusk {
namespace {

/// Map music hums at 300 Hz for eight seconds; all else at 900 Hz for two, but for one sound whose clip is missing.
class SoundTest : public EngineTest {
protected:
    struct Levels {
        double low = 0;
        double high = 0;
    };

    SoundTest() {
        UseFixtures();
        SoundHooks& hooks = Service<SoundHooks>();
        hooks.musicLine = [this](BGMType type, int param) {
            ++mLookups;
            if (type == BGMType::UI && param == 3) return MusicInfo{"missing"};
            return MusicInfo{type == BGMType::Map && param == 1 ? "fixture_hum_300" : "fixture_hum_900"};
        };
        // Faded-down music is expected to settle at this share of its full level; the mix test
        // compares against the same 0.25.
        hooks.duckFactor = [] { return 0.25f; };
    }

    /// Lets the time pass, and gives the strength of each hum in the last frame of the mix.
    static Levels HearAfter(float seconds) {
        // Overwritten on each pass, so only the last frame is measured. At least one frame must
        // run, or the level is 0 divided by 0.
        std::vector<float> mix;
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            Step();
            mix = Service<AudioOutput>().Listen(kFrame);
        }
        const auto level = [&](double pitch) {
            std::complex<double> sum;
            // Correlates the samples with a wave turning at the given pitch: a matching hum adds
            // up, others largely cancel. Samples of two channels alternate, so 2 * i reads one
            // channel.
            for (size_t i = 0; i < mix.size() / 2; ++i) {
                sum +=
                    std::polar(1.0, 2 * std::numbers::pi * pitch * i / AudioOutput::kLoopbackRate) * double{mix[2 * i]};
            }
            return std::abs(sum) / static_cast<double>(mix.size());
        };
        return {level(300), level(900)};
    }
    static size_t PlayerCount() { return BGMMgr::Instance().GetNode()->GetComponents<AudioSourceInfo>().size(); }

    int mLookups = 0;
    SoundManager& mSounds = SoundManager::Instance();
};

TEST_F(SoundTest, MusicCrossFadesAndDucksInTheMix) {
    ASSERT_TRUE(Service<AudioOutput>().OpenLoopback());
    mSounds.PlayMapBGM(1, false);
    // Later levels are divided by this one, which keeps the checks independent of the mix's
    // absolute gain.
    const double full = HearAfter(3).low;
    ASSERT_GT(full, 0.005);

    BGMMgr::Instance().VolumnFadeDown();
    EXPECT_NEAR(HearAfter(1.2f).low / full, 0.25, 0.03);
    BGMMgr::Instance().VolumnFadeUp();
    EXPECT_NEAR(HearAfter(1.2f).low / full, 1, 0.03);

    mSounds.PlayMonsterBGM(101);
    // At 1.1 s both tunes are near half strength; by 2.8 s in all the old one is below a
    // hundredth.
    const Levels midway = HearAfter(1.1f);
    const Levels after = HearAfter(1.7f);
    EXPECT_NEAR(midway.low / full, 0.5, 0.12);
    EXPECT_NEAR(midway.high / after.high, 0.5, 0.12);
    EXPECT_LT(after.low / full, 0.01);
}

TEST_F(SoundTest, StoppedMusicResumesWhereItWasAndALongerPositionWraps) {
    BGMMgr& music = BGMMgr::Instance();
    EXPECT_FALSE(music.ResumeBGM());
    mSounds.PlayMapBGM(1, false);
    StepSeconds(5);
    music.StopBGM();
    // Fading up must not revive stopped music, so the voice is still silent three seconds later.
    music.VolumnFadeUp();
    StepSeconds(3);
    EXPECT_FALSE(music.MusicVoice(0).Source().IsPlaying());

    EXPECT_TRUE(music.ResumeBGM());
    EXPECT_NEAR(music.MusicVoice(0).Source().Position(), 5, 0.1);
    mSounds.PlayMapBGM(2, true);
    // Map 2 gets the two-second clip, so position 5 wraps to 5 - 2 * 2 = 1.
    EXPECT_NEAR(music.MusicVoice(0).Source().Position(), 1, 0.1);
}

TEST_F(SoundTest, ThePoolGrowsOnlyForSoundsThatOverlap) {
    for (int i = 0; i < 10; ++i) mSounds.PlayStartGameSound();
    EXPECT_EQ(PlayerCount(), 4u) << "a missing clip keeps no player";
    // Five overlapping sounds raise the count from 4 to 5. The 2.2 s wait outlasts the two-second
    // clip, so the second burst finds free players and adds none.
    for (int burst = 0; burst < 2; ++burst) {
        for (int i = 0; i < 5; ++i) mSounds.PlayNormalButtonSound();
        StepSeconds(2.2f);
    }
    EXPECT_EQ(PlayerCount(), 5u);
}

TEST_F(SoundTest, WithSoundOffRowsAreLookedUpButNothingPlays) {
    Service<SoundHooks>().whetherSound = [] { return false; };
    mSounds.PlayMainUIBGM();
    mSounds.PlayNormalButtonSound();
    mSounds.PlayCardEffectSound(0);
    mSounds.PlayCardEffectSound(999);
    // Four play calls reach the musicLine hook twice, which shows that switching sound off does
    // not skip the lookup.
    EXPECT_EQ(mLookups, 2);
    for (const auto& source : BGMMgr::Instance().GetNode()->GetComponents<AudioSource>())
        EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace dusk
