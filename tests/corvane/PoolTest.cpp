#include "ServicesTest.h"
#include "corvane/pools/PoolGeneric.h"
#include "corvane/pools/RuntimeGenericPool.h"

using namespace Corvane;
using namespace Engine;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

struct Shot : Component {
    void OnEnable() override { wokeAt = Object().Position(); }
    Vec3 wokeAt{};
};

const Template Arrow{"Arrow", [](SceneObject& root) { root.Add<Shot>(); }};
const Template Stone{"Stone", [](SceneObject&) {}};

using PoolTest = ServicesTest;

TEST_F(PoolTest, FillsOnFirstUseReusesTheFirstFreeAndGrowsByOne) {
    Pool pool(PoolSettings(Arrow, 2, true));
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 0);
    const ObjectRef first = pool.GetPooledObject({1, 2, 3});
    EXPECT_TRUE(Near(first->Get<Shot>()->wokeAt, {1, 2, 3}));
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 2);

    Pool moved = std::move(pool);
    EXPECT_EQ(moved.GetPooledObject()->Name(), "Arrow 2");
    EXPECT_EQ(moved.GetPooledObject()->Name(), "Arrow e3");
    moved.ReturnToPoolEverything();
    EXPECT_EQ(moved.GetPooledObject(), first);
}

TEST_F(PoolTest, AFixedPoolRunsOutButReplacesWhatASceneChangeDestroyed) {
    SceneObject& quiver = SceneObject::Create("Quiver");
    Pool pool(PoolSettings(Arrow, 1, false, quiver));
    const ObjectRef only = pool.GetPooledObject();
    quiver.SetActive(false);
    EXPECT_FALSE(pool.GetPooledObject());
    EXPECT_EQ(pool.GetHierarchyPooledObject(), only);

    LoadNextScene();
    EXPECT_TRUE(pool.GetPooledObject()->IsActiveInTree());
    EXPECT_FALSE(pool.GetPooledObject());
}

TEST_F(PoolTest, TheParentIsSetFirstAndLocalValuesWinOverWorldOnes) {
    SceneObject& hand = SceneObject::Create("Hand");
    hand.SetLocalPose({.position = {10, 0, 0}, .rotation = FromEuler({0, 90, 0})});
    const ObjectRef arrow = Pool(PoolSettings(Arrow, 1, true))
                                .GetPooledObject(PooledObjectSettings(false)
                                                     .SetLocalRotation(NoRotation)
                                                     .SetRotation(FromEuler({0, 180, 0}))
                                                     .SetLocalPosition({0, 0, 1})
                                                     .SetPosition({7, 7, 7})
                                                     .SetParrent(hand));
    EXPECT_TRUE(Near(arrow->Position(), {11, 0, 0}));
    EXPECT_TRUE(Near(arrow->Forward(), Axis::Right));
    EXPECT_FALSE(arrow->IsActive());
}

TEST_F(PoolTest, TheLastUnitOfWeightIsNeverDrawn) {
    const auto stonesOf = [](Pool&& pool) {
        int stones = 0;
        for (int i = 0; i < 1000; ++i) stones += pool.GetPooledObject(false)->Name().starts_with("Stone") ? 1 : 0;
        return stones;
    };
    EXPECT_EQ(stonesOf(Pool(PoolSettings("Mixed", {{Arrow, 99}, {Stone, 1}}, 1, true))), 0);
    EXPECT_NEAR(stonesOf(Pool(PoolSettings("Mixed", {{Arrow, 1}, {Stone, 2}}, 1, true))), 500, 60);

    // A generic pool draws from the full hundred.
    const Template stoneShot{"Stone", [](SceneObject& root) { root.Add<Shot>(); }};
    EXPECT_GT(stonesOf(PoolGeneric<Shot>(PoolSettings("Mixed", {{Arrow, 99}, {stoneShot, 1}}, 1, true))), 0);
}

TEST_F(PoolTest, UnlockedWeightsShareWhatIsLeft) {
    PoolSettings settings("Mixed", {{Arrow, 1}, {Arrow, 20, true}, {Arrow, 1}, {Arrow, 1}}, 1, true);
    settings.RecalculateWeights();
    std::vector<int> weights;
    for (const auto& entry : settings.multiPoolPrefabsList) weights.push_back(entry.weight);
    EXPECT_THAT(weights, ElementsAre(27, 20, 27, 26));
}

