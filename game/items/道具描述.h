// The numbers inside the items' descriptions. An item's text shows values the
// way the game computed them, in single precision, written in the shortest
// plain decimal form that reads back as the same value: 307 × 0.1 reads
// "30.7", 0.6 reads "0.6", 10 reads "10", never "1e+01" or "30.700001".
#pragma once
#include <string>

namespace 道具描述 {

/// The shortest plain decimal form of v; a value that is not a number (or not finite)
/// reads "0", so a tooltip never shows "nan".
std::string 数字(float v);
/// Whole numbers as they are.
std::string 数字(int v);

}  // namespace 道具描述
