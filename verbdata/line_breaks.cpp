// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_breaks.h"

#include <array>
#include <bit>
#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define FLEXORIA_X86_AVX2 1
#endif
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace verbdata {

namespace {

// The data file's lines are short, so breaks are looked for a block of bytes at a time.
constexpr std::ptrdiff_t kBlock = 64;

// The CRs and LFs of the kBlock bytes at a block's start, one bit a byte, the first byte's in the
// lowest bit.
struct BlockBits {
    std::uint64_t cr;
    std::uint64_t lf;
};

// Portable: a byte at a time.
struct Plain {
    static BlockBits bits(const char* bytes) {
        BlockBits found{0, 0};
        for (int i = 0; i < kBlock; ++i) {
            found.cr |= std::uint64_t{bytes[i] == '\r'} << i;
            found.lf |= std::uint64_t{bytes[i] == '\n'} << i;
        }
        return found;
    }
    static int count(std::uint64_t bits) { return std::popcount(bits); }
};

#if defined(__SSE2__)
// Sixteen bytes at a time; every x86-64 processor has SSE2.
struct Sse2 {
    static BlockBits bits(const char* bytes) {
        BlockBits found{0, 0};
        for (int i = 0; i < kBlock / 16; ++i) {
            const __m128i part = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
            const auto cr = static_cast<std::uint32_t>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(part, _mm_set1_epi8('\r'))));
            const auto lf = static_cast<std::uint32_t>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(part, _mm_set1_epi8('\n'))));
            found.cr |= std::uint64_t{cr} << (16 * i);
            found.lf |= std::uint64_t{lf} << (16 * i);
        }
        return found;
    }
    static int count(std::uint64_t bits) { return std::popcount(bits); }
};
#endif

#if defined(__wasm_simd128__)
// Sixteen bytes at a time in WebAssembly's vector instructions, which every browser since 2023
// has (a byte at a time, the catalogue's lines took 120 ms in the browser).
struct Simd128 {
    static BlockBits bits(const char* bytes) {
        BlockBits found{0, 0};
        for (int i = 0; i < kBlock / 16; ++i) {
            const v128_t part = wasm_v128_load(bytes + 16 * i);
            const auto cr =
                std::uint64_t{wasm_i8x16_bitmask(wasm_i8x16_eq(part, wasm_i8x16_splat('\r')))};
            const auto lf =
                std::uint64_t{wasm_i8x16_bitmask(wasm_i8x16_eq(part, wasm_i8x16_splat('\n')))};
            found.cr |= cr << (16 * i);
            found.lf |= lf << (16 * i);
        }
        return found;
    }
    static int count(std::uint64_t bits) { return std::popcount(bits); }
};
#endif

#if FLEXORIA_X86_AVX2
// Thirty-two bytes at a time, and the processor's own bit count: most x86-64 processors since
// 2013 have both, but the build may not assume them, so they are chosen as the program runs.
struct Avx2 {
    [[gnu::target("avx2")]] static std::uint64_t bitsOf(const char* bytes, char c) {
        const __m256i wanted = _mm256_set1_epi8(c);
        std::uint64_t bits = 0;
        for (int i = 0; i < kBlock / 32; ++i) {
            const __m256i part =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32 * i));
            const auto found =
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(part, wanted)));
            bits |= std::uint64_t{found} << (32 * i);
        }
        return bits;
    }
    [[gnu::target("avx2")]] static BlockBits bits(const char* bytes) {
        return {bitsOf(bytes, '\r'), bitsOf(bytes, '\n')};
    }
    [[gnu::target("avx2,popcnt")]] static int count(std::uint64_t bits) {
        return __builtin_popcountll(bits);
    }
};
#endif

template <typename Way>
[[gnu::always_inline]] inline const char* findIn(const char* p, const char* end) {
    for (; end - p >= kBlock; p += kBlock) {
        const BlockBits block = Way::bits(p);
        if (const std::uint64_t breaks = block.cr | block.lf; breaks != 0)
            return p + std::countr_zero(breaks);
    }
    for (; p < end; ++p)
        if (*p == '\n' || *p == '\r') return p;
    return end;
}

