#pragma once

#include <vector>

#include "orra/common/SingletonMono.h"

/// The only writer of the time scale. Pages, guides and a pressed tile each hold the game back for a
/// while, in any order and overlap: the slowest hold wins, and without one the game runs at the speed
/// that the player chose. Every scene starts at normal speed with nothing held.
class GameSpeed : public Orra::Common::SingletonMono<GameSpeed> {
public:
    static float Chosen();
    static void Choose(float speed);
    static bool IsPaused();

    /// Keeps the time scale at `scale` or below until `holder` releases it. Replaces its earlier hold.
    static void Hold(const Engine::Component& holder, float scale = 0);
    /// Does nothing if `holder` holds nothing.
    static void Release(const Engine::Component& holder);

private:
    struct Limit {
        Engine::Ref<const Engine::Component> holder;
        float scale = 0;
    };

    void OnDestroy() override;
    void Apply() const;

    float m_chosen = 1;
    std::vector<Limit> m_limits;
};
