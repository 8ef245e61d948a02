#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"

/// The looks and sounds of the clouds of icons that stand for a reward, by name.
namespace Corvane::FloatingCloud {

struct Case {
    std::string name;
    Engine::Template prefab;  ///< One piece of the cloud.
    Engine::AudioClip appearAudioClip;
    Engine::AudioClip collectAudioClip;
};

/// A piece that is only a picture; `size` is in UI units.
Engine::Template IconPrefab(Engine::Sprite icon, Engine::Vec2 size);

/// Of two with one name, the first counts.
void RegisterCase(Case cloudCase);
/// Null if there is none. It holds until the next is registered.
const Case* FindCase(std::string_view name);

}  // namespace Corvane::FloatingCloud