template <typename Way>
[[gnu::always_inline]] inline const char* skipIn(const char* p, const char* end, std::size_t& count,
                                                 std::size_t& passed) {
    std::uint64_t crBefore = 0; // whether the byte before the block is a CR
    for (; count > 0 && end - p >= kBlock; p += kBlock) {
        const BlockBits block = Way::bits(p);
        std::uint64_t breaks = block.cr | (block.lf & ~((block.cr << 1) | crBefore));
        crBefore = block.cr >> 63;
        const auto found = static_cast<std::size_t>(Way::count(breaks));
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

template <typename Way>
[[gnu::always_inline]] inline bool crLfOnlyIn(const char* p, const char* end) {
    std::uint64_t crBefore = 0; // whether the byte before the block is a CR
    for (; end - p >= kBlock; p += kBlock) {
        const BlockBits block = Way::bits(p);
        if (block.lf != ((block.cr << 1) | crBefore)) return false;
        crBefore = block.cr >> 63;
    }
    for (bool afterCr = crBefore != 0; p < end; ++p) {
        if ((*p == '\n') != afterCr) return false;
        afterCr = *p == '\r';
    }
    return true;
}

template <typename Way> const char* findWith(const char* p, const char* end) {
    return findIn<Way>(p, end);
}
template <typename Way>
const char* skipWith(const char* p, const char* end, std::size_t& count, std::size_t& passed) {
    return skipIn<Way>(p, end, count, passed);
}
template <typename Way> bool crLfOnlyWith(const char* p, const char* end) {
    return crLfOnlyIn<Way>(p, end);
}

#if FLEXORIA_X86_AVX2
// The same loops compiled for the processor that has AVX2, so that the blocks' functions are
// built into them.
[[gnu::target("avx2,popcnt")]] const char* findAvx2(const char* p, const char* end) {
    return findIn<Avx2>(p, end);
}
[[gnu::target("avx2,popcnt")]] const char* skipAvx2(const char* p, const char* end,
                                                    std::size_t& count, std::size_t& passed) {
    return skipIn<Avx2>(p, end, count, passed);
}
[[gnu::target("avx2,popcnt")]] bool crLfOnlyAvx2(const char* p, const char* end) {
    return crLfOnlyIn<Avx2>(p, end);
}
#endif

struct Scanners {
    std::array<BreakScanner, 3> all{};
    std::size_t size = 0;
};

const Scanners& available() {
    static const Scanners scanners = [] {
        Scanners found;
        found.all[found.size++] = {"plain", &findWith<Plain>, &skipWith<Plain>,
                                   &crLfOnlyWith<Plain>};
#if defined(__SSE2__)
        found.all[found.size++] = {"SSE2", &findWith<Sse2>, &skipWith<Sse2>, &crLfOnlyWith<Sse2>};
#endif
#if defined(__wasm_simd128__)
        found.all[found.size++] = {"SIMD128", &findWith<Simd128>, &skipWith<Simd128>,
                                   &crLfOnlyWith<Simd128>};
#endif
#if FLEXORIA_X86_AVX2
        if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt"))
            found.all[found.size++] = {"AVX2", &findAvx2, &skipAvx2, &crLfOnlyAvx2};
#endif
        return found;
    }();
    return scanners;
}

const BreakScanner& fastest() {
    static const BreakScanner& chosen = available().all[available().size - 1];
    return chosen;
}

} // namespace

std::span<const BreakScanner> breakScanners() {
    return {available().all.data(), available().size};
}

const char* findBreak(const char* p, const char* end) {
    return fastest().findBreak(p, end);
}

const char* skipBreaks(const char* p, const char* end, std::size_t& count, std::size_t& passed) {
    return fastest().skipBreaks(p, end, count, passed);
}

bool crLfOnly(const char* p, const char* end) {
    return fastest().crLfOnly(p, end);
}

} // namespace verbdata
