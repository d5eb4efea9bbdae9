// Incomplete Cholesky factorisation (F11JAF, F11JNF, kernels F11JAZ,
// F11JNZ) and its solve (F11JBF, F11JPF): one template over the scalar
// each, real symmetric or complex Hermitian.
//
// The elimination runs on a working copy behind the matrix in A, IROW,
// ICOL: the diagonal of index k at copy position k, the off-diagonal
// entries after the N diagonals, fill appended at the end.  Each stored
// pair sits below the diagonal in the original numbering (the entry above
// is its conjugate).  The IROW slot of an off-diagonal entry links its row
// chain (the last entry holds minus the row), the ICOL slot its column
// chain (0 ends it); its true column is kept in IWORK.  Positions in links
// are 1-based, so that 0 means "none".
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <numeric>
#include <type_traits>

#include "frame/entries.hpp"
#include "frame/option.hpp"
#include "frame/scalar.hpp"
#include "frame/sizes.hpp"
#include "frame/twins.hpp"
#include "frame/wrappers.hpp"
#include "precon/checks.hpp"
#include "precon/kernels.hpp"
#include "precon/ordering.hpp"
#include "precon/sizes.hpp"
#include "sorting/sorting.hpp"
#include "sparse/storage.hpp"

namespace kiv::precon {
namespace {

constexpr int kTooLarge = 4;
constexpr int kNotFinite = 5;

bool finite(double v) { return std::isfinite(v); }
bool finite(Complex v) { return std::isfinite(v.real()) && std::isfinite(v.imag()); }

// A(r, p) from the stored pair at position Q holding (max, min): conjugated
// when R lies above P.
template <class T>
T towards(const T* a, int q, int r, int p) {
  return r > p ? a[q] : conj(a[q]);
}


// The live indices in Markowitz order: the fewest entries first, then the
// larger |diagonal|, then the smaller index (a NaN diagonal falls through
// to the index).
template <class T>
struct MarkowitzOrder {
  const int* count;
  const T* d;
  bool operator()(int a, int b) const {
    if (count[a - 1] != count[b - 1]) return count[a - 1] < count[b - 1];
    const double ma = magnitude(d[a - 1]), mb = magnitude(d[b - 1]);
    if (ma != mb && !std::isnan(ma) && !std::isnan(mb)) return ma > mb;
    return a < b;
  }
};

// One elimination in progress (see eliminate below for its storage): the
// arrays, the options, and the working copy's diagonal D.
template <class T>
struct Elimination {
  int n, nnz;
  T* a;
  int *irow, *icol;
  int lfill, lv;
  double dtol, omega;
  int *mark, *level, *tcol, *count, *rowhead, *colhead, *nbr;
  int limit;       // ISTR(N+1) = NNZ + NNZFAC + 1 must stay an int
  T* d;            // d[k - 1]: the diagonal of index k
  bool markowitz;  // COUNT holds Markowitz counts, kept in a heap
  int base = 2 * nnz;  // the first position with a level slot
  int used = nnz + n;  // the next free position, 0-based
  int nn = 0;          // the neighbours of the pivot, in NBR

  int level_of(int q) const { return q < base ? 0 : level[q - base]; }
  int row_of(int q) const {
    while (irow[q] > 0) q = irow[q] - 1;
    return -irow[q];
  }
  bool live(int v) const { return count[v - 1] >= 0; }

