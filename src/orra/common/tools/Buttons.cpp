/*
 * Adds and removes click handlers on UI objects, creating the `Button` on demand when adding. The
 * removing functions go through `ButtonOf`, which turns a missing object or a missing button into
 * null, so they have one case to test.
 */
#include "orra/common/Tools.h"

using namespace Engine;

namespace Orra::Common::Tools {
namespace {

Ref<Button> ButtonOf(ObjectRef object) { return object ? object->Get<Button>() : nullptr; }

}  // namespace

void AddButtonEvent(ObjectRef UIObject, const Callback<>& cbk, ButtonTransition transition) {
    if (!UIObject) return;
    Button& button = UIObject->GetOrAdd<Button>();
    // Removing first keeps an equal handler from being listed twice; it also moves a re-added one
    // to the end.
    button.onClick.Remove(cbk);
    button.onClick.Add(cbk);
    button.transition = transition;
}

void RemoveButtonEvent(ObjectRef UIObject, const Callback<>& cbk) {
    if (const auto button = ButtonOf(UIObject)) button->onClick.Remove(cbk);
}

void RemoveAllButtonEvent(ObjectRef UIObject) {
    if (const auto button = ButtonOf(UIObject)) button->onClick.Clear();
}

void RemoveButton(ObjectRef UIObject) {
    if (const auto button = ButtonOf(UIObject)) button->Destroy();
}

}  // namespace Orra::Common::Tools
