/*
 * Switches the trap's object off by a delayed callback once `duration` has passed.
 */
#include "game/weapons/IceTrapBehavior.h"

#include "engine/core/SceneObject.h"
#include "orra/common/MonoExtensions.h"

void IceTrapBehavior::Init(float duration) {
    MonoExtensions::Delay(*this, duration, [this] { Object().SetActive(false); });
}
