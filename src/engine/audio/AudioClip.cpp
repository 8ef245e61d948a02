/*
 * An AudioClip is a handle to immutable data made once, and its copies share it; an empty clip has
 * no name and a length of 0.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Synth.h"

namespace Engine {

struct AudioClip::Data {
    std::string name;
    float length;
    SoundDefinition definition;
};

// Braces initialise from left to right, so the length is computed before the definition is moved
// away.
AudioClip::AudioClip(std::string_view name, SoundDefinition definition)
    : m_data(std::make_shared<const Data>(Data{std::string(name), Synth::Length(definition), std::move(definition)})) {}

std::string_view AudioClip::Name() const { return m_data ? m_data->name : std::string_view{}; }
float AudioClip::Length() const { return m_data ? m_data->length : 0; }
// Needs a clip that is not empty, as there is no fallback to refer to.
const SoundDefinition& AudioClip::Definition() const { return m_data->definition; }

}  // namespace Engine
