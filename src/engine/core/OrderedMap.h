#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that keeps its entries in order of insertion. Look-ups are linear, and inserting or
/// erasing invalidates references to entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// The value under `key`, or null.
    template <class Like>
    Value* Find(const Like& key) {
        return FindIn(m_entries, key);
    }
    template <class Like>
    const Value* Find(const Like& key) const {
        return FindIn(m_entries, key);
    }

    template <class Like>
    bool Contains(const Like& key) const {
        return Find(key) != nullptr;
    }

    /// The value under `key`, or a default-constructed one; nothing is added.
    template <class Like>
    Value ValueOrDefault(const Like& key) const {
        const Value* value = Find(key);
        return value ? *value : Value{};
    }

    /// The value under a key that must be there.
    template <class Like>
    const Value& At(const Like& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }

    /// The value under `key`, which is appended if it is new.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return m_entries.emplace_back(key, Value{}).second;
    }

    /// Adds the entry unless the key is taken, and says whether it did.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) return false;
        m_entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    template <class Like>
    bool Erase(const Like& key) {
        return std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void Clear() { m_entries.clear(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(m_entries.size());
        for (const Entry& entry : m_entries) keys.push_back(entry.first);
        return keys;
    }

    int Count() const { return static_cast<int>(m_entries.size()); }
    bool Empty() const { return m_entries.empty(); }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    template <class Entries, class Like>
    static auto* FindIn(Entries& entries, const Like& key) {
        const auto found =
            std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.first == key; });
        return found == entries.end() ? nullptr : &found->second;
    }

    std::vector<Entry> m_entries;
};

}  // namespace Engine
