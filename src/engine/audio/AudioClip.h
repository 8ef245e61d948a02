#pragma once

#include <memory>
#include <string_view>

namespace Engine {

struct SoundDefinition;

/// A sound, held as its description and synthesised when a device first needs it.
/// It is a cheap value that outlives scenes; a default one is none, and playing that does nothing.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string_view name, SoundDefinition definition);

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// Empty for none.
    std::string_view Name() const;
    /// In seconds; 0 for none.
    float Length() const;
    /// Not for none.
    const SoundDefinition& Definition() const;

private:
    struct Data;

    std::shared_ptr<const Data> m_data;
};

}  // namespace Engine
