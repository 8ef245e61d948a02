/*
 * Turns the compiler's encoded type names into readable ones.
 */
#include "engine/core/Names.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string QualifiedTypeName(const std::type_info& type) {
    // The buffer comes from malloc, so `free` must release it.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = QualifiedTypeName(type);
    // Searches back from the first '<', so `A::B<C::D>` gives `B<C::D>`.
    const auto colons = name.rfind("::", name.find('<'));
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace Engine
