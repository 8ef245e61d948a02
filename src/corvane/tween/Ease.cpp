/*
 * Finds easing functions: the built-in ones by their place in a constant table, the custom ones by
 * the hash of their name. `Initialise` fills one shared `CustomFunctions`, which the lookups by
 * name and by hash read. Until it has run, those lookups log an error and give the default
 * function.
 */
#include "corvane/tween/Ease.h"

#include <array>

#include "corvane/tween/EasingFunctions.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/PerRun.h"

using namespace Engine;

namespace Corvane::Ease {
namespace {

// One constant object for each class. It has static storage, so the constexpr table can hold its
// address.
template <class Function>
const Function Instance{};

template <class... Functions>
constexpr std::array<const IEasingFunction*, sizeof...(Functions)> Table{&Instance<Functions>...};

/// In the order of `Type`.
constexpr auto easingFunctions =
    Table<LinearEasingFunction, QuadInEasingFunction, QuadOutEasingFunction, QuadOutInEasingFunction,
          CubicInEasingFunction, CubicOutEasingFunction, CubicInOutEasingFunction, QuartInEasingFunction,
          QuartOutEasingFunction, QuartInOutEasingFunction, QuintInEasingFunction, QuintOutEasingFunction,
          QuintInOutEasingFunction, SineInEasingFunction, SineOutEasingFunction, SineInOutEasingFunction,
          CircInEasingFunction, CircOutEasingFunction, CircInOutEasingFunction, ExpoInEasingFunction,
          ExpoOutEasingFunction, ExpoInOutEasingFunction, ElasticInEasingFunction, ElasticOutEasingFunction,
          ElastinInOutEasingFunction, BackInEasingFunction, BackOutEasingFunction, BackInOutEasingFunction,
          BounceInEasingFunction, BounceOutEasingFunction, BounceInOutEasingFunction>;
// Catches a missing or surplus entry, but not two that have changed places.
static_assert(easingFunctions.size() == static_cast<std::size_t>(Type::BounceInOut) + 1);

struct CustomFunctions {
    CustomEasingFunction defaultEasingFunction{"default", {{0, 0}, {1, 1}}};
    std::vector<CustomEasingFunction> customEasingFunctions;
    OrderedMap<int, std::size_t> customEasingFunctionsLink;  ///< By the hash of the name.

    // Null when the hash is not listed; the callers then fall back to the default.
    const CustomEasingFunction* Find(int nameHash) const {
        const std::size_t* index = customEasingFunctionsLink.Find(nameHash);
        return index ? &customEasingFunctions[*index] : nullptr;
    }
};

}  // namespace

void Initialise(const EasingSettings& settings) {
    CustomFunctions& custom = PerRun<CustomFunctions>();
    custom.customEasingFunctions = settings.customEasingFunctions;
    // The old indexes belong to the list that was just replaced.
    custom.customEasingFunctionsLink.Clear();
    for (std::size_t index = 0; index < custom.customEasingFunctions.size(); ++index) {
        CustomEasingFunction& function = custom.customEasingFunctions[index];
        // The curve is a public field, so it may have changed since the constructor measured it.
        function.Initialise();
        custom.customEasingFunctionsLink.TryAdd(NameHash(function.name), index);
    }
}

// A number outside the enumeration makes `at` throw `std::out_of_range`.
const IEasingFunction& GetFunction(Type type) { return *easingFunctions.at(static_cast<std::size_t>(type)); }
float Interpolate(float p, Type type) { return GetFunction(type).Interpolate(p); }

const CustomEasingFunction& GetCustomEasingFunction(std::string_view name) {
    if (const auto* found = PerRun<CustomFunctions>().Find(NameHash(name))) return *found;
    Log::Error("[Tween]: Custom easing {0} is missing!", name);
    return PerRun<CustomFunctions>().defaultEasingFunction;
}

// The hash must come from `NameHash`, which made the keys. There is no name here to put in the
// message.
const CustomEasingFunction& GetCustomEasingFunction(int nameHash) {
    if (const auto* found = PerRun<CustomFunctions>().Find(nameHash)) return *found;
    Log::Error("[Tween]: Custom easing is missing!");
    return PerRun<CustomFunctions>().defaultEasingFunction;
}

}  // namespace Corvane::Ease
