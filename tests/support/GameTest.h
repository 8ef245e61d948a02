#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "corvane/pages/UIController.h"
#include "engine/core/OrderedMap.h"
#include "game/data/EBuildType.h"
#include "game/data/GameData.h"
#include "game/data/RoleType.h"
#include "support/EngineTest.h"
#include "support/SmallTables.h"

/// The real game on `SmallTables` and a new save. A test first changes `Tables::Current()` and prepares the
/// save through `GameData`, and then opens a scene.
class GameTest : public EngineTest {
protected:
    explicit GameTest(EBuildType buildType = EBuildType::APK);

    // Before a scene is opened

    static void FinishGuidesExcept(std::initializer_list<GuideType> due = {});
    /// Unlocks the campaign up to that map, and chooses it for the next battle.
    static void ReachMap(int map);
    /// Gives the cards and adds them to the deck. The game fills up what is left of it with other heroes that
    /// are unlocked.
    static void GiveDeck(std::initializer_list<RoleType> heroes);
    /// Replaces a map's layout, also after a restart.
    void ReplaceMap(const std::string& model, std::string_view text);
    /// Moves the save into files in that folder, and keeps it there from now on, also after a restart.
    void KeepSaveIn(const std::filesystem::path& folder);

    /// Each returns once the scene has started and can be touched.
    void OpenMain();
    void OpenGame();
    /// Kills the program and starts it again, with the same tables, on what has been saved. No scene is open.
    void RestartGame();

    template <class Page>
    static Page& PageOf() {
        return *Corvane::UIController::GetPage<Page>();
    }
    template <class Page>
    static bool IsOpen() {
        return PageOf<Page>().IsPageDisplayed();
    }

    // The finger. An object is a part of the UI, or something in the world.

    /// Where the middle of an object is on the screen.
    static Engine::Vec2 ScreenPoint(const Engine::SceneObject& object);
    /// Whether a finger on its middle would touch it or a part of it.
    static bool IsReachable(const Engine::SceneObject& object);
    /// Waits for an object that is still appearing, and taps it. The test fails if it stays out of reach.
    void TapOn(const Engine::SceneObject& object);
    /// Moves a finger that is down, over several frames.
    void SlideTo(Engine::Vec2 point);
    void Drag(const Engine::SceneObject& from, const Engine::SceneObject& to);

private:
    void Install() const;
    void Open(std::string_view scene);

    EBuildType m_buildType;
    std::optional<std::filesystem::path> m_saveFolder;
    Engine::OrderedMap<std::string, std::string> m_maps;
};
