/*
 * Checks the pages that stop the game's clock: the settings and the opening comic. Both set the
 * time scale to 0 while open and restore a running speed on closing, yet their own animations must
 * go on meanwhile. Run therefore still moves these pages along although the game stands still.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/battle/GameSpeed.h"
#include "game/menus/MenuTest.h"
#include "game/menus/View_ComicPage.h"
#include "game/menus/settings/View_SettingPage.h"

using namespace Engine;

namespace {

class PausingPagesTest : public MenuTest {
protected:
    // Waits for the opening animation, so that the buttons can be tapped when the page is
    // returned.
    View_SettingPage& OpenSettings() {
        TapOn(*Shell().m_btnSetting);
        Run(0.3F);
        return PageOf<View_SettingPage>();
    }
};

TEST_F(PausingPagesTest, SettingsPauseUntilTheyHaveClosedAndGiveBackTheSpeed) {
    OpenMenus();
    GameSpeed::Choose(2);
    // Pointers to members let both close buttons go through the same steps.
    for (const auto close : {&View_SettingPage::m_btnClose, &View_SettingPage::m_btnClose2}) {
        View_SettingPage& page = OpenSettings();
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(page.m_btnHome->IsActive());
        EXPECT_EQ(page.m_txtVersion->GetText(), "v" + Application::Current().version);

        TapOn(*(page.*close));
        // Further taps must not begin the closing anew.
        EXPECT_TRUE(RunUntil(
            [&] {
                if (page.IsOpened()) page.OnCloseButtonClicked();
                return !page.IsOpened();
            },
            1));
        // The speed chosen before, 2, must come back, not the default of 1.
        EXPECT_EQ(Time::Scale(), 2);
    }
}

TEST_F(PausingPagesTest, EachSwitchActsAtOnceAndIsRemembered) {
    const auto switches = [] {
        return std::tuple{GameData::IsMusicOn(), GameData::IsSfxOn(), GameData::IsVibrationOn()};
    };
    OpenMenus();
    View_SettingPage& page = OpenSettings();
    // The switchOn object is the one displayed while the setting is on, so tapping it turns the
    // setting off.
    TapOn(*page.m_btnMusic.switchOn);
    EXPECT_EQ(switches(), std::tuple(false, true, true));
    EXPECT_TRUE(Audio::IsMuted(AudioTrack::Music));
    EXPECT_FALSE(Audio::IsMuted(AudioTrack::Sfx));
    TapOn(*page.m_btnSound.switchOn);
    EXPECT_EQ(switches(), std::tuple(false, false, true));
    EXPECT_TRUE(Audio::IsMuted(AudioTrack::Sfx));
    TapOn(*page.m_btnVibration.switchOn);

    RestartGame();
    OpenMenus();
    EXPECT_TRUE(Audio::IsMuted(AudioTrack::Music));
    TapOn(*OpenSettings().m_btnMusic.switchOff);
    EXPECT_EQ(switches(), std::tuple(true, false, false));
    EXPECT_FALSE(Audio::IsMuted(AudioTrack::Music));
}

TEST_F(PausingPagesTest, TheComicPlaysWhilePausedAndClosesOnlyAfterItsEnd) {
    OpenMenus();
    EXPECT_FALSE(IsOpen<View_ComicPage>());
    Corvane::UIController::ShowPage<View_ComicPage>();
    const View_ComicPage& page = PageOf<View_ComicPage>();
    const SceneObject& lastPanel = *page.Object().Find("Sheet")->Children().back();
    const float seconds = page.m_ani->ClipLength("OpeningComicShow");

    Run(0.5F);
    EXPECT_NEAR(lastPanel.LocalScale().x, 0, 1e-3F);
    // This makes the clip's length less 0.3 seconds in all: the last panel has its full size but
    // the clip has not ended, so the tap below must do nothing.
    Run(seconds - 0.8F);
    EXPECT_NEAR(lastPanel.LocalScale().x, 1, 1e-3F);
    Tap(ScreenPoint(*MapPage().BtnStart()));
    EXPECT_TRUE(IsOpen<View_ComicPage>());
    EXPECT_EQ(Time::Scale(), 0);

    // Now 0.2 seconds past the end, a tap closes the page.
    Run(0.5F);
    Tap({270, 480});
    EXPECT_FALSE(IsOpen<View_ComicPage>());
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
