/*
 * Hands out the one `Tables` object that `PerRun` supplies.
 */
#include "game/data/Tables.h"

#include "engine/core/PerRun.h"

Tables& Tables::Current() { return Engine::PerRun<Tables>(); }
