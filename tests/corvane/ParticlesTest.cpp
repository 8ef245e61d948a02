#include "ServicesTest.h"
#include "corvane/particles/ParticleBehaviour.h"
#include "corvane/particles/ParticlesController.h"
#include "corvane/particles/RingEffectController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "orra/common/LayerRootManager.h"

using namespace Corvane;
using namespace Engine;
using testing::ElementsAre;

namespace {

struct Diary : ParticleBehaviour {
    void OnParticleActivated() override { entries += "on "; }
    void OnParticleDisabled() override { entries += "off "; }
    std::string entries;
};

const Template Spark{"Spark", [](SceneObject& root) {
                         root.Add<ParticleSystem>(ParticleDefinition{.burst = 4, .life = 0.5F});
                         root.Add<Diary>();
                     }};
const Template Smoke{"Smoke", [](SceneObject& root) {
                         root.Add<ParticleSystem>(ParticleDefinition{.rate = 20, .loop = true, .life = 1.0F});
                     }};

class ParticlesTest : public ServicesTest {
protected:
    ParticlesTest() { AddController({{"Spark", Spark, true}, {"Smoke", Smoke}}); }

    void AddController(std::vector<Particle> particles) {
        controller = SceneObject::Create("Particles").Add<ParticlesController>();
        controller->particles = std::move(particles);
        controller->Initialise();
    }

    Ref<ParticlesController> controller;
};

TEST_F(ParticlesTest, AFinishedEffectIsReusedAndItsOldHandleNoLongerReachesIt) {
    const ParticleCase first = ParticlesController::PlayParticle("Spark").SetPosition({1, 2, 3});
    const ObjectRef object = first.Object();
    EXPECT_EQ(object->Parent(), LayerRootManager::Instance().ObjectPoolParentTrans);
    Step(5);
    EXPECT_TRUE(first);
    Run(1);
    EXPECT_FALSE(first);

    const ParticleCase second = ParticlesController::PlayParticle(ParticlesController::GetHash("Spark"));
    EXPECT_EQ(second.Object(), object);
    first.SetPosition({9, 9, 9}).ForceDisable(ParticleStop::StopAndClear);
    EXPECT_TRUE(Near(object->Position(), {1, 2, 3}));
    EXPECT_TRUE(second.ParticleSystem()->IsAlive());
    EXPECT_EQ(object->Get<Diary>()->entries, "on off on ");
}

TEST_F(ParticlesTest, DelayAndDurationCountScaledTimeAndTheLastParticlesLiveOut) {
    const ParticleCase smoke = ParticlesController::PlayParticle("Smoke", 0.5F).SetDuration(2);
    Time::SetScale(0);
    Run(3);
    EXPECT_TRUE(smoke.Object()->IsActive());
    EXPECT_FALSE(smoke.ParticleSystem()->IsEmitting());

    Time::SetScale(1);
    Run(1.9F);
    EXPECT_TRUE(smoke.ParticleSystem()->IsEmitting());
    Run(0.5F);
    EXPECT_FALSE(smoke.ParticleSystem()->IsEmitting());
    Run(1.4F);
    EXPECT_FALSE(smoke);
}

TEST_F(ParticlesTest, ANameKeepsItsFirstEffectIntoTheNextScene) {
    ParticlesController::PlayParticle("Smoke");
    ParticlesController::PlayParticle("Smoke", 0.5F);
    LoadNextScene();
    AddController({});
    EXPECT_EQ(ParticlesController::RegisterParticle("Smoke", Spark), -1);
    const ParticleCase smoke = ParticlesController::PlayParticle("Smoke");
    Run(2);
    EXPECT_TRUE(smoke.ParticleSystem()->IsEmitting());
}

TEST_F(ParticlesTest, DisablingTheControllerPutsBackPlayingAndWaitingEffects) {
    const ObjectRef playing = ParticlesController::PlayParticle("Smoke").Object();
    const ObjectRef waiting = ParticlesController::PlayParticle("Smoke", 0.5F).Object();
    SceneObject& rider = SceneObject::Create("Rider");
    ParticlesController::PlayParticle("Smoke").SetTarget(rider, {});
    rider.DestroyNow();
    Step(5);
    controller->SetEnabled(false);
    Run(1);
    EXPECT_FALSE(playing->IsActive());
    EXPECT_FALSE(waiting->IsActive());
}

TEST_F(ParticlesTest, AMissingEffectIsOneErrorAndHarmlessToPlace) {
    EXPECT_FALSE(ParticlesController::PlayParticle("Rain").SetPosition({}).SetScale({}).SetDuration(1));
    EXPECT_FALSE(ParticlesController::PlayParticle(7));
    EXPECT_THAT(TakeErrors(), ElementsAre("[Particles System]: Particle with type Rain is missing!",
                                          "[Particles System]: Particle with hash 7 is missing!"));
}

TEST_F(ParticlesTest, ARingWidensThroughItsGradientAndGoesBack) {
    Template("Rings", [](SceneObject& root) {
        auto& rings = root.Add<RingEffectController>();
        rings.ringEffectPrefab = Template("Ring", [](SceneObject& ring) { ring.Add<MeshRenderer>(); });
        rings.defaultGradient = {{0, Colours::White}, {1, Colours::Clear}};
    }).Instantiate();
    const ObjectRef ring = RingEffectController::SpawnEffect({}, 4.1F, 1, Ease::Type::QuadIn)->ParentObject();
    Step(8);
    EXPECT_TRUE(Near(ring->LocalScale(), Vec3(1.1F)));
    EXPECT_EQ(ring->Get<MeshRenderer>()->properties.FindColour(MaterialProperties::IdOf("_Color")),
              Colours::White * 0.75F);
    Step(8);
    EXPECT_FALSE(ring->IsActive());
}

}  // namespace
