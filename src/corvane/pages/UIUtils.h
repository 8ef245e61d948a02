#pragma once

namespace Engine {
class Camera;
}

namespace Corvane::UIUtils {

/// Wider than an upright 9:16 phone.
bool IsWideScreen(float aspect);
bool IsWideScreen(const Engine::Camera& camera);
float GetDeviceDiagonalSizeInInches();

}  // namespace Corvane::UIUtils
