/*
 * Makes the random play and the tour, owned by the caller.
 */
#pragma once

#include <memory>

#include "playtest/main/Command.h"

namespace Playtest {

std::unique_ptr<Command> MonkeyCommand();
std::unique_ptr<Command> TourCommand();

}  // namespace Playtest
