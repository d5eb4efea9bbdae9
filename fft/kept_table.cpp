// Twiddle tables kept in the caller's work array between calls, vouched
// for by a seal behind them (fft.hpp).
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "fft/fft.hpp"

namespace kiv::fft {
namespace {

std::uint64_t mix(std::uint64_t h) {  // a full avalanche of 64 bits
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  return h ^ (h >> 33);
}

// Over the words w_k from k = 2: their plain sum, which any single changed
// word moves, and the sum of (lo(w_k) + k) (hi(w_k) + key), 32 by 32 bits,
// which moved or swapped words move.  Four independent lanes, k mod 4.
std::uint64_t hash(std::uint64_t tag, long words, const double* work, const double first[2]) {
  constexpr std::uint64_t kKey = 0x85ebca6b;
  std::uint64_t sum[4] = {}, products[4] = {};
  long k = 2;
#if defined(__SSE2__)
  {
    __m128i s0 = _mm_setzero_si128(), s1 = s0, p0 = s0, p1 = s0;
    __m128i at0 = _mm_set_epi64x(3, 2), at1 = _mm_set_epi64x(5, 4);
    const __m128i step = _mm_set1_epi64x(4), key = _mm_set1_epi64x(kKey);
    for (; k + 4 <= words; k += 4) {
      const __m128i w0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(work + k));
      const __m128i w1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(work + k + 2));
      s0 = _mm_add_epi64(s0, w0);
      s1 = _mm_add_epi64(s1, w1);
      p0 = _mm_add_epi64(p0, _mm_mul_epu32(_mm_add_epi64(w0, at0),
                                           _mm_add_epi64(_mm_srli_epi64(w0, 32), key)));
      p1 = _mm_add_epi64(p1, _mm_mul_epu32(_mm_add_epi64(w1, at1),
                                           _mm_add_epi64(_mm_srli_epi64(w1, 32), key)));
      at0 = _mm_add_epi64(at0, step);
      at1 = _mm_add_epi64(at1, step);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sum), s0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sum + 2), s1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(products), p0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(products + 2), p1);
  }
#endif
  for (; k < words; ++k) {  // the same lanes, one word at a time
    std::uint64_t w;
    std::memcpy(&w, work + k, sizeof w);
    const int lane = static_cast<int>((k - 2) % 4);
    sum[lane] += w;
    products[lane] += ((w + static_cast<std::uint64_t>(k)) & 0xffffffffULL) *
                      (((w >> 32) + kKey) & 0xffffffffULL);
  }
  std::uint64_t head[2];
  std::memcpy(head, first, sizeof head);
  std::uint64_t h = mix(tag);
  for (std::uint64_t v : sum) h = mix(h ^ v);
  for (std::uint64_t v : products) h = mix(h ^ v);
  return mix(mix(h ^ head[0]) ^ head[1]);
}

}  // namespace

std::uint64_t table_tag(TableKind kind, int n) {
  return 0x6b69763254574944ULL ^ static_cast<std::uint64_t>(kind) << 48 ^
         static_cast<std::uint64_t>(n);
}

bool table_kept(std::uint64_t tag, long words, long at, double* work, Seal* seal) {
  Seal found;
  std::memcpy(&found, work + at, sizeof found);
  if (found.tag != tag || hash(tag, words, work, found.first) != found.hash) return false;
  work[0] = found.first[0];
  work[1] = found.first[1];
  *seal = found;
  return true;
}

Seal table_seal(std::uint64_t tag, long words, const double* work) {
  Seal s{tag, 0, {work[0], work[1]}};
  s.hash = hash(tag, words, work, s.first);
  return s;
}

void put_seal(const Seal& seal, long at, double* work) {
  std::memcpy(work + at, &seal, sizeof seal);
}

Seal complex_table_kept(int n, const int* factors, double* work) {
  const std::uint64_t tag = table_tag(TableKind::complex, n);
  const long words = 2L * (n - 1);  // the rows: N-1 entries, the last one spare
  Seal seal;
  if (table_kept(tag, words, 2L * n, work, &seal)) return seal;
  complex_table(n, factors, work);
  return table_seal(tag, words, work);
}

}  // namespace kiv::fft
