/*
 * Steps particle emitters through known lengths of time and checks what is drawn against values
 * that can be worked out by hand. Every mold comes from moldWith, which completes a test's few
 * settings into a whole configuration. The emitter tests hang a sprite on the root, step, and then
 * draw or count.
 */
#include "DisplayTest.h"
#include "engine/core/Random.h"
#include "engine/display/EmitterSprite.h"

namespace engine {
namespace {

using Particles = DisplayTest;

/// Of two settings of one name, the first counts.
std::shared_ptr<const ParticleMold> moldWith(const std::string& settings) {
  return ParticleMold::parse("<particleEmitterConfig>" + settings + R"(
      <texture name="star.png"/> <maxParticles value="10"/> <particleLifeSpan value="1"/>
      <startParticleSize value="40"/> <FinishParticleSize value="20"/> <angle value="90"/>
    </particleEmitterConfig>)",
                             [](const std::string& name) { return fakeTexture(name); });
}

TEST_F(Particles, FlyShrinkAndFadeOverTheirLives) {
  const auto mold = moldWith(R"(<speed value="100"/> <blendFuncDestination value="1"/>
                                <finishColor red="1" green="1" blue="1" alpha="0"/>)");
  root()->emplaceChild<EmitterSprite>(mold)->setPosition({200, 200});
  step(4, 0.125);

  // After half of its 1 second the particle has gone 50 down to (200, 250) and shrunk from 40 to
  // 30, so its box starts at (185, 235).
  const auto oldest = draw().find("star.png");
  EXPECT_THAT(oldest.box, isAbout({185, 235, 30, 30}));
  EXPECT_EQ(oldest.paint.alpha, 0.5);
  EXPECT_EQ(oldest.paint.blend, Blend::Add);
}

TEST_F(Particles, OfARadialEmitterSpiralInwards) {
  const auto mold = moldWith(
      R"(<emitterType value="1"/> <maxRadius value="100"/> <rotatePerSecond value="180"/>)");
  root()->emplaceChild<EmitterSprite>(mold)->setPosition({200, 200});
  step(4, 0.125);
  // Half a life leaves 50 of the radius of 100, and 180 degrees a second make a quarter turn,
  // which puts the centre at (150, 200).
  EXPECT_THAT(draw().find("star.png").box, isAbout({135, 185, 30, 30}));
}

TEST_F(Particles, KeepToTheirNumberAndDurationAndLeaveTheRulesChanceAlone) {
  const auto emitter = root()->emplaceChild<EmitterSprite>(
      moldWith(R"(<duration value="3"/> <particleLifespanVariance value="0.9"/>)"));
  random::seed(1);
  const double due = random::real();
  // Seeding again rewinds the generator: if the emitter drew from it during the frames, the last
  // line would get a later number than due.
  random::seed(1);

  std::size_t most = 0;
  for (int frame = 0; frame < 50; ++frame) {
    step(1, 0.1);
    most = std::max(most, emitter->particleCount());
  }
  EXPECT_THAT(most, testing::AllOf(testing::Ge(8U), testing::Le(10U)));
  // Emission ends at 3 seconds and a life lasts at most 1.9, so nothing is left after 5.
  EXPECT_EQ(emitter->particleCount(), 0U);
  EXPECT_EQ(random::real(), due);
}

TEST(ParticleMold, RefusesWhatIsMalformed) {
  for (const char* damage : {"<open>", "<texture/>", R"(<maxParticles value="999999"/>)",
                             R"(<speed value="fast"/>)", R"(<maxParticles value="-1"/>)",
                             R"(<particleLifeSpan value="0"/>)", R"(<gravity x="1e300"/>)"}) {
    EXPECT_THROW(moldWith(damage), DataError) << damage;
  }
}

}  // namespace
}  // namespace engine
