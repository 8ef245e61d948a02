#include "corvane/pages/UIUtils.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace Corvane::UIUtils {

bool IsWideScreen(float aspect) { return aspect > 9.0F / 16; }
bool IsWideScreen(const Engine::Camera& camera) { return IsWideScreen(camera.Aspect()); }

float GetDeviceDiagonalSizeInInches() {
    const auto& screen = Engine::Screen::Current();
    return Engine::Length(screen.Size() / screen.dpi);
}

}  // namespace Corvane::UIUtils
