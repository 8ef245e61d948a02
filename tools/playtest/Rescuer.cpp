/*
 * Judges whether the player can get on with the game, and if not, tries to get out by tapping.
 * `Obstacle` looks at the scene and the controls without touching them, and returns the first
 * hindrance found. `Rescue` alternates between following a guide and tapping a random control in
 * reach until no obstacle is left or the tries run out.
 */
#include "playtest/Rescuer.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/LevelManager.h"
#include "game/battle/pages/UI_GameRoleCard.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/waves/AreaManager.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "game/menus/View_MapPage.h"
#include "game/menus/View_ShellPage.h"
#include "game/menus/settings/View_SettingPage.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {
namespace {

// Each try runs the game for at least the 0.4 s of one `Act`, so 300 of them make about 120 s.
constexpr int MostTries = 300;

bool IsAnyHeroLifted() {
    // Two signs of a drag: a tile is still the current one, or a tile's `playersRoot` has not come
    // back to its resting place at zero.
    return LevelManager::CurrentBuildingEntity() ||
           std::ranges::any_of(BuildingManager::Instance().BuildingEntities,
                               [](const auto& tile) { return tile->playersRoot->LocalPosition() != Vec3{}; });
}

std::optional<std::string> ObstacleInBattle() {
    const auto page = Shown<View_GamePage>();
    // Comes first because the later checks use the page.
    if (!page || !LevelManager::Instance().IsGameActive()) return "no battle is going on";
    if (AreaManager::Instance().EnemySpawnPoint()->CurrentWave == 0) return "the waves have not begun";
    // The label is what the player has chosen, whatever the game remembers.
    if (page->m_txtTimeSpeed->GetText() != Fmt("x{}", Time::Scale())) {
        return Fmt("the battle runs at {} but shows {}", Time::Scale(), page->m_txtTimeSpeed->GetText());
    }
    if (page->RoleCard().Object().IsActive() || IsAnyHeroLifted()) return "a tile is still held";
    if (!Finger::Reach(page->m_btnStop)) return "the pause button is out of reach";
    // A page or overlay left lying over the board shows up here, even if the battle itself runs
    // on.
    if (!std::ranges::all_of(Tiles(), [](const ObjectRef& tile) { return Finger::Reach(tile).has_value(); })) {
        return "a tile is out of reach";
    }
    return std::nullopt;
}

std::optional<std::string> ObstacleInMenus() {
    if (Time::Scale() != 1) return Fmt("the menus run at {}", Time::Scale());
    const auto shell = Shown<View_ShellPage>();
    if (!shell || !Finger::Reach(shell->m_btnSetting)) return "the top bar is out of reach";
    const auto mapPage = Shown<View_MapPage>();
    // On the map page the start button must be in reach; on another page, the tab that leads to
    // the map.
    if (!Finger::Reach(mapPage ? mapPage->BtnStart() : shell->Btns().at(View_ShellPage::MapTab))) {
        return "the way to a battle is blocked";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Rescuer::Obstacle() {
    if (IsGuideRunning()) return "a guide is running";
    if (IsInBattle()) return ObstacleInBattle();
    return IsInMenus() ? ObstacleInMenus() : "the game is loading";
}

std::optional<std::string> Rescuer::Rescue() {
    for (int tries = 0; tries < MostTries && Obstacle(); ++tries) {
        Act();
        // Asked again because `Act` may have cleared the obstacle, and a random tap could then
        // bring up a new one.
        if (Obstacle()) TapSomething();
    }
    return Obstacle();
}

// The battle screen's own controls are left alone. They open pages, and the end of a page might hide the fault.
void Rescuer::TapSomething() {
    const auto settings = Shown<View_SettingPage>();
    const auto battleScreen = Shown<View_GamePage>();
    std::vector<ObjectRef> controls = ShownControls();
    // Controls that are covered are dropped too. If none is left nothing is tapped, and the next
    // `Act` still lets time pass.
    std::erase_if(controls, [&](const ObjectRef& control) {
        return (settings && control == settings->m_btnHome) ||
               (battleScreen && control->IsInside(battleScreen->Object())) || !Finger::Reach(control);
    });
    if (!controls.empty()) m_finger.Tap(controls[m_random.Range(0, static_cast<int>(controls.size()))]);
}

}  // namespace Playtest
