#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class RoleEntity;

namespace Playtest {

/// A wave, from the start of its countdown to the start of the next one's.
struct WaveRecord {
    float seconds = 0;  ///< Of game time.
    int largestCrowd = 0;
    float furthest = 0;  ///< How far the foremost monster came, from 0 at the spawn point to 1 at the crystal.
    // At its end.
    int crystalLife = 0;
    int heroLevels = 0;
    int skills = 0;
};

struct BattleRecord {
    int map = 0;
    std::vector<int> deck;
    bool isWon = false;
    int kills = 0;
    int fullLife = 0;               ///< The crystal's.
    std::vector<WaveRecord> waves;  ///< The last is the one in which the battle ended.
    /// Of when and where every monster fell, and of each wave's end: two battles that differ at all differ here.
    std::uint32_t stateHash = 0;

    float Seconds() const;
    /// The largest share of the crystal's full life that one wave took, from 0 to 1.
    float LargestWaveLoss() const;
};

/// Watches a battle, and changes nothing in it.
class BattleRecorder final : public Engine::Component {
public:
    /// Up to the present frame.
    BattleRecord Record() const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnMonsterGone(RoleEntity& monster);
    static void TakeStock(WaveRecord& wave);

    BattleRecord m_record;
    std::string m_history;
};

}  // namespace Playtest
