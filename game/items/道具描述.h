// The pieces of the items' tooltip texts: numbers read the way the player
// expects them, in the shortest plain decimal form that gives the same
// single-precision value back (0.6, 10, 1.5, 30.7), never with an exponent.
#pragma once
#include <string>

namespace 道具描述 {

/// v in the shortest plain decimal form ("30.7" for 307 × 0.1f, "10" for 10.0f);
/// not-a-number and the infinities read "0", and so does −0.
std::string 数字(float v);

}  // namespace 道具描述
