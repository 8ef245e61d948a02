#pragma once

#include "orra/common/Tools.h"

/// Makes the scaler on its object match the height on a wide screen, and the width otherwise.
class CanvasAdaptScreen : public Engine::Component {
public:
    void AdaptScreen() { Orra::Common::Tools::AdaptScreen(Object()); }

private:
    void OnCreate() override { AdaptScreen(); }
};