  // Moves the off-diagonal entries behind the N diagonals with their row
  // chains (in order of rows and columns), builds the column chains and
  // shifts the diagonal by DSHIFT.
  void copy_matrix(double dshift) {
    std::fill(d, d + n, T{});
    std::fill(rowhead, rowhead + n, 0);
    std::fill(colhead, colhead + n, 0);
    std::fill(mark, mark + n, 0);
    for (int k = 0, tail = 0, last_row = 0; k < nnz; ++k) {
      const int r = irow[k], c = icol[k];
      if (r == c) {
        d[r - 1] = a[k];
        continue;
      }
      const int q = used++;
      a[q] = a[k];
      tcol[q - nnz] = c;
      irow[q] = -r;
      if (q >= base && lfill >= 0 && q - base < lv) level[q - base] = 0;
      if (r != last_row) rowhead[r - 1] = q + 1;
      else irow[tail] = q + 1;
      tail = q;
      last_row = r;
    }
    // Column chains in increasing row: built backwards.
    for (int q = used - 1; q >= nnz + n; --q) {
      const int c = tcol[q - nnz];
      icol[q] = colhead[c - 1];
      colhead[c - 1] = q + 1;
    }
    for (int k = 0; k < n; ++k) {
      d[k] *= 1.0 + dshift;
      irow[nnz + k] = icol[nnz + k] = 0;
      tcol[k] = k + 1;
    }
  }
  // The live neighbours of pivot P in NBR, the column chain of P first,
  // then its row chain, each marked with the position of its pair with P;
  // returns the sum of their magnitudes.
  double gather_neighbours(int p) {
    nn = 0;
    double s = 0.0;
    for (int q = colhead[p - 1]; q != 0; q = icol[q - 1]) {
      const int r = row_of(q - 1);
      if (!live(r)) continue;
      nbr[nn++] = r;
      mark[r - 1] = q;
      s += magnitude(a[q - 1]);
    }
    for (int q = rowhead[p - 1]; q > 0; q = irow[q - 1] > 0 ? irow[q - 1] : 0) {
      const int r = tcol[q - 1 - nnz];
      if (!live(r)) continue;
      nbr[nn++] = r;
      mark[r - 1] = q;
      s += magnitude(a[q - 1]);
    }
    return s;
  }

  // Appends the fill F at (R, C) to row R (after TAIL, -1 for none) and
  // column C; false when the arrays are full.
  bool append_fill(T f, int r, int c, int lev, int& tail) {
    if (used >= limit) return false;
    const int q = used++;
    a[q] = f;
    tcol[q - nnz] = c;
    if (lfill >= 0 && q >= base) level[q - base] = lev;
    irow[q] = -r;
    if (tail < 0) rowhead[r - 1] = q + 1;
    else irow[tail] = q + 1;
    tail = q;
    icol[q] = colhead[c - 1];
    colhead[c - 1] = q + 1;
    return true;
  }

  // Eliminates pivot P with diagonal DP from neighbour R: the entries
  // (R, C) it has with the other neighbours C, then its diagonal, then
  // fill where it has none, kept or dropped into the diagonals.  False
  // when the arrays are full.
  template <class Order>
  bool update_neighbour(int p, const T& dp, int r, Order& order) {
    const int qrp = mark[r - 1] - 1;
    const T arp = towards(a, qrp, r, p);
    const T l = arp / dp;
    if (markowitz) --count[r - 1];
    int tail = -1;
    for (int q = rowhead[r - 1]; q > 0;) {
      const int at = q - 1;
      const int c = tcol[at - nnz];
      if (const int m = mark[c - 1]; m > 0) {
        a[at] -= mul(l, conj(towards(a, m - 1, c, p)));
        mark[c - 1] = -m;
      }
      tail = at;
      q = irow[at];
    }
    d[r - 1] -= mul(l, conj(arp));
    // Fill (r, c) for the neighbours c < r without an entry.
    const int lrp = lfill >= 0 ? level_of(qrp) : 0;
    for (int jc = 0; jc < nn; ++jc) {
      const int c = nbr[jc];
      const int m = mark[c - 1];
      if (c >= r || m < 0) continue;
      const T f = -mul(l, conj(towards(a, m - 1, c, p)));
      const int lev = lfill >= 0 ? std::max(lrp, level_of(m - 1)) + 1 : 0;
      const bool keep = lfill >= 0
                            ? lev <= lfill
                            : magnitude(f) >= dtol * std::sqrt(magnitude(d[r - 1] * d[c - 1]));
      if (!keep) {
        // The real part only: D stays real, so the factor stays
        // Hermitian (for real matrices this is all of f).
        d[r - 1] += omega * std::real(f);
        d[c - 1] += omega * std::real(f);
        if (markowitz && omega != 0.0) order.update(c);
        continue;
      }
      if (!append_fill(f, r, c, lev, tail)) return false;
      // The pair exists now: a later neighbour r' meets it as (r, c)
      // only from row r' = r, which is done.
      if (markowitz) {
        ++count[r - 1];
        ++count[c - 1];
        order.update(c);
      }
    }
    for (int jc = 0; jc < nn; ++jc) mark[nbr[jc] - 1] = std::abs(mark[nbr[jc] - 1]);
    if (markowitz) order.update(r);
    return true;
  }