TEST_F(PoolTest, AMissingTemplateComponentOrManagerIsReported) {
    EXPECT_FALSE(Pool(PoolSettings("Empty", Template(), 1, true)).GetPooledObject());
    EXPECT_FALSE(Pool(PoolSettings("Holes", {{Template(), 100}}, 1, true)).GetPooledObject());
    EXPECT_FALSE(PoolGeneric<Shot>(PoolSettings(Stone, 1, true)).GetPooledComponent());
    LoadScene("Bare");
    EXPECT_TRUE(Pool(PoolSettings(Arrow, 3, true)).GetPooledObject());  // Its objects go uncounted.
    EXPECT_FALSE(PoolManager::AddPool(PoolSettings(Stone, 1, true)));
    EXPECT_THAT(TakeErrors(), ElementsAre("[PoolManager] There's no attached prefab at pool: \"Empty\"",
                                          "[PoolManager] There's not attached prefab at pool: \"Holes\"",
                                          "There's no attached component of type: Shot on prefab at pool called: Stone",
                                          "[PoolManager]: Please, add PoolManager behaviour at scene."));
}

TEST_F(PoolTest, TheManagerFillsAndKeepsItsScenesPools) {
    LoadScene("Stocked", [](SceneObject& root) {
        root.AddChild("Pools").Add<PoolManager>().poolsList.push_back(
            std::make_shared<Pool>(PoolSettings(Arrow, 3, true)));
    });
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 3);
    Pool* arrows = PoolManager::GetPoolByName("Arrow");
    PoolManager::AddPool(PoolSettings(Stone, 2, true));
    EXPECT_EQ(PoolManager::AddPool(PoolSettings(Arrow, 9, true)), arrows);
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 5);

    const ObjectRef arrow = arrows->GetPooledObject(PooledObjectSettings().SetParrent(SceneObject::Create("Bow")));
    PoolManager::Unload();
    EXPECT_FALSE(arrow->IsActive());
    EXPECT_FALSE(arrow->Parent());
    PoolManager::DestroyPool(*arrows);
    Step();
    EXPECT_FALSE(arrow);
    EXPECT_FALSE(PoolManager::GetPoolByName("Arrow"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[Pool manager] Adding a new pool failed."),
                                          "[PoolManager] Not found pool with name: 'Arrow'"));
}

TEST_F(PoolTest, AnAddedPoolIsTheCallersOwnAndLastsWhileTheManagerKeepsIt) {
    auto shots = std::make_shared<PoolGeneric<Shot>>(PoolSettings("Shots", Arrow, 2, true));
    PoolManager::AddPool(shots);
    EXPECT_EQ(PoolManager::GetPoolByName("Shots"), shots.get());
    int filled = 0;
    shots->ForEach([&](Shot&) { ++filled; });
    EXPECT_EQ(filled, 2);

    const std::weak_ptr<Pool> watch = shots;
    shots.reset();
    auto* kept = dynamic_cast<PoolGeneric<Shot>*>(PoolManager::GetPoolByName("Shots"));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->GetPooledComponent());
    PoolManager::DestroyPool(*kept);
    EXPECT_TRUE(watch.expired());
}

TEST_F(PoolTest, ComponentPoolsKeepTheirOrderThroughLossesAndGrowth) {
    PoolGeneric<Shot> pool(PoolSettings(Arrow, 2, false));
    pool.GetPooledComponent()->Object().DestroyNow();
    const Ref<Shot> replacement = pool.GetPooledComponent();
    EXPECT_TRUE(Logged("Destroyed pool object located: Arrow"));
    const auto more = pool.GetPooledComponents(2, false);
    std::vector<Ref<Shot>> all;
    pool.ForEach([&](Shot& shot) { all.emplace_back(shot); });
    EXPECT_THAT(all, ElementsAre(replacement, more.at(0), more.at(1)));

    RuntimeGenericPool<Shot> plain(Arrow, 1, nullptr);
    Shot& first = plain.GetComponent();
    EXPECT_NE(&plain.GetComponent(), &first);
    first.Object().SetActive(false);
    EXPECT_EQ(&plain.GetComponent(), &first);
}

}  // namespace
