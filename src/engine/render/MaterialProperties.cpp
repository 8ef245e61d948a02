/*
 * Holds values in a short unsorted list that is searched by id, with at most one entry for each
 * id.
 */
#include "engine/render/MaterialProperties.h"

namespace Engine {

// Erasing by id alone lets a new value replace one of the other type: after a colour, `FindFloat`
// gives nothing for that id.
void MaterialProperties::Set(int id, Value value) {
    std::erase_if(m_values, [id](const auto& entry) { return entry.first == id; });
    m_values.emplace_back(id, value);
}

template <class T>
std::optional<T> MaterialProperties::Find(int id) const {
    for (const auto& [key, value] : m_values) {
        if (key == id && std::holds_alternative<T>(value)) return std::get<T>(value);
    }
    return std::nullopt;
}

void MaterialProperties::SetColour(int id, Colour colour) { Set(id, colour); }
void MaterialProperties::SetFloat(int id, float value) { Set(id, value); }
std::optional<Colour> MaterialProperties::FindColour(int id) const { return Find<Colour>(id); }
std::optional<float> MaterialProperties::FindFloat(int id) const { return Find<float>(id); }

}  // namespace Engine
