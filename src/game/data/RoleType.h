#pragma once

/// A kind of hero. The number is also its id in the `Hero` table and in the saved cards.
enum class RoleType { None, Archer, Explosive, RollBall, Throw, Ice, Fire, Critical, Chain };
