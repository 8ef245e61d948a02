/*
 * Builds the settings of a pool of one template or of several, and shares out the weights by which
 * the second kind chooses. The constructors for a template alone and for a list both go through
 * the one that stores the fields.
 */
#include "corvane/pools/PoolSettings.h"

#include "corvane/pools/Pool.h"

using namespace Engine;

namespace Corvane {

PoolSettings::PoolSettings(std::string name, Template prefab, int size, bool autoSizeIncrement,
                           ObjectRef objectsContainer)
    : name(std::move(name)),
      singlePoolPrefab(std::move(prefab)),
      size(size),
      autoSizeIncrement(autoSizeIncrement),
      objectsContainer(objectsContainer) {}

// A null template is not asked for its name.
PoolSettings::PoolSettings(const Template& prefab, int size, bool autoSizeIncrement, ObjectRef objectsContainer)
    : PoolSettings(prefab ? prefab.Name() : "", prefab, size, autoSizeIncrement, objectsContainer) {}

PoolSettings::PoolSettings(std::string name, std::vector<MultiPoolPrefab> prefabs, int size, bool autoSizeIncrement,
                           ObjectRef objectsContainer)
    : PoolSettings(std::move(name), Template(), size, autoSizeIncrement, objectsContainer) {
    // The delegated constructor leaves the type at its default, `Single`.
    SetType(PoolType::Multi).SetMultiPrefabsList(std::move(prefabs));
}

PoolSettings::PoolSettings(const Pool& pool) : PoolSettings(pool.Settings()) {}

PoolSettings& PoolSettings::Reset() {
    return SetType(PoolType::Single).SetMultiPrefabsList({}).SetSize(DefaultSize).SetAutoSizeIncrement(true);
}

void PoolSettings::RecalculateWeights() {
    int remaining = 100;
    int unlocked = 0;
    for (const MultiPoolPrefab& entry : multiPoolPrefabsList) {
        if (entry.isWeightLocked) {
            remaining -= entry.weight;
        } else {
            ++unlocked;
        }
    }
    // With an empty list or every weight locked, the divisions below would be by zero.
    if (unlocked == 0) return;

    // Whole percents: if 50 is locked and three entries are not, each gets 50 / 3 = 16, and the 2
    // left over go to the first two: 17, 17, 16.
    int spare = remaining % unlocked;
    for (MultiPoolPrefab& entry : multiPoolPrefabsList) {
        if (!entry.isWeightLocked) entry.weight = remaining / unlocked + (spare-- > 0 ? 1 : 0);
    }
}

}  // namespace Corvane
