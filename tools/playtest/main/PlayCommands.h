/*
 * Makes the battle and campaign commands, which the caller then owns.
 */
#pragma once

#include <memory>

#include "playtest/main/Command.h"

namespace Playtest {

std::unique_ptr<Command> BattleCommand();
std::unique_ptr<Command> CampaignCommand();

}  // namespace Playtest
