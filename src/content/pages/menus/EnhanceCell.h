#pragma once

#include "engine/core/Template.h"

/// The items of the enhancement ladder, which climbs a tower. They are as wide as their list.
namespace Content::Ui {

extern const Engine::Template LadderRung;
/// The crystal at the ladder's head.
extern const Engine::Template LadderTop;

/// The islet that the ladder stands on, in the lowest `height` of the list's content.
void AddLadderFoot(Engine::SceneObject& content, float height);

}  // namespace Content::Ui
