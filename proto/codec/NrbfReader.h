// Reads a payload stream (MS-NRBF) into records. Only the record classes of the
// protocol library, arrays of them, int32 arrays and strings are ever built; any
// other class, library, record type or member layout is refused.
#pragma once
#include <cstdint>
#include <span>

#include "proto/codec/Payload.h"

namespace Protocol::Nrbf {

/// The root object of one complete stream that fills the bytes exactly, or why not.
/// `max_body` is the largest body the reading side accepts (0: none known); it bounds
/// what the records may expand to (decoded_allowance).
Result<Payload> read(std::span<const uint8_t> bytes, std::size_t max_body = 0);

}  // namespace Protocol::Nrbf
