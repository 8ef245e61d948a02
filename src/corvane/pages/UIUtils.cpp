#include "corvane/pages/UIUtils.h"

#include "engine/core/Screen.h"

namespace Corvane::UIUtils {

float GetDeviceDiagonalSizeInInches() {
    const auto& screen = Engine::Screen::Current();
    return Engine::Length(screen.Size() / screen.dpi);
}

}  // namespace Corvane::UIUtils