  // Renumbers by step; the pair (r, c) holds (l d)(r, c) of its later
  // index against its earlier one, so it is scaled by the inverted
  // diagonal of the earlier index.  False when a value is not finite.
  bool renumber() {
    for (int k = 0; k < n; ++k) {
      if (!finite(d[k])) return false;
      d[k] = T(1.0) / d[k];
      if (!finite(d[k])) return false;
      irow[nnz + k] = icol[nnz + k] = -count[k];
    }
    for (int r = 1; r <= n; ++r) {
      for (int q = rowhead[r - 1]; q > 0;) {
        const int at = q - 1;
        q = irow[at];
        const int c = tcol[at - nnz];
        const int sr = -count[r - 1], sc = -count[c - 1];
        if (sr > sc) {
          a[at] = mul(a[at], d[c - 1]);
          irow[at] = sr;
          icol[at] = sc;
        } else {
          a[at] = mul(conj(a[at]), d[r - 1]);
          irow[at] = sc;
          icol[at] = sr;
        }
        if (!finite(a[at])) return false;
      }
    }
    return true;
  }
};

// Steps 1-6 of the factorisation on checked arguments.  COUNT(k) is the
// Markowitz count of a live index and minus its step once eliminated;
// ISTR serves as the marker: for a neighbour c of the pivot, +-(position
// of its pair with the pivot), negative once met in the current row.
// On return (0) positions NNZ+1..NNZ+NNZFAC hold the renumbered, unsorted
// factor and IPIV the elimination order; kTooLarge when it does not fit,
// kNotFinite when a pivot, its inverse or a factor entry is not finite (an
// infinite pivot would invert to a zero that the final sort drops, leaving
// its row without a diagonal).
template <class T>
int eliminate(int n, int nnz, T* a, int la, int* irow, int* icol, int lfill, double dtol,
              double omega, double dshift, double pivtol, int pstrat, int* ipiv, int* mark,
              int* nnzfac, int* npvmod, int* level, int lv, int* tcol, int* count, int* rowhead,
              int* colhead, int* nbr, int* heap, int* heappos, int* /*spare*/) {
  const int limit = std::min(la, INT_MAX - 1);
  int ndiag = 0;
  for (int k = 0; k < nnz; ++k) ndiag += irow[k] == icol[k];
  *nnzfac = 0;
  *npvmod = 0;
  const long long need = static_cast<long long>(nnz) + n + (nnz - ndiag);
  if (need > limit) {
    *nnzfac = static_cast<int>(std::min<long long>(need - nnz, INT_MAX));
    return kTooLarge;
  }
  Elimination<T> e{n,    nnz,     a,       irow,  icol,  lfill,    lv,      dtol,   omega,
                   mark, level,   tcol,    count, rowhead, colhead, nbr,    limit,  a + nnz,
                   pstrat == 'M'};
  e.copy_matrix(dshift);
  if (e.markowitz) {
    std::fill(count, count + n, 1);
    for (int q = nnz + n; q < e.used; ++q) ++count[tcol[q - nnz] - 1];
    for (int k = 0; k < nnz; ++k) count[irow[k] - 1] += irow[k] != icol[k];
  } else {
    std::fill(count, count + n, 0);
    if (pstrat == 'N') std::iota(ipiv, ipiv + n, 1);
  }
  // Counts and diagonals change as the elimination goes; each change
  // re-places its index.
  IndexHeap order(e.markowitz ? n : 0, heap, heappos, MarkowitzOrder<T>{count, e.d});

  for (int i = 1; i <= n; ++i) {
    int p;
    if (e.markowitz) {
      p = order.pop();
      ipiv[i - 1] = p;
    } else {
      p = ipiv[i - 1];
    }
    count[p - 1] = -i;
    const double s = e.gather_neighbours(p);
    T& dp = e.d[p - 1];
    if (!(std::real(dp) > pivtol * s) && !std::isnan(std::real(dp))) {
      dp = T(s > 0.0 ? s : 1.0);
      ++*npvmod;
    }
    for (int j = 0; j < e.nn; ++j) {
      if (!e.update_neighbour(p, dp, nbr[j], order)) {
        *nnzfac = e.used - nnz + 1;
        return kTooLarge;
      }
    }
    for (int j = 0; j < e.nn; ++j) mark[nbr[j] - 1] = 0;
  }
  if (!e.renumber()) return kNotFinite;
  *nnzfac = e.used - nnz;
  return 0;
}

// The factorisation's messages; SORT names the routine whose checks of
// symmetric storage the serious-error message blames.
#define KIV_ICHOL_FACTOR_MESSAGES(M, SORT)                                               \
  M(la, KIV_TEXT_LA_SMALL)                       \
  M(dtol, " ** On entry, DTOL .lt. 0.0: DTOL =%12.4e.")                                  \
  M(mic, " ** On entry, MIC .ne. 'M' or 'N': MIC = '%s'.")                               \
  M(pstrat, " ** On entry, PSTRAT .ne. 'N', 'U' or 'M': PST  RAT = '%s'.")               \
  KIV_SCS_CHECK_ROWS(M, "")                                                               \
  M(liwork, KIV_TEXT_LIWORK_SMALL)                                       \
  M(ipiv_range, " ** On entry, a user-supplied value of IPIV lies outside the range [1,N].") \
  M(ipiv_repeat, " ** On entry, a user-supplied value of IPIV is repeated.")              \
  M(too_large,                                                                            \
    " ** The number of non-zero entries in the decomposition is too large.\n"             \
    "    The decomposition has been terminated before completion.\n"                      \
    "    Either increase LA, or reduce the fill by setting PSTRAT = 'M',\n"               \
    "    reducing LFILL, or increasing DTOL.")                                            \
  M(serious,                                                                              \
    " ** A serious error has occurred in an internal call to " SORT ".\n"                 \
    "    Check all subroutine calls and array sizes. Seek expert help.")
#define KIV_ICHOL_FACTOR_REAL(M) KIV_ICHOL_FACTOR_MESSAGES(M, "F11ZBF")
#define KIV_ICHOL_FACTOR_COMPLEX(M) KIV_ICHOL_FACTOR_MESSAGES(M, "F11ZPF")
KIV_NAMED_MESSAGES(RealFactorMessages, KIV_ICHOL_FACTOR_REAL);
KIV_NAMED_MESSAGES(ComplexFactorMessages, KIV_ICHOL_FACTOR_COMPLEX);
#undef KIV_ICHOL_FACTOR_MESSAGES
#undef KIV_ICHOL_FACTOR_REAL
#undef KIV_ICHOL_FACTOR_COMPLEX

// Moves the entries [bound[0], bound[nb]) of A, IROW, ICOL into their
// buckets [bound[b], bound[b + 1]) by BUCKET(row), in place.
template <class T, class Bucket>
void distribute(T* a, int* irow, int* icol, int nb, const int* bound, int* next, Bucket bucket) {
  std::copy(bound, bound + nb, next);
  for (int b = 0; b < nb; ++b)
    while (next[b] < bound[b + 1]) {
      const int k = next[b];
      const int t = bucket(irow[k]);
      if (t == b) {
        ++next[b];
        continue;
      }
      const int to = next[t]++;
      std::swap(a[k], a[to]);
      std::swap(irow[k], irow[to]);
      std::swap(icol[k], icol[to]);
    }
}

// Brings the entries of rows R0+1..R1 into row order, in place; ISTR
// (0-based) holds the row bounds, row r in [istr[r-1], istr[r]).  Moving
// each entry straight to its row would miss the cache at nearly every
// step over a large factor, so the rows are split into at most 64 groups
// (as many write streams) until a group's entries lie in cache.
template <class T>
void gather_rows(T* a, int* irow, int* icol, const int* istr, int r0, int r1) {
  constexpr int kLeafRows = 1024, kGroups = 64;
  const int rows = r1 - r0;
  if (rows <= kLeafRows) {
    int next[kLeafRows];
    distribute(a, irow, icol, rows, istr + r0, next, [r0](int r) { return r - 1 - r0; });
    return;
  }
  int shift = 0;
  while (((rows - 1) >> shift) >= kGroups) ++shift;
  const int groups = ((rows - 1) >> shift) + 1;
  int bound[kGroups + 1], next[kGroups];
  for (int g = 0; g <= groups; ++g) bound[g] = istr[std::min(r0 + (g << shift), r1)];
  distribute(a, irow, icol, groups, bound, next, [r0, shift](int r) { return (r - 1 - r0) >> shift; });
  for (int g = 0; g < groups; ++g)
    gather_rows(a, irow, icol, istr, r0 + (g << shift), std::min(r0 + ((g + 1) << shift), r1));
}

// True when the renumbered factor is in order but for its diagonals: the
// N diagonals first, in row order, then the other entries by row and
// column (natural order with no fill out of turn).
bool in_order(int n, int len, const int* irow, const int* icol) {
  for (int k = 0; k < n; ++k)
    if (irow[k] != k + 1) return false;
  for (int k = n + 1; k < len; ++k)
    if (irow[k] < irow[k - 1] || (irow[k] == irow[k - 1] && icol[k] <= icol[k - 1])) return false;
  return true;
}

// Sorts the renumbered factor (LEN entries of A, IROW, ICOL, each pair
// once) by row and column and drops its zeros; ISTR gets the 1-based row
// starts.  SCRATCH holds N values of T.
template <class T>
int finish_factor(int n, int len, T* a, int* irow, int* icol, int* istr, int* scratch) {
  std::fill(istr, istr + n + 1, 0);
  for (int k = 0; k < len; ++k) ++istr[irow[k]];
  std::partial_sum(istr, istr + n + 1, istr);
  int w = 0;
  auto keep = [&](int r, int k) {
    if (a[k] == T{}) return;
    a[w] = a[k];
    icol[w] = icol[k];
    irow[w++] = r;
  };
  if (in_order(n, len, irow, icol)) {
    // One forward pass: an entry of row r moves down by N - r + 1 places
    // at least, so only the diagonals, set aside, are overwritten unread.
    std::memcpy(scratch, a, sizeof(T) * n);
    for (int r = 1, k = n; r <= n; ++r) {
      istr[r - 1] = w + 1;
      for (; k < len && irow[k] == r; ++k) keep(r, k);
      T d;
      std::memcpy(&d, reinterpret_cast<const char*>(scratch) + sizeof(T) * (r - 1), sizeof(T));
      if (d != T{}) {
        a[w] = d;
        icol[w] = r;
        irow[w++] = r;
      }
    }
    istr[n] = w + 1;
    return w;
  }
  gather_rows(a, irow, icol, istr, 0, n);
  for (int r = 1, begin = 0; r <= n; ++r) {
    const int end = istr[r];
    sort_pairs(icol + begin, a + begin, end - begin);
    istr[r - 1] = w + 1;
    for (int k = begin; k < end; ++k) keep(r, k);
    begin = end;
  }
  istr[n] = w + 1;
  return w;
}

template <class T>
int factor(int n, int nnz, T* a, int la, int* irow, int* icol, int lfill, double dtol,
           const char* mic, double dshift, const char* pstrat, int* ipiv, int* istr,
           int* nnzfac, int* npvmod, int* iwork, int liwork, char* record, int* ifail,
           int mic_len, int pstrat_len, int record_len) {
  Reporter rep(Twin<T>::name.F11JAF, record, record_len);
  constexpr std::conditional_t<kIsComplex<T>, ComplexFactorMessages, RealFactorMessages> msg{};
  *nnzfac = 0;
  *npvmod = 0;
  if (la < factor_la(nnz)) return rep.finish(ifail, 1, msg.la, la, nnz);
  if (lfill < 0 && !(dtol >= 0.0)) return rep.finish(ifail, 1, msg.dtol, dtol);
  const Option mi(mic, mic_len), ps(pstrat, pstrat_len);
  if (!mi.is_one_of("MN")) return rep.finish(ifail, 1, msg.mic, mi.shown().text);
  if (!ps.is_one_of("NUM")) return rep.finish(ifail, 1, msg.pstrat, ps.shown().text);
  if (!sparse::storage_ok(rep, msg, n, nnz, irow, icol, 1, 2, true)) return rep.finish(ifail);
  if (ps.letter() == 'U') {
    const sorting::Walk w = sorting::rearrange(ipiv, 1, n);
    if (w.ierr != 0) return rep.finish(ifail, 3, w.ierr == 3 ? msg.ipiv_repeat : msg.ipiv_range);
  }
  const long long need = ichol_liwork(n, nnz, la, lfill);
  if (liwork < need) return rep.finish(ifail, 1, msg.liwork, liwork, clamp_to_int(need));
  // No message names a non-finite matrix; the serious-error one is the
  // nearest, and the elimination need not run to find it.
  if (!std::all_of(a, a + nnz, [](T v) { return finite(v); }))
    return rep.finish(ifail, 5, msg.serious);

  // IWORK: levels (LV - 1 used), true columns (LA - NNZ), then the lists.
  const int lv = lfill >= 0 ? la - 2 * nnz : 0;
  int* level = iwork;
  int* tcol = level + lv;
  int* w = tcol + (la - nnz);
  const int status = eliminate(n, nnz, a, la, irow, icol, lfill, dtol,
                               mi.letter() == 'M' ? 1.0 : 0.0, dshift, 0.01, ps.letter(), ipiv, istr, nnzfac, npvmod, level, lv, tcol, w,
                               w + n, w + 2 * n, w + 3 * n, w + 4 * n, w + 5 * n + 1, w + 6 * n + 1);
  if (status == kTooLarge) return rep.finish(ifail, 4, msg.too_large);
  if (status == kNotFinite) return rep.finish(ifail, 5, msg.serious);
  *nnzfac = finish_factor(n, *nnzfac, a + nnz, irow + nnz, icol + nnz, istr, iwork);
  for (int i = 0; i <= n; ++i) istr[i] += nnz;
  return rep.finish(ifail);
}

// The solve's messages; S is the advice that names the routine pair.
#define KIV_ICHOL_SOLVE_MESSAGES(M, S)                                                   \
  M(check, KIV_TEXT_CHECK_OPTION) M(n_small, KIV_TEXT_N_SMALL)                           \
  M(istr_invalid, " ** On entry, ISTR appears to be invalid." S)                         \
  KIV_SCS_ENTRY_ROWS(M, S)                                                                \
  M(istr_row, " ** On entry, ISTR(I) is inconsistent with IROW:\n    I =%16ld." S)        \
  M(ipiv_range,                                                                           \
    " ** On entry, IPIV(I) .lt. 1 or IPIV(I) .gt. N:\n"                                   \
    "    I =%16ld, IPIV(I) =%16ld, N =%16ld." S)                                          \
  M(ipiv_repeat, " ** On entry, IPIV(I) is a repeated value:\n    I =%16ld." S)
#define KIV_ICHOL_SOLVE_REAL(M) KIV_ICHOL_SOLVE_MESSAGES(M, KIV_TEXT_ICHOL_ADVICE("F11JAF and F11JBF"))
#define KIV_ICHOL_SOLVE_COMPLEX(M) \
  KIV_ICHOL_SOLVE_MESSAGES(M, KIV_TEXT_ICHOL_ADVICE("F11JNF and F11JPF"))
KIV_NAMED_MESSAGES(RealSolveMessages, KIV_ICHOL_SOLVE_REAL);
KIV_NAMED_MESSAGES(ComplexSolveMessages, KIV_ICHOL_SOLVE_COMPLEX);
#undef KIV_ICHOL_SOLVE_MESSAGES
#undef KIV_ICHOL_SOLVE_REAL
#undef KIV_ICHOL_SOLVE_COMPLEX

template <class T>
int solve(int n, const T* a, int la, const int* irow, const int* icol, int* ipiv, const int* istr,
          const char* check, const T* y, T* x, char* record, int* ifail, int check_len,
          int record_len) {
  constexpr std::conditional_t<kIsComplex<T>, ComplexSolveMessages, RealSolveMessages> msg{};
  Reporter rep(Twin<T>::name.F11JBF, record, record_len);
  const Option ck(check, check_len);
  if (!ck.is_one_of("CN")) return rep.finish(ifail, 1, msg.check, ck.shown().text);
  if (ck.letter() == 'C') {
    if (!factor_ok(rep, msg, n, la, irow, icol, istr, nullptr, true)) return rep.finish(ifail);
    const int first = istr[0];
    // Row I ends with its diagonal, at ISTR(I+1)-1, which the solve takes
    // as 1/D: a row that lost it would use an off-diagonal entry instead.
    // Reported against ISTR(I+1), the entry that places the diagonal.
    for (int i = 1; i <= n; ++i) {
      const int end = istr[i];
      if (end <= first || end > istr[n] || irow[end - 2] != i || icol[end - 2] != i)
        return rep.finish(ifail, 3, msg.istr_row, i + 1);
    }
    for (int i = 0; i < n; ++i)
      if (!in_range(ipiv[i], n)) return rep.finish(ifail, 3, msg.ipiv_range, i + 1, ipiv[i], n);
    if (const int i = first_repeat(ipiv, n, x); i != 0)
      return rep.finish(ifail, 3, msg.ipiv_repeat, i);
  }
  if (n < 1) return rep.finish(ifail);

  // Whatever was corrupted: the rows lie within the arrays, each ends in
  // its diagonal, every IPIV value and column is kept within 1..N (a
  // column outside reads or writes X(1) and fails the call).
  const int first = istr[0], last = istr[n];
  if (first < 1 || last < first || last - 1 > la) return rep.finish(ifail, 3, msg.istr_invalid);
  // The kernel checks each row as it goes; a bad row anywhere is reported
  // before a bad IPIV value.
  auto rows_bad = [&] {
    for (int i = 0; i < n; ++i)
      if (!(istr[i] < istr[i + 1] && istr[i + 1] <= last)) return true;
    return false;
  };
  unsigned bad = 0;
  int identity = 0;
  const RealComplex<IcSolve>& solvers = factor_kernels().ic_solve;
  const int stop = (kIsComplex<T> ? solvers.complex : solvers.real)(
      n, reinterpret_cast<const double*>(a), icol, istr, ipiv, reinterpret_cast<const double*>(y),
      reinterpret_cast<double*>(x), &bad, &identity);
  if (stop > 0 || (stop < 0 && rows_bad())) return rep.finish(ifail, 3, msg.istr_invalid);
  if (stop < 0) return rep.finish(ifail, 3, msg.ipiv_range, -stop, ipiv[-stop - 1], n);
  if (bad != 0) {
    for (int k = first - 1; k < last - 1; ++k)
      if (!in_range(icol[k], n))
        return rep.finish(ifail, 3, msg.col_range, k + 1, icol[k], irow[k]);
  }
  if (identity != 0) return rep.finish(ifail);
  const sorting::Walk w = sorting::rearrange(ipiv, 1, n, x);
  if (w.ierr == 2) return rep.finish(ifail, 3, msg.ipiv_range, w.index, w.value, n);
  if (w.ierr == 3) return rep.finish(ifail, 3, msg.ipiv_repeat, first_repeat(ipiv, n, x));
  return rep.finish(ifail);
}

template <class T>
int factor_host(const int* n, const int* nnz, T* a, const int* la, int* irow, int* icol,
                const int* lfill, const double* dtol, const char* mic, const double* dshift,
                const char* pstrat, int* ipiv, int* istr, int* nnzfac, int* npvmod, int* iwork,
                const int* liwork, int* ifail) {
  return host_call(
      Twin<T>::name.F11JAF, ifail,
      [&] {
        POISON_INTEGERS(poison_count(*n, 1), istr);
        POISON_INTEGER(nnzfac);
        POISON_INTEGER(npvmod);
        POISON_INTEGERS(*liwork, iwork);
      },
      [&](char* rec) {
        return factor(*n, *nnz, a, *la, irow, icol, *lfill, *dtol, mic, *dshift, pstrat, ipiv,
                      istr, nnzfac, npvmod, iwork, *liwork, rec, ifail, 1, 1, KIV2_RECORD_LEN);
      });
}

template <class T>
int solve_host(const int* n, const T* a, const int* la, const int* irow, const int* icol,
               int* ipiv, const int* istr, const char* check, const T* y, T* x, int* ifail) {
  return host_call(
      Twin<T>::name.F11JBF, ifail, [&] { poison(*n, x); },
      [&](char* rec) {
        return solve(*n, a, *la, irow, icol, ipiv, istr, check, y, x, rec, ifail, 1,
                     KIV2_RECORD_LEN);
      });
}

}  // namespace
}  // namespace kiv::precon

