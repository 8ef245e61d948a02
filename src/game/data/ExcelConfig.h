/*
 * Binds a reference to each table when the component is created. Nothing is copied, so instances
 * read the same rows, and a reference cannot be pointed at another table later.
 */
#pragma once

#include "game/data/Tables.h"
#include "orra/common/SingletonMono.h"

/// A scene's way to the tables: `ExcelConfig::Instance().hero.Data`. Rows outlive every scene.
class ExcelConfig : public Orra::Common::SingletonMono<ExcelConfig> {
public:
    const Map& map = Tables::Current().map;
    const Area& area = Tables::Current().area;
    const Wave& wave = Tables::Current().wave;
    const Enemy& enemy = Tables::Current().enemy;
    const Level& level = Tables::Current().level;
    const Hero& hero = Tables::Current().hero;
    const Skill& skill = Tables::Current().skill;
    const Cost& cost = Tables::Current().cost;
    // The leading colons name the type, since the member has the same name.
    const ::Card& Card = Tables::Current().card;
    const ::Enhance& Enhance = Tables::Current().enhance;
    const RewardEnhance& rewardEnhance = Tables::Current().rewardEnhance;
    const RewardProgress& rewardProgress = Tables::Current().rewardProgress;
};
