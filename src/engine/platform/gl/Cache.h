#pragma once

#include <memory>
#include <unordered_map>

namespace Engine::Gl {

/// The graphics card's `Copy` of each shared `Source`, kept for as long as the source lives.
template <class Source, class Copy>
class Cache {
public:
    /// Makes the copy from the source if there is none.
    Copy& Of(const Source& source) { return m_entries.try_emplace(&source, source).first->second.copy; }

    /// Must come before each frame's lookups, since a new source may have a dead one's address.
    void DropDead() {
        std::erase_if(m_entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        explicit Entry(const Source& original) : source(original.weak_from_this()), copy(original) {}

        std::weak_ptr<const Source> source;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> m_entries;
};

}  // namespace Engine::Gl
