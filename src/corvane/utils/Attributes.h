#pragma once

#include <string_view>
#include <typeindex>

// Notes for tools that show a class's members. `ReflectionUtils::Field::With` puts one on a field.
namespace Corvane {

class BaseAttribute {
public:
    std::type_index TargetAttributeType() const { return targetAttributeType; }

protected:
    explicit BaseAttribute(std::type_index type) : targetAttributeType(type) {}

private:
    std::type_index targetAttributeType;
};

class NativePropertyDrawerAttribute : public BaseAttribute {
public:
    explicit NativePropertyDrawerAttribute(std::type_index type) : BaseAttribute(type) {}
};

enum class ButtonVisability { ShowIf, HideIf };

/// Shows or hides a button by the answer of the named method.
struct ButtonVisabilityAttribute {
    std::string_view methodName;
    ButtonVisability buttonVisability = ButtonVisability::ShowIf;
};

/// Fields of one group are shown in one box.
struct BoxGroupAttribute {
    std::string_view name;
};

}  // namespace Corvane
