/*
 * Steps small particle systems through time and compares how many particles live, whether the
 * system still plays, and where a drawn particle ends up. Counts are read from the component, but
 * positions from the recorded vertices, which takes the transform and the canvas units into
 * account.
 */
#include "engine/anim/ParticleSystem.h"

#include "AnimTest.h"

namespace dusk {
namespace {

class ParticleSystemTest : public AnimTest {
protected:
    /// Stands in for a canvas, whose lengths are pixels.
    struct PixelSpace : Drawable {
        void Apply(DrawState& state) override { state.EnterCanvas(nullptr, 0); }
    };
};

TEST_F(ParticleSystemTest, EmitsBurstsAndRatesOnTime) {
    // At a rate of 10 a duration of 0.55 s has room for five particles. A life of 2.05 s at that
    // rate keeps 20 alive, and prewarming shows them after one frame. A system still in its delay
    // counts as playing.
    const struct {
        const char* attributes;
        float seconds;
        int count;
        bool playing;
    } cases[] = {
        {R"(burst="5" life="1")", 0.5f, 5, true},
        {R"(burst="5" life=".2~.4")", 0.5f, 0, false},
        {R"(burst="5" delay="1")", 0.5f, 0, true},
        {R"(rate="10" duration=".55" life="9")", 2, 5, true},
        {R"(rate="10" life="2.05" prewarm="true")", kFrame, 20, true},
        {R"(burst="999999")", kFrame, ParticleSystem::kMaxParticles, true},
        {R"(burst="5" autoplay="false")", 0.5f, 0, false},
    };
    for (const auto& [attributes, seconds, count, playing] : cases) {
        const auto particles = Build<ParticleSystem>(fmt::format("<Particles {}/>", attributes));
        StepSeconds(seconds);
        EXPECT_EQ(particles->ParticleCount(), count) << attributes;
        EXPECT_EQ(particles->IsPlaying(), playing) << attributes;
    }
}

TEST_F(ParticleSystemTest, StartsAfreshWhenSwitchedOn) {
    const auto particles = Build<ParticleSystem>(R"(<Particles burst="3" life="9"/>)");
    Step();
    mRoot->SetActive(false);
    mRoot->SetActive(true);
    Step();
    // Six would mean that the first burst had survived the switch.
    EXPECT_EQ(particles->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, FliesInPixelsInsideAWindowAndATrailStaysBehind) {
    Build<ParticleSystem>(
        R"(<Particles burst="1" life="9" angle="90" speed="300" gravity="0,-60" width="0.01" trail="true"/>)");
    mRoot->AddComponent<PixelSpace>();
    mRoot->SetScale(1 / kPixelsPerUnit);
    Step();
    // The particle is already out, so moving the node must leave it at x = 0.
    mRoot->SetPosition({3, 0});
    StepSeconds(1);

    Frame frame;
    DrawList().Record(frame);
    ASSERT_EQ(frame.vertices.size(), 4u);
    EXPECT_NEAR(frame.vertices[0].position.x, 0, 1e-3f);
    // After one second it has risen 300 - 60 / 2 = 270 pixels.
    EXPECT_NEAR(frame.vertices[0].position.y, 270.f / 540, 1e-3f);
}

}  // namespace
}  // namespace dusk
