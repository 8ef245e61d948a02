#pragma once

namespace ItemSystem {

/// The base for things that a player can own. The game has none.
class Item {};

}  // namespace ItemSystem
