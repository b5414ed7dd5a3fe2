#include "proto/codec/Utf8.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define PROTOCOL_UTF8_AVX2 1
#include <immintrin.h>
#endif

namespace Protocol {
namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

/// Length of the well-formed sequence starting at i, or 0; `consumed` is the length of
/// the maximal prefix that could have started one, at least 1.
std::size_t sequence_length(std::string_view s, std::size_t i, std::size_t& consumed) {
  const auto byte = [&](std::size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t b0 = byte(i);
  consumed = 1;
  if (b0 < 0x80) return 1;
  std::size_t len = 0;
  uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < len; ++k) {
    if (i + k >= s.size()) return 0;
    const uint8_t b = byte(i + k);
    const uint8_t min = k == 1 ? lo : 0x80, max = k == 1 ? hi : 0xBF;
    if (b < min || b > max) return 0;
    consumed = k + 1;
  }
  return len;
}

/// Sequence by sequence, skipping eight plain ASCII bytes at a time: short texts (names,
/// versions) and machines without wide vectors.
bool valid_by_sequence(std::string_view s) {
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    if (i + 8 <= n) {
      uint64_t word;
      std::memcpy(&word, s.data() + i, 8);
      if ((word & 0x8080'8080'8080'8080ull) == 0) {
        i += 8;
        continue;
      }
    }
    std::size_t consumed = 0;
    const std::size_t len = sequence_length(s, i, consumed);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

#ifdef PROTOCOL_UTF8_AVX2
// 32 bytes at a time: each byte is classified by three table look-ups (high and low
// half of the byte before it, high half of itself), whose common bits name an error;
// the bytes that must be the second or third continuation of a longer sequence are
// found from the bytes two and three places before. Announcements and feedback are
// mostly Chinese, three bytes a character, so no ASCII-only shortcut would help them.
namespace wide {

constexpr uint8_t TooShort = 1 << 0;   // a lead byte not followed by a continuation
constexpr uint8_t TooLong = 1 << 1;    // a continuation after ASCII
constexpr uint8_t Overlong3 = 1 << 2;  // E0 80..9F
constexpr uint8_t TooLarge = 1 << 3;   // F4 90.. and above
constexpr uint8_t Surrogate = 1 << 4;  // ED A0..BF
constexpr uint8_t Overlong2 = 1 << 5;  // C0, C1
constexpr uint8_t TooLarge1000 = 1 << 6;
constexpr uint8_t Overlong4 = 1 << 6;  // F0 80..8F
constexpr uint8_t TwoConts = 1 << 7;   // a continuation after a continuation
constexpr uint8_t Carry = TooShort | TooLong | TwoConts;

alignas(16) constexpr uint8_t ByHighOfPrevious[16] = {
    TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong,  // 0_______
    TwoConts, TwoConts, TwoConts, TwoConts,                                  // 10______
    TooShort | Overlong2,                                                    // 1100____
    TooShort,                                                                // 1101____
    TooShort | Overlong3 | Surrogate,                                        // 1110____
    TooShort | TooLarge | TooLarge1000 | Overlong4,                          // 1111____
};
alignas(16) constexpr uint8_t ByLowOfPrevious[16] = {
    Carry | Overlong3 | Overlong2 | Overlong4,         // ____0000
    Carry | Overlong2,                                 // ____0001
    Carry,                                             // ____0010
    Carry,                                             // ____0011
    Carry | TooLarge,                                  // ____0100
    Carry | TooLarge | TooLarge1000,                   // ____0101
    Carry | TooLarge | TooLarge1000,                   // ____0110
    Carry | TooLarge | TooLarge1000,                   // ____0111
    Carry | TooLarge | TooLarge1000,                   // ____1000
    Carry | TooLarge | TooLarge1000,                   // ____1001
    Carry | TooLarge | TooLarge1000,                   // ____1010
    Carry | TooLarge | TooLarge1000,                   // ____1011
    Carry | TooLarge | TooLarge1000,                   // ____1100
    Carry | TooLarge | TooLarge1000 | Surrogate,       // ____1101
    Carry | TooLarge | TooLarge1000,                   // ____1110
    Carry | TooLarge | TooLarge1000,                   // ____1111
};
alignas(16) constexpr uint8_t ByHighOfByte[16] = {
    TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort,  // 0_______
    TooLong | Overlong2 | TwoConts | Overlong3 | TooLarge1000 | Overlong4,           // 1000____
    TooLong | Overlong2 | TwoConts | Overlong3 | TooLarge,                           // 1001____
    TooLong | Overlong2 | TwoConts | Surrogate | TooLarge,                           // 1010____
    TooLong | Overlong2 | TwoConts | Surrogate | TooLarge,                           // 1011____
    TooShort, TooShort, TooShort, TooShort,                                          // 11______
};

__attribute__((target("avx2"))) inline __m256i table(const uint8_t (&t)[16]) {
  return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(t)));
}

/// The error bits of one block, given the block before it.
__attribute__((target("avx2"))) inline __m256i block_errors(__m256i in, __m256i before) {
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  // The last half of the block before, then the first half of this one.
  const __m256i seam = _mm256_permute2x128_si256(before, in, 0x21);
  const __m256i prev1 = _mm256_alignr_epi8(in, seam, 15);
  const __m256i prev2 = _mm256_alignr_epi8(in, seam, 14);
  const __m256i prev3 = _mm256_alignr_epi8(in, seam, 13);
  const __m256i high1 = _mm256_shuffle_epi8(table(ByHighOfPrevious), _mm256_and_si256(_mm256_srli_epi16(prev1, 4), nibble));
  const __m256i low1 = _mm256_shuffle_epi8(table(ByLowOfPrevious), _mm256_and_si256(prev1, nibble));
  const __m256i high2 = _mm256_shuffle_epi8(table(ByHighOfByte), _mm256_and_si256(_mm256_srli_epi16(in, 4), nibble));
  const __m256i special = _mm256_and_si256(_mm256_and_si256(high1, low1), high2);
  // Top bit set where the byte two places back leads three or four bytes, or the byte
  // three places back leads four: this byte must then be a continuation.
  const __m256i third = _mm256_subs_epu8(prev2, _mm256_set1_epi8(static_cast<char>(0xE0 - 0x80)));
  const __m256i fourth = _mm256_subs_epu8(prev3, _mm256_set1_epi8(static_cast<char>(0xF0 - 0x80)));
  const __m256i must_continue = _mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(static_cast<char>(0x80)));
  return _mm256_xor_si256(must_continue, special);
}

__attribute__((target("avx2"))) bool valid(std::string_view s) {
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const std::size_t n = s.size();
  std::size_t i = 0;
  __m256i before = _mm256_setzero_si256(), error = _mm256_setzero_si256();
  for (; i + 32 <= n; i += 32) {
    const __m256i in = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    error = _mm256_or_si256(error, block_errors(in, before));
    before = in;
  }
  // The rest, padded with NUL bytes; also when nothing is left, so that a sequence cut
  // off by the end is seen as one followed by ASCII.
  alignas(32) uint8_t rest[32] = {};
  std::memcpy(rest, p + i, n - i);
  error = _mm256_or_si256(error, block_errors(_mm256_load_si256(reinterpret_cast<const __m256i*>(rest)), before));
  return _mm256_testz_si256(error, error) != 0;
}

}  // namespace wide

using Validator = bool (*)(std::string_view);

Validator pick_validator() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? wide::valid : valid_by_sequence;
}
#endif

}  // namespace

bool valid_utf8(std::string_view bytes) {
#ifdef PROTOCOL_UTF8_AVX2
  if (bytes.size() >= 32) {
    static const Validator wide_or_not = pick_validator();
    return wide_or_not(bytes);
  }
#endif
  return valid_by_sequence(bytes);
}

std::string sanitize_utf8(std::string_view bytes) {
  if (valid_utf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 2 * Replacement.size());
  std::size_t i = 0, sound = 0;  // bytes [sound, i) are well-formed and not copied yet
  while (i < bytes.size()) {
    std::size_t consumed = 0;
    const std::size_t len = sequence_length(bytes, i, consumed);
    if (len > 0) {
      i += len;
    } else {
      out.append(bytes.substr(sound, i - sound));
      out.append(Replacement);
      i += consumed;
      sound = i;
    }
  }
  out.append(bytes.substr(sound));
  return out;
}

}  // namespace Protocol