KIV_TWIN_ENTRIES(int, F11JAZ, F11JNZ, kiv::precon::eliminate,
                 (int n, int nnz, T* a, int la, int* irow, int* icol, int lfill, double dtol,
                  double omega, double dshift, double pivtol, int pstrat, int* ipiv, int* istr,
                  int* nnzfac, int* npvmod, int* level, int lv, int* tcol, int* count,
                  int* rowhead, int* colhead, int* nbr, int* heap, int* heappos, int* spare),
                 (n, nnz, a, la, irow, icol, lfill, dtol, omega, dshift, pivtol, pstrat, ipiv,
                  istr, nnzfac, npvmod, level, lv, tcol, count, rowhead, colhead, nbr, heap,
                  heappos, spare))
KIV_TWIN_ENTRIES(int, F11JAF, F11JNF, kiv::precon::factor,
                 (int n, int nnz, T* a, int la, int* irow, int* icol, int lfill, double dtol,
                  const char* mic, double dshift, const char* pstrat, int* ipiv, int* istr,
                  int* nnzfac, int* npvmod, int* iwork, int liwork, char* record, int* ifail,
                  int mic_len, int pstrat_len, int record_len),
                 (n, nnz, a, la, irow, icol, lfill, dtol, mic, dshift, pstrat, ipiv, istr, nnzfac,
                  npvmod, iwork, liwork, record, ifail, mic_len, pstrat_len, record_len))
