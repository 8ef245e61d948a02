#include "ServicesTest.h"
#include "corvane/pages/Overlay.h"
#include "corvane/pages/OverlayPanels.h"
#include "corvane/pages/UIController.h"
#include "corvane/pages/UIScaleAnimation.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

using namespace Corvane;
using namespace Engine;
using testing::ElementsAre;

namespace {

/// A page that fills the screen.
struct Sheet : UIPage {
    void Initialise() override { Object().Add<Image>().Rectangle().Stretch(); }
    void PlayShowAnimation() override { displayedAtShow.push_back(IsPageDisplayed()); }
    void PlayHideAnimation() override {
        if (closesAtOnce) UIController::OnPageClosed(*this);
    }

    bool closesAtOnce = true;
    std::vector<bool> displayedAtShow;
};
struct Shop : Sheet {};
struct Help : Sheet {};
struct Nested : Sheet {};

class PagesTest : public ServicesTest {
protected:
    static SceneObject& BuildPages(const Template::Builder& addMore = [](SceneObject&) {}) {
        SceneObject::Create("Camera").Add<Camera>();
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<Canvas>();
        canvas.Add<CanvasScaler>();
        canvas.AddChild("Shop").Add<Shop>();
        canvas.AddChild("Help").Add<Help>().Object().AddChild("Nested").Add<Nested>();
        addMore(canvas);
        UIController& controller = canvas.Add<UIController>();
        controller.Initialise();
        controller.InitialisePages();
        return canvas;
    }

    std::string UnderFinger() {
        Step();
        const ObjectRef hit = Pointer::ObjectAt({270, 480});
        return hit ? hit->Name() : "";
    }
};

TEST_F(PagesTest, APageTakesThePointerOnlyFromItsShowingToTheStartOfItsClosing) {
    BuildPages();
    const Ref<Shop> shop = UIController::GetPage<Shop>();
    EXPECT_EQ(UnderFinger(), "");
    UIController::ShowPage<Shop>();
    UIController::ShowPage<Shop>();
    EXPECT_THAT(shop->displayedAtShow, ElementsAre(false));
    EXPECT_EQ(UnderFinger(), "Shop");

    shop->closesAtOnce = false;
    UIController::HidePage<Shop>();
    EXPECT_TRUE(shop->Object().Get<Image>()->IsShown());
    EXPECT_EQ(UnderFinger(), "");
    UIController::OnPageClosed(*shop);
    EXPECT_FALSE(shop->Object().Get<Image>()->IsShown());
    UIController::ShowPage<Shop>();
    EXPECT_EQ(UnderFinger(), "Shop");
}

TEST_F(PagesTest, ACloseCallbackRunsOnceAndMayCloseAnotherPage) {
    BuildPages();
    std::string calls;
    UIController::HidePage<Shop>([&] { calls += "hidden "; });
    UIController::OnPageClosedEvent().Add([&](UIPage&, const std::type_info& type) { calls += TypeName(type) + ' '; });
    UIController::ShowPage<Shop>();
    UIController::ShowPage<Help>();
    const Ref<Help> help = UIController::GetPage<Help>();
    help->closesAtOnce = false;
    UIController::HidePage<Shop>([&] {
        calls += "first ";
        UIController::HidePage<Help>([&] { calls += "second "; });
    });
    UIController::OnPageClosed(*help);
    UIController::OnPageClosed(*help);
    EXPECT_EQ(calls, "hidden Shop first Help second Help ");
}

TEST_F(PagesTest, APageThatIsNestedOrOfAnEarlierSceneIsAnErrorAndNothingHappens) {
    BuildPages();
    EXPECT_FALSE(UIController::HasPage<Nested>());
    UIController::ShowPage<Nested>();
    UIController::HidePage<Nested>([] { FAIL(); });
    LoadNextScene();
    EXPECT_FALSE(UIController::GetPage<Shop>());
    EXPECT_EQ(TakeErrors().size(), 3);

    BuildPages();
    UIController::ShowPage<Shop>();
    EXPECT_EQ(UnderFinger(), "Shop");
}

TEST_F(PagesTest, OnlyAScreenWiderThanNineToSixteenMatchesHeight) {
    BuildPages();
    EXPECT_FALSE(UIController::IsTablet());
    EXPECT_EQ(UIController::CanvasScaler()->Match(), 0);
    LoadNextScene();
    ++Screen::Current().width;
    BuildPages();
    EXPECT_TRUE(UIController::IsTablet());
    EXPECT_EQ(UIController::CanvasScaler()->Match(), 1);
}

TEST_F(PagesTest, TheMakeshiftOverlayFadesOverThePagesWhileTheGameIsPaused) {
    const Ref<Image> black = BuildPages().Find("[TEMP OVERLAY]/Overlay Image")->Get<Image>();
    UIController::ShowPage<Help>();
    Time::SetScale(0);
    Overlay::Show(1, [] { FAIL() << "A replaced fade must not report"; });
    Step(8);
    EXPECT_EQ(black->colour, Colours::Black.WithAlpha(0.5F));
    EXPECT_EQ(UnderFinger(), "Overlay Image");

    bool hidden = false;
    Overlay::Hide(1, [&] { hidden = !black->IsShown(); });
    Run(1);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(UnderFinger(), "Help");
}

TEST_F(PagesTest, AnAuthoredOverlayIsPreferred) {
    const SceneObject& canvas = BuildPages([](SceneObject& parent) {
        SceneObject& curtain = parent.AddChild("Curtain");
        curtain.Add<Canvas>();
        curtain.Add<FadeOverlayPanel>().showEasingType = Ease::Type::QuadIn;
    });
    EXPECT_FALSE(canvas.Find("[TEMP OVERLAY]"));
    Overlay::Show(1);
    Step(8);
    EXPECT_EQ(canvas.Find("Curtain")->Get<CanvasGroup>()->alpha, 0.25F);
}

TEST_F(PagesTest, AScaleAnimationSwellsLateOnTheWayInAndEarlyOnTheWayOut) {
    frameSeconds = 0.04F;
    SceneObject& badge = SceneObject::Create("Badge");
    UIScaleAnimation animation(badge.Add<RectTransform>());
    animation.Show(1.5F, 1);
    EXPECT_TRUE(Near(badge.LocalScale(), {}));
    Run(0.64F);
    EXPECT_TRUE(Near(badge.LocalScale(), Vec3(1.5F)));
    animation.Hide(2, 1);
    Run(0.36F);
    EXPECT_TRUE(Near(badge.LocalScale(), Vec3(2)));
    Run(1);
    EXPECT_TRUE(Near(badge.LocalScale(), {}));
}

}  // namespace
