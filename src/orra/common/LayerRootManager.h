#pragma once

#include "orra/common/SingletonMono.h"

/// The parents of what a battle makes as it runs, which keep it out of the authored scene.
class LayerRootManager : public Orra::Common::SingletonMono<LayerRootManager> {
public:
    Engine::ObjectRef TempLayer;              ///< Dying units, and the two roots below.
    Engine::ObjectRef RoleParentTrans;        ///< Living monsters.
    Engine::ObjectRef ObjectPoolParentTrans;  ///< Playing effects.

protected:
    void OnCreate() override;
};
