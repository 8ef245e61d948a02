/*
 * Sets the game up on small tables and plays the parts of the program's start, its restart and the
 * player's finger. The constructor installs the content, swaps the tables in and only then
 * initialises the game data; a restart goes through the same order, with the save put back first.
 * Touches go through screen points, so a tap meets whatever lies on top there. The build type, the
 * replaced maps and the save folder are members because a restart has to apply them again.
 */
#include "support/GameTest.h"

#include <algorithm>

#include "content/Content.h"
#include "content/maps/Maps.h"
#include "engine/core/Names.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/services/SaveStore.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "game/data/SceneNames.h"

using namespace Engine;

GameTest::GameTest(EBuildType buildType) : m_buildType(buildType) {
    Install();
    Tables tables = SmallTables::Make();
    // The small tables have no skills, so these are moved out of the current tables before the
    // next line overwrites them.
    tables.skill = std::move(Tables::Current().skill);
    Tables::Current() = std::move(tables);
    GameData::Init();
}

void GameTest::Install() const {
    Content::Install({.buildType = m_buildType});
    // Empty while the constructor runs. After a restart this puts the replaced layouts back.
    for (const auto& [model, text] : m_maps) Content::Maps::Add(model, text);
}

void GameTest::FinishGuidesExcept(std::initializer_list<GuideType> due) {
    for (const GuideType guide : EnumValues<GuideType>()) {
        if (std::ranges::find(due, guide) == due.end()) GameData::FinishGuide(guide);
    }
}

void GameTest::ReachMap(int map) {
    GameData::TrySaveLevel(map, 0);
    GameData::SetPlayLevel(map);
}

void GameTest::GiveDeck(std::initializer_list<RoleType> heroes) {
    for (const RoleType hero : heroes) {
        GameData::AddNewCard(static_cast<int>(hero), 1);
        GameData::AddBattleCard(static_cast<int>(hero));
    }
}

void GameTest::ReplaceMap(const std::string& model, std::string_view text) {
    m_maps[model] = text;
    Content::Maps::Add(model, text);
}

void GameTest::KeepSaveIn(const std::filesystem::path& folder) {
    m_saveFolder = folder;
    // Taken out before the store opens the folder and imported after it, so that what was saved so
    // far moves along.
    const SaveEntries save = SaveStore::Current().Stored();
    SaveStore::Current().Open(folder);
    SaveStore::Current().Import(save);
}

void GameTest::OpenMain() { Open(SceneNames::Main); }
void GameTest::OpenGame() { Open(SceneNames::Game); }

// A frame each to build the scene, to start it, and to start what that has added.
void GameTest::Open(std::string_view scene) {
    Scenes::Load(scene);
    Step(3);
}

void GameTest::RestartGame() {
    const SaveEntries save = SaveStore::Current().Stored();
    const Tables tables = Tables::Current();
    Restart();
    // With a folder the save is read from its files again, so a test sees what has really reached
    // them.
    if (m_saveFolder) {
        SaveStore::Current().Open(*m_saveFolder);
    } else {
        SaveStore::Current().Import(save);
    }
    Install();
    Tables::Current() = tables;
    GameData::Init();
}

Vec2 GameTest::ScreenPoint(const SceneObject& object) {
    const Ref<RectTransform> rectangle = object.Get<RectTransform>();
    // Anything without a rectangle is projected by the main camera, so a scene that has one must
    // be open.
    return rectangle ? rectangle->ScreenRect().Centre() : Vec2(Camera::Main()->WorldToScreen(object.Position()));
}

bool GameTest::IsReachable(const SceneObject& object) {
    const ObjectRef touched = Pointer::ObjectAt(ScreenPoint(object));
    return touched && touched->IsInside(object);
}

void GameTest::TapOn(const SceneObject& object) {
    // The object may go away while frames run, so a reference that can turn empty watches it, and
    // the name is copied for the message.
    const Ref<const SceneObject> control = object;
    const std::string name = object.Name();
    if (RunUntil([&] { return control && IsReachable(*control); }, 3)) {
        Tap(ScreenPoint(object));
    } else {
        const ObjectRef cover = control ? Pointer::ObjectAt(ScreenPoint(object)) : nullptr;
        ADD_FAILURE() << name << " cannot be tapped; the finger finds " << (cover ? cover->Name() : "nothing");
    }
}

void GameTest::SlideTo(Vec2 point) {
    constexpr int Frames = 8;
    const Vec2 start = Input::PointerPosition();
    // Counts from 1 to 8, so the last move lands on the point: a slide from 0 to 80 passes 10, 20
    // and so on.
    for (int i = 1; i <= Frames; ++i) MoveTo(start + (point - start) * (static_cast<float>(i) / Frames));
}

void GameTest::Drag(const SceneObject& from, const SceneObject& to) {
    // Measured before the press, so that nothing the press moves can shift the end of the drag.
    const Vec2 end = ScreenPoint(to);
    Press(ScreenPoint(from));
    SlideTo(end);
    Release(end);
}
