#pragma once

#include "engine/core/SceneObject.h"

/// The pages of the menu scene. Each function adds one to the scene's canvas.
namespace Content::Ui {

// What the shell covers of the pages between its bars.
inline constexpr float TopBarHeight = 140;
inline constexpr float TabBarHeight = 210;

void AddBackgroundPage(Engine::SceneObject& canvas);
void AddMapPage(Engine::SceneObject& canvas);
void AddCatalogPage(Engine::SceneObject& canvas);
void AddEnhancePage(Engine::SceneObject& canvas);
void AddShellPage(Engine::SceneObject& canvas);
void AddRewardPage(Engine::SceneObject& canvas);
void AddHeroUnlockPage(Engine::SceneObject& canvas);
void AddComicPage(Engine::SceneObject& canvas);

}  // namespace Content::Ui
