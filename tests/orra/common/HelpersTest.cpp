/*
 * Exercises small helpers that depend on scene and clock: managers found or made on demand,
 * delayed calls, signs that turn with the camera, and list functions. Managers belong to a scene
 * and vanish with it, while the plain single instance outlives scene changes. Time moves just
 * through Step() and Run(), so the order of calls is exact.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "orra/common/IconManager.h"
#include "orra/common/LayerRootManager.h"
#include "orra/common/ListExtensions.h"
#include "orra/common/MonoExtensions.h"
#include "orra/common/SingleTemplate.h"
#include "orra/common/TagLayer.h"
#include "orra/common/WorldUILookAtCamera.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, AManagerIsMadeOnDemandOncePerScene) {
    const Ref<LayerRootManager> first = LayerRootManager::Instance();
    EXPECT_EQ(first->Object().Name(), "LayerRootManager");
    EXPECT_EQ(first->RoleParentTrans->Parent(), first->TempLayer);
    EXPECT_EQ(&LayerRootManager::Instance(), first.Get());

    LoadScene("Next");
    // IsInitialized() creates nothing, so it can show that the old manager went with its scene;
    // Instance() would make a new one at once.
    EXPECT_FALSE(LayerRootManager::IsInitialized());
    EXPECT_TRUE(LayerRootManager::Instance().ObjectPoolParentTrans);
}

TEST_F(HelpersTest, TheLastManagerCreatedCountsAndASearchThatFindsSeveralComplains) {
    const auto add = [] { return Ref<IconManager>(SceneObject::Create("Icons").Add<IconManager>()); };
    const std::array managers{add(), add(), add(), add()};
    managers[0]->Object().DestroyNow();
    // Destroying an older manager does not disturb the one remembered, which is the last created.
    EXPECT_EQ(&IconManager::Instance(), managers[3].Get());
    managers[3]->Object().DestroyNow();
    // The remembered one is gone, so a search follows. It meets the managers 1 and 2, takes the
    // first and logs the error.
    EXPECT_EQ(&IconManager::Instance(), managers[1].Get());
    EXPECT_THAT(TakeErrors(), ElementsAre("场景中存在的单例数量 >1 :IconManager"));
}

TEST_F(HelpersTest, AManagerOnAnInactiveObjectIsNeitherFoundNorCounted) {
    const Ref<IconManager> shown = SceneObject::Create("Shown").Add<IconManager>();
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);
    hidden.Add<IconManager>();
    // Becomes the remembered manager and is destroyed at once, which forces the next Instance() to
    // search.
    SceneObject::Create("Last").Add<IconManager>().Object().DestroyNow();
    EXPECT_EQ(&IconManager::Instance(), shown.Get());  // Without the error of a second manager.

    shown->Object().DestroyNow();
    // The hidden one still exists, but a new manager is made under its type name instead.
    EXPECT_EQ(IconManager::Instance().Object().Name(), "IconManager");
}

TEST_F(HelpersTest, APlainSingleInstanceLastsUntilItIsFreed) {
    struct Tally : Orra::Common::SingleTemplate<Tally> {
        using SingleTemplate::__free;
        int count = 0;
    };
    Tally::Instance().count = 3;
    LoadScene("Next");
    EXPECT_EQ(Tally::Instance().count, 3);
    // Without this the count would carry on, since no scene owns the instance.
    Tally::__free();
    EXPECT_EQ(Tally::Instance().count, 0);
}

TEST_F(HelpersTest, DelayedCallsKeepTheirOwnClocksAndEndWithTheirObject) {
    Component& owner = SceneObject::Create("Owner").Add<Component>();
    std::string calls;
    MonoExtensions::Delay(owner, 0, [&] { calls += "now "; });
    MonoExtensions::Delay(owner, 0.5F, [&] { calls += "scaled "; });
    MonoExtensions::Delay(owner, 2, [&] { calls += "never "; });
    MonoExtensions::DelayNoTimeScale(owner, 1, [&] { calls += "real "; });
    const auto isPaused = [] { return Time::Scale() == 0; };
    MonoExtensions::WaitUntil(owner, isPaused, [&] { calls += "paused "; });
    // Even a delay of 0 does not call back at once; it waits for the next step.
    EXPECT_EQ(calls, "");

    Step();
    Time::SetScale(0);
    MonoExtensions::WaitWhile(owner, isPaused, [&] { calls += "resumed "; });
    // Game time stands still for these 3 s, so the real-time call comes through while the 0.5 s
    // one has to wait.
    Run(3);
    Time::SetScale(1);
    Run(1);
    // The call due after 2 has seen about 1 s of game time. Deactivating the object drops it for
    // good, and activating it again does not bring it back.
    owner.Object().SetActive(false);
    owner.Object().SetActive(true);
    Run(3);
    EXPECT_EQ(calls, "now paused real resumed scaled ");
}

TEST_F(HelpersTest, WorldSignsFaceTheWayTheCameraLooksWhileTheyAreActive) {
    SceneObject& sign = SceneObject::Create("Sign");
    sign.SetPosition({40, 0, 0});
    const SceneObject& label = sign.AddChild("Label");
    sign.Add<WorldUILookAtCamera>();
    SceneObject& doomed = SceneObject::Create("Doomed");
    doomed.Add<WorldUILookAtCamera>();
    Step();  // Without a camera.
    EXPECT_EQ(label.Layer(), TagLayer::layer_UI_3D());
    // The component leaves the sign after setting the layers, yet the sign goes on turning below.
    EXPECT_FALSE(sign.Get<WorldUILookAtCamera>());

    SceneObject& camera = SceneObject::Create("Camera").Add<Camera>().Object();
    camera.SetForward({0, -3, 4});
    // Destroyed while it still waited for a camera, so the first turn has to cope with a sign that
    // is gone.
    doomed.DestroyNow();
    Step();
    // The camera's direction (0, -3, 4) has length 5, which gives (0, -0.6, 0.8).
    EXPECT_TRUE(Near(sign.Forward(), {0, -0.6F, 0.8F}));

    sign.SetActive(false);
    camera.SetForward(Axis::Right);
    Step();
    EXPECT_TRUE(Near(sign.Forward(), {0, -0.6F, 0.8F}));
    sign.SetActive(true);
    Step();
    EXPECT_TRUE(Near(sign.Forward(), Axis::Right));
}

TEST(ListExtensionsTest, FindsSortsAndParses) {
    struct Row {
        int id;
        std::string key;
    };
    const std::vector<Row> rows{{3, "b"}, {1, "a"}, {3, "c"}};
    // Of two rows with id 3 the first is returned, as a pointer into the list itself.
    EXPECT_EQ(ListExtensions::Get(rows, 3), rows.data());
    EXPECT_EQ(ListExtensions::Get(rows, 2), nullptr);
    EXPECT_EQ(ListExtensions::GetDic(rows, "c"), &rows[2]);

    struct Descending {
        static int Compare(int a, int b) { return b - a; }
    };
    std::vector<int> numbers = ListExtensions::StringToArray<int>("2, 7,-1");
    // Sorting works on a copy: the list still begins 2, 7, -1 afterwards.
    EXPECT_THAT(ListExtensions::CustomSort(numbers, Descending()), ElementsAre(7, 2, -1));
    // The callback lengthens the list while it is walked. The three numbers present at the start
    // are visited and the new ones are not, or it would not end.
    ListExtensions::ForEach(numbers, [&](int number) { numbers.push_back(number * 10); });
    EXPECT_THAT(numbers, ElementsAre(2, 7, -1, 20, 70, -10));
    EXPECT_THAT(ListExtensions::StringToArray<std::string>("a,,b"), ElementsAre("a", "", "b"));
    // An empty part is a valid string but not a number, so it throws here.
    EXPECT_THROW(ListExtensions::StringToArray<float>("1,,2"), std::invalid_argument);
}

}  // namespace
