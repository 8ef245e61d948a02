/*
 * Writes the settings that are present to an object, in a fixed order.
 */
#include "corvane/pools/PooledObjectSettings.h"

namespace Corvane {

void PooledObjectSettings::ApplyTo(Engine::SceneObject& object) const {
    // The parent goes first, because local values are relative to it.
    if (parrent) object.SetParent(*parrent);
    if (position) object.SetPosition(*position);
    if (localPosition) object.SetLocalPosition(*localPosition);
    if (eulerRotation) object.SetRotation(Engine::FromEuler(*eulerRotation));
    if (localEulerRotation) object.SetLocalRotation(Engine::FromEuler(*localEulerRotation));
    // Comes after the Euler angles, so a quaternion wins over them.
    if (rotation) object.SetRotation(*rotation);
    if (localRotation) object.SetLocalRotation(*localRotation);
    if (localScale) object.SetLocalScale(*localScale);
    object.SetActive(activate);
}

}  // namespace Corvane
