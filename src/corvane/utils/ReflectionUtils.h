#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Names.h"
#include "engine/core/Scenes.h"

/// Reads and writes fields by name. A class takes part by listing them; a static one is listed by the
/// function that returns a reference to it:
///
///     static FieldTable<Door> Fields() {
///         return {Field<Door>::Of<&Door::width>(FLAGS_INSTANCE_PRIVATE),
///                 Field<Door>::Of<&Door::Opened>(FLAGS_STATIC_PUBLIC)};
///     }
///
/// A name that is not listed under the given flags is an error. A value of another type throws.
namespace Corvane::ReflectionUtils {

using BindingFlags = unsigned;

namespace Binding {
inline constexpr BindingFlags Instance = 1;
inline constexpr BindingFlags Static = 2;
inline constexpr BindingFlags Public = 4;
inline constexpr BindingFlags NonPublic = 8;
}  // namespace Binding

inline constexpr BindingFlags FLAGS_INSTANCE_PRIVATE = Binding::Instance | Binding::NonPublic;
inline constexpr BindingFlags FLAGS_INSTANCE_PUBLIC = Binding::Instance | Binding::Public;
inline constexpr BindingFlags FLAGS_STATIC_PRIVATE = Binding::Static | Binding::NonPublic;
inline constexpr BindingFlags FLAGS_STATIC_PUBLIC = Binding::Static | Binding::Public;

template <class T>
struct Field {
    std::string_view name;
    BindingFlags flags = 0;
    // A static field takes no notice of the instance.
    std::any (*get)(T* instance) = nullptr;
    void (*set)(T* instance, const std::any& value) = nullptr;
    std::vector<std::any> attributes;

    template <auto Member>
    static Field Of(BindingFlags flags) {
        using Value = std::remove_reference_t<decltype(Reach<Member>(nullptr))>;
        return {Engine::Unqualified(Engine::Spelling<Member>()), flags,
                [](T* instance) { return std::any(Reach<Member>(instance)); },
                [](T* instance, const std::any& value) { Reach<Member>(instance) = std::any_cast<Value>(value); }};
    }

    Field With(std::any attribute) && {
        attributes.push_back(std::move(attribute));
        return std::move(*this);
    }

private:
    template <auto Member>
    static auto& Reach([[maybe_unused]] T* instance) {
        if constexpr (std::is_member_object_pointer_v<decltype(Member)>) {
            return instance->*Member;
        } else {
            return Member();
        }
    }
};

template <class T>
using FieldTable = std::vector<Field<T>>;

/// Null, with an error, if there is none.
template <class T>
const Field<T>* RequireField(std::string_view name, BindingFlags flags) {
    static const FieldTable<T> fields = T::Fields();
    for (const Field<T>& field : fields) {
        if (field.name == name && (field.flags & flags) == field.flags) return &field;
    }
    Engine::Log::Error("[Reflection]: {} has no such field as {}!", Engine::TypeName(typeid(T)), name);
    return nullptr;
}

template <class T>
std::any GetStaticComponent(std::string_view name, BindingFlags flags = FLAGS_STATIC_PRIVATE) {
    const Field<T>* field = RequireField<T>(name, flags & ~Binding::Instance);
    return field ? field->get(nullptr) : std::any();
}

template <class T>
void InjectStaticComponent(std::string_view name, const std::any& value, BindingFlags flags = FLAGS_STATIC_PRIVATE) {
    if (const Field<T>* field = RequireField<T>(name, flags & ~Binding::Instance)) field->set(nullptr, value);
}

/// Empty without an instance.
template <class T>
std::any GetInstanceComponent(T* instance, std::string_view name, BindingFlags flags = FLAGS_INSTANCE_PRIVATE) {
    const Field<T>* field = instance ? RequireField<T>(name, flags) : nullptr;
    return field ? field->get(instance) : std::any();
}

template <class T>
void InjectInstanceComponent(T* instance, std::string_view name, const std::any& value, BindingFlags flags) {
    if (const Field<T>* field = instance ? RequireField<T>(name, flags) : nullptr) field->set(instance, value);
}

/// Into the scene's first `T`, if it has one.
template <class T>
void InjectInstanceComponent(std::string_view name, const std::any& value, BindingFlags flags) {
    InjectInstanceComponent(Engine::Scenes::FindFirst<T>().Get(), name, value, flags);
}

}  // namespace Corvane::ReflectionUtils
