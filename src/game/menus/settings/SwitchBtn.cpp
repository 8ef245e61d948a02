/*
 * Shows a switch as two objects of which one is active; the active one is the only record of the
 * state. Both carry the listener, since either may be the one pressed.
 */
#include "game/menus/settings/SwitchBtn.h"

#include "orra/common/Tools.h"

using namespace Orra::Common;

void SwitchBtn::AddListener(const Corvane::SimpleCallback& action) const {
    Tools::AddButtonEvent(switchOn, action);
    Tools::AddButtonEvent(switchOff, action);
}

void SwitchBtn::RemoveListener(const Corvane::SimpleCallback& action) const {
    Tools::RemoveButtonEvent(switchOn, action);
    Tools::RemoveButtonEvent(switchOff, action);
}

void SwitchBtn::SetState(bool isOn) const {
    switchOn->SetActive(isOn);
    switchOff->SetActive(!isOn);
}

bool SwitchBtn::Flip() const {
    SetState(!switchOn->IsActive());
    return switchOn->IsActive();
}
