#pragma once

#include "engine/core/SceneObject.h"

// What the battle and the menus both carry.
namespace Content {

void AddSettingsPage(Engine::SceneObject& canvas);
/// It has to come after the pages that its guides point at.
void AddTutorialPage(Engine::SceneObject& canvas);

/// The `IconManager`, with its six sets.
void AddIconSets(Engine::SceneObject& sceneRoot);
/// The cheat panel, which shows in test builds only.
void AddDebugPanel(Engine::SceneObject& sceneRoot);

}  // namespace Content
