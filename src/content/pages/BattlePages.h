#pragma once

#include "engine/core/SceneObject.h"

namespace Corvane {
class UIController;
}

namespace Content {

/// The battle's canvas, with all its pages.
Corvane::UIController& AddBattlePages(Engine::SceneObject& sceneRoot);

/// Takes the top 230 units of the screen and the bottom 330.
void AddBattleScreen(Engine::SceneObject& canvas);
void AddAdvancementPage(Engine::SceneObject& canvas);
void AddSkillCardPage(Engine::SceneObject& canvas);
void AddVictoryPage(Engine::SceneObject& canvas);
void AddDefeatPage(Engine::SceneObject& canvas);

}  // namespace Content
