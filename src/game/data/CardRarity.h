#pragma once

/// The `rarity` of a `Hero` row. Each name is also the name of the card's background sprite.
enum class CardRarity { None, RewardCardWhite, RewardCardBule, RewardCardPurple, RewardCardYellow };
