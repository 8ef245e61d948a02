/*
 * Defines the battle scene. The world is built before the pages, because AddBattlefield returns
 * the level manager whose m_uiController then takes the controller from AddBattlePages; the icon
 * sets and the debug panel follow.
 */
#include "content/pages/BattlePages.h"
#include "content/pages/CommonPages.h"
#include "content/scenes/Battlefield.h"
#include "content/scenes/SceneList.h"
#include "corvane/pages/UIController.h"
#include "game/battle/LevelManager.h"
#include "game/data/SceneNames.h"

using namespace Engine;

namespace Content {

namespace {

void BuildGame(SceneObject& root) {
    LevelManager& level = AddBattlefield(root);
    level.m_uiController = AddBattlePages(root);
    AddIconSets(root);
    AddDebugPanel(root);
}

}  // namespace

SceneDefinition GameScene() { return {.name = SceneNames::Game, .build = BuildGame}; }

}  // namespace Content
