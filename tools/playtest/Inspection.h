#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace Playtest {

/// One line for each thing that is wrong with the screen as it stands: a text that overflows, is cut off, or
/// has a picture over a part of it or close upon it, a missing sprite, or a control or a tile that cannot be
/// hit although no popup lies over it.
/// Pages must have come to rest.
std::vector<std::string> FlawsOnScreen();

/// One line for each thing that the guides' highlight shows badly: a part of `highlighted` (a control and the
/// words that go with it) that its window does not hold whole, a text that the window's edge cuts through, or
/// a text in the window that the pointing finger lies over. The finger moves, so look at more than one moment.
std::vector<std::string> FlawsOfHighlight(const std::vector<Engine::ObjectRef>& highlighted);

/// One line for each edge of the screen that cuts a hand of the guides, wherever the guides show one.
std::vector<std::string> FlawsOfGuideHands();

/// One line for each side on which the window of the guides' highlight lights more than a little of the screen
/// beyond `highlighted` (a control and the words that go with it), which it should sit on.
std::vector<std::string> FlawsOfSpotlight(const std::vector<Engine::ObjectRef>& highlighted);

}  // namespace Playtest
