#pragma once

namespace Corvane::UIUtils {

float GetDeviceDiagonalSizeInInches();

}  // namespace Corvane::UIUtils
