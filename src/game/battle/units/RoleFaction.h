#pragma once

/// Heroes are `Player` and monsters `Enemy`; the crystal is neither.
enum class RoleFaction { None, Player, Enemy };
