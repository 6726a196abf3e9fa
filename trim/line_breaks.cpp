// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_breaks.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trim {

namespace {

// The data file's lines are short, so breaks are looked for a block of bytes at a time.
constexpr std::ptrdiff_t kBlock = 64;

// One bit for each of the kBlock bytes at `bytes` that is `c`, the first byte's in the lowest bit.
std::uint64_t bitsOf(const char* bytes, char c) {
    std::uint64_t bits = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(c);
    for (int i = 0; i < kBlock / 16; ++i) {
        const __m128i part = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
        const auto found =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(part, wanted)));
        bits |= std::uint64_t{found} << (16 * i);
    }
#else
    for (int i = 0; i < kBlock; ++i)
        bits |= std::uint64_t{bytes[i] == c} << i;
#endif
    return bits;
}

} // namespace

const char* findBreak(const char* p, const char* end) {
    for (; end - p >= kBlock; p += kBlock)
        if (const std::uint64_t breaks = bitsOf(p, '\n') | bitsOf(p, '\r'); breaks != 0)
            return p + std::countr_zero(breaks);
    for (; p < end; ++p)
        if (*p == '\n' || *p == '\r') return p;
    return end;
}

const char* skipBreaks(const char* p, const char* end, std::size_t& count, std::size_t& passed) {
    std::uint64_t crBefore = 0; // whether the byte before the block is a CR
    for (; count > 0 && end - p >= kBlock; p += kBlock) {
        const std::uint64_t lf = bitsOf(p, '\n');
        const std::uint64_t cr = bitsOf(p, '\r');
        std::uint64_t breaks = cr | (lf & ~((cr << 1) | crBefore));
        crBefore = cr >> 63;
        const auto found = static_cast<std::size_t>(std::popcount(breaks));
        if (found < count) {
            count -= found;
            passed += found;
            continue;
        }
        passed += count;
        for (; count > 1; --count)
            breaks &= breaks - 1; // the lowest break off
        count = 0;
        return p + std::countr_zero(breaks);
    }
    for (bool afterCr = crBefore != 0; count > 0 && p < end; ++p) {
        const bool isBreak = *p == '\r' || (*p == '\n' && !afterCr);
        afterCr = *p == '\r';
        if (isBreak) {
            ++passed;
            if (--count == 0) return p;
        }
    }
    return end;
}

} // namespace trim
