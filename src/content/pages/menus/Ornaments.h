#pragma once

// Small moving decorations that the menu pages share.

#include "content/ui/Pages.h"
#include "engine/animation/ParticleDefinition.h"

namespace Content::Ui {

/// A green arrow that says that something can be upgraded. It starts switched off.
SceneObject& UpgradeMark(SceneObject& parent, Frame frame);
/// The endless hop of such a mark.
Engine::Track Hop(SceneObject& target, float height = 14);
/// Hides and blocks the menus, behind a page that celebrates something.
Engine::Image& Curtain(SceneObject& parent);
/// A breathing line of text near the bottom of the screen.
SceneObject& ContinuePrompt(SceneObject& parent);
/// Particles, measured in UI units, that play whenever their object is switched on.
SceneObject& Sparkle(SceneObject& parent, std::string name, Frame frame, Engine::ParticleDefinition particles);
/// Stars that fly out about that far, once.
Engine::ParticleDefinition StarBurst(int count, float reach);

}  // namespace Content::Ui
