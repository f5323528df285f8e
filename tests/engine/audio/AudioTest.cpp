/*
 * Plays fixture clips through AudioSource, first without a device and then through a loopback
 * whose samples can be measured. AudioTest reads positions that follow the stepped clock. MixTest
 * opens the loopback in SetUp, and its Hear takes turns between listening and stepping to keep
 * sound and clock together.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

/// The fixture lasts a second: 400 Hz, then 800 Hz.
class AudioTest : public EngineTest {
protected:
    AudioTest() {
        Services::Install<Assets>(std::make_shared<Assets>(FixturePackages()));
        mSource = NewSource();
    }

    static Ref<AudioSource> NewSource() {
        auto source = Node::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(Service<Assets>().Find<AudioClip>("fixture_low_then_high"));
        return source;
    }

    Ref<AudioSource> mSource;
};

TEST_F(AudioTest, WithNoDevicePositionsStillFollowTheClock) {
    ASSERT_TRUE(Service<AudioOutput>().IsSilent());
    EXPECT_FLOAT_EQ(mSource->Clip()->length, 1.02f);
    mSource->PlayDelayed(0.2f);
    StepSeconds(0.5f);
    // Of the 0.5 s the delay takes 0.2, leaving 0.3, give or take a frame.
    EXPECT_NEAR(mSource->Position(), 0.3, 1.01 * kFrame);

    mSource->Pause();
    // Paused time must not count: 0.3 + 1 - 1.02 gives the 0.28 below.
    StepSeconds(2);
    mSource->loop = true;
    mSource->Play();
    StepSeconds(1);
    EXPECT_NEAR(mSource->Position(), 0.28, 1.01 * kFrame);

    mSource->loop = false;
    // From 0.28 another second passes the end at 1.02, so the source stops and goes back to 0.
    StepSeconds(1);
    EXPECT_FALSE(mSource->IsPlaying());
    EXPECT_EQ(mSource->Position(), 0);
}

class MixTest : public AudioTest {
protected:
    struct Heard {
        float level = 0;
        float pitch = 0;
        /// The largest step between two samples: a click shows here.
        float jump = 0;
    };

    void SetUp() override { ASSERT_TRUE(Service<AudioOutput>().OpenLoopback()); }

    // Measures the left channel: level is the root mean square, and pitch counts upward zero
    // crossings per second. At 400 Hz, 0.3 s holds 120 crossings, and missing one shifts the
    // result by about 3, well within the tolerance of 10.
    static Heard Hear(float seconds) {
        std::vector<float> left;
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            const std::vector<float> mix = Service<AudioOutput>().Listen(kFrame);
            // Samples of the two channels alternate, so every second one is left.
            for (std::size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
            Step();
        }
        Heard heard;
        for (std::size_t i = 1; i < left.size(); ++i) {
            heard.level += left[i] * left[i];
            heard.jump = std::max(heard.jump, std::abs(left[i] - left[i - 1]));
            if (left[i - 1] < 0 && left[i] >= 0) heard.pitch += 1 / seconds;
        }
        heard.level = std::sqrt(heard.level / static_cast<float>(left.size()));
        return heard;
    }
};

TEST_F(MixTest, AClipSoundsOnceFromItsPosition) {
    EXPECT_EQ(Hear(0.1f).level, 0);
    mSource->Play();
    EXPECT_NEAR(Hear(0.3f).pitch, 400, 10);
    mSource->SetPosition(0.6f);
    EXPECT_NEAR(Hear(0.3f).pitch, 800, 10);
    // Playing reaches 0.6 + 0.3 + 0.2 = 1.1 s, past the end of the clip.
    Hear(0.2f);
    EXPECT_EQ(Hear(0.5f).level, 0);
}

TEST_F(MixTest, VolumesScaleAndSourcesAddUp) {
    mSource->Play();
    const float full = Hear(0.2f).level;
    EXPECT_GT(full, 0.05);

    const Ref<AudioSource> other = NewSource();
    mSource->Stop();
    for (const auto& source : {mSource, other}) {
        source->SetVolume(0.25f);
        source->Play();
    }
    // Both start together on the same clip, so two quarters add up to a half.
    EXPECT_NEAR(Hear(0.2f).level / full, 0.5, 0.03);

    other->SetActive(false);
    EXPECT_NEAR(Hear(0.2f).level / full, 0.25, 0.03);
}

TEST_F(MixTest, MusicLoopsWithoutAGapOrAClick) {
    mSource->SetClip(Service<Assets>().Find<AudioClip>("fixture_loop"));
    EXPECT_FLOAT_EQ(mSource->Clip()->length, 2);
    mSource->loop = true;
    mSource->Play();
    Hear(0.1f);
    const Heard body = Hear(1.8f);
    // So far 1.9 s have played. This stops one frame before 4 s, the second seam of the two-second
    // clip, so the next two frames lie on either side of it.
    Hear(2 + (2 * kFrame));
    const Heard beforeSeam = Hear(kFrame);
    const Heard afterSeam = Hear(kFrame);
    EXPECT_GT(std::min(beforeSeam.level, afterSeam.level), body.level / 2);
    Hear(1.9f);
    // This stretch spans the third seam, at 6 s. A click there would exceed the steps within the
    // first lap.
    EXPECT_LT(Hear(0.2f).jump, body.jump * 1.1f);
}

TEST_F(MixTest, PlayingGoesOnAfterTheDeviceRanDry) {
    mSource->loop = true;
    mSource->Play();
    // Takes three seconds of sound without a step in between, so the source gets no chance to
    // supply more.
    Service<AudioOutput>().Listen(3);
    Step();
    EXPECT_GT(Hear(0.2f).level, 0.05);
}

}  // namespace
}  // namespace dusk
