/*
 * Searches the assets in order and returns a handle to the first of the type.
 */
#include "game/weapons/buffs/BuffDataManager.h"

Engine::Ref<BuffData> BuffDataManager::GetBuffData(BuffType type) {
    for (BuffData& data : BuffDatas) {
        if (data.buffType == type) return {Id(), &data};
    }
    return {};
}
