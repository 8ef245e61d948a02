#include "orra/common/Format.h"

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace Format {
namespace {

struct Band {
    double divisor;
    std::string_view suffix;
};

constexpr std::array<Band, 9> Bands{{{1e27, "ae"},
                                     {1e24, "ad"},
                                     {1e21, "ac"},
                                     {1e18, "ab"},
                                     {1e15, "aa"},
                                     {1e12, "t"},
                                     {1e9, "b"},
                                     {1e6, "m"},
                                     {1e3, "k"}}};

}  // namespace

std::string NumToKMB(float num) {
    for (const auto& [divisor, suffix] : Bands) {
        // The float nearest to a power of ten may be just below it, and belongs to that power's band.
        if (num >= static_cast<float>(divisor)) return Engine::Fmt(" {:.2f} {}", num / divisor, suffix);
    }
    return Engine::Fmt(" {} ", Engine::TruncateToInt(num));
}

}  // namespace Format