KIV_TWIN_ENTRIES(int, F11JBF, F11JPF, kiv::precon::solve,
                 (int n, const T* a, int la, const int* irow, const int* icol, int* ipiv,
                  const int* istr, const char* check, const T* y, T* x, char* record, int* ifail,
                  int check_len, int record_len),
                 (n, a, la, irow, icol, ipiv, istr, check, y, x, record, ifail, check_len,
                  record_len))
KIV_TWIN_ENTRIES(int, F11JAF_HOST, F11JNF_HOST, kiv::precon::factor_host,
                 (const int* n, const int* nnz, T* a, const int* la, int* irow, int* icol,
                  const int* lfill, const double* dtol, const char* mic, const double* dshift,
                  const char* pstrat, int* ipiv, int* istr, int* nnzfac, int* npvmod, int* iwork,
                  const int* liwork, int* ifail, int, int),
                 (n, nnz, a, la, irow, icol, lfill, dtol, mic, dshift, pstrat, ipiv, istr, nnzfac,
                  npvmod, iwork, liwork, ifail))
KIV_TWIN_ENTRIES(int, F11JBF_HOST, F11JPF_HOST, kiv::precon::solve_host,
                 (const int* n, const T* a, const int* la, const int* irow, const int* icol,
                  int* ipiv, const int* istr, const char* check, const T* y, T* x, int* ifail,
                  int),
                 (n, a, la, irow, icol, ipiv, istr, check, y, x, ifail))
