#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Strings.h"

namespace Engine {

/// Named values for one renderer alone. Of these the renderer itself reads "_Color", which multiplies the tint.
class MaterialProperties {
public:
    static constexpr int IdOf(std::string_view name) { return NameHash(name); }

    void SetColour(int id, Colour colour);
    void SetFloat(int id, float value);
    std::optional<Colour> FindColour(int id) const;
    std::optional<float> FindFloat(int id) const;
    bool IsEmpty() const { return m_values.empty(); }

private:
    using Value = std::variant<float, Colour>;

    void Set(int id, Value value);
    template <class T>
    std::optional<T> Find(int id) const;

    std::vector<std::pair<int, Value>> m_values;
};

}  // namespace Engine
