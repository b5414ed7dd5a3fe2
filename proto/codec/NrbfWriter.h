// Writes a payload as the MS-NRBF stream a standard .NET writer produces for it.
#pragma once
#include <cstdint>
#include <vector>

#include "proto/codec/Payload.h"

namespace Protocol::Nrbf {

/// The stream for this object graph: objects numbered in the order they are met,
/// referenced objects after their referrer, the same shared record written once and
/// referred to from each place, every string written fresh where it stands.
std::vector<uint8_t> write(const Payload& root);

}  // namespace Protocol::Nrbf
