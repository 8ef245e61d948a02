#pragma once

#include <string>
#include <vector>

namespace Playtest {

/// One line for each thing that is wrong with the screen as it stands: a text that overflows or is cut off, a
/// missing sprite, or a control or a tile that cannot be hit although no popup lies over it.
/// Pages must have come to rest.
std::vector<std::string> FlawsOnScreen();

}  // namespace Playtest
