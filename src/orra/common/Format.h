#pragma once

#include <string>

namespace Format {

/// A number made short, with the blanks shown: " 999 ", " 1.50 k", " 2.50 m", and so on up to "ae" for 10^27.
std::string NumToKMB(float num);

}  // namespace Format
