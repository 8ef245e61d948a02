#pragma once

/// The tutorial guides. Finished ones are saved by name, so a name must never change.
enum class GuideType { FirstBuy, SecondBuy, FirstUpgrade, GetNewHero, GetProgressReward, FirstEnhance, FifthHero };
