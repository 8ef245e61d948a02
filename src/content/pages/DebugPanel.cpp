/*
 * Hangs the `GameDebugger` component on a child object of the scene root.
 */
#include "content/pages/CommonPages.h"
#include "game/debug/GameDebugger.h"

void Content::AddDebugPanel(Engine::SceneObject& sceneRoot) { sceneRoot.AddChild("GameDebugger").Add<GameDebugger>(); }
