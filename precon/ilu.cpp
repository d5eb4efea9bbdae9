// Incomplete LU factorisation (F11DAF, F11DNF, kernels F11DAZ, F11DNZ) and
// its solve (F11DBF, F11DPF): one template over the scalar each.
//
// The factor goes behind the matrix in A, IROW, ICOL.  While a row is
// built, IDIAG is a scatter map from column to position, and the IROW slot
// of every factor entry holds its level of fill; the body renumbers and
// sorts the finished factor.
#include <algorithm>
#include <climits>
#include <numeric>
#include <type_traits>

#include "frame/constants.hpp"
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

// The rows complete pivoting has not chosen yet, in the order it takes
// them: the lowest count first, then the smallest row.
struct FewestEntries {
  const int* count;
  bool operator()(int a, int b) const {
    return count[a - 1] < count[b - 1] || (count[a - 1] == count[b - 1] && a < b);
  }
};

// One elimination in progress (see eliminate below for its storage): the
// arrays, the options, and where the factor has got to.
template <class T>
struct Elimination {
  int n, nnz;
  T* a;
  int *irow, *icol;
  int lfill;
  double tau_drop, tau_pivot, omega;
  int pstrat;
  int *ipivp, *ipivq, *istr, *idiag, *npvmod, *rowstart, *colhead, *count, *step;
  IndexHeap<FewestEntries> rows;
  bool complete;
  int limit;                  // ISTR(N+1) = NNZ + NNZFAC + 1 must stay an int
  int unpivoted = n + 1;      // the step of a column not yet pivotal
  int used = nnz;             // the next free position, 0-based
  int lowest_free = 1;        // the smallest column that may still be unpivoted
  bool restarted = false;     // a row was rebuilt with all its fill

  // Appends V in column COL at fill level LEVEL to the row being built;
  // false when the arrays are full.
  bool append(T v, int col, int level) {
    if (used >= limit) return false;
    a[used] = v;
    icol[used] = col;
    irow[used] = level;
    idiag[col - 1] = ++used;
    return true;
  }

  // The row that becomes pivot row I.
  int choose_row(int i) {
    if (!complete) return ipivp[i - 1];
    const int r = rows.pop();
    count[r - 1] = unpivoted;
    ipivp[i - 1] = r;
    return r;
  }

  // Copies input row R behind the factor, then applies the earlier pivot
  // rows in increasing step, fill included; S gathers what was dropped.
  // RECOMPUTE keeps all fill.  False when the arrays are full.
  bool gather_row(int i, int r, int row0, bool recompute, T& s) {
    for (int k = rowstart[r - 1] - 1; k < rowstart[r] - 1; ++k)
      if (!append(a[k], icol[k], 0)) return false;
    for (int last = 0;;) {
      int kbest = i, pbest = -1;
      for (int p = row0; p < used; ++p) {
        const int st = step[icol[p] - 1];
        if (st > last && st < kbest) {
          kbest = st;
          pbest = p;
        }
      }
      if (pbest < 0) return true;
      const T l = a[pbest];
      const int level = irow[pbest];
      for (int q = istr[kbest - 1] - 1, end = istr[kbest] - 1; q < end; ++q) {
        const int j = icol[q];
        if (step[j - 1] <= kbest) continue;
        const T v = mul(l, a[q]);
        if (const int at = idiag[j - 1]; at != 0) {
          a[at - 1] -= v;
          continue;
        }
        const int fill = std::max(level, irow[q]) + 1;
        const bool keep = recompute || (lfill >= 0 ? fill <= lfill : magnitude(v) >= tau_drop);
        if (!keep) s -= v;
        else if (!append(-v, j, fill)) return false;
      }
      last = kbest;
    }
  }

  // The position of the pivot of row I (built from ROW0) and its value
  // CAND with the compensation S, or -1: the prescribed column, or the
  // largest unpivoted entry.
  int choose_pivot(int i, int row0, T s, T& cand) const {
    int pp = -1;
    if (pstrat == 'N' || pstrat == 'U') {
      if (const int at = idiag[ipivq[i - 1] - 1]; at != 0) {
        pp = at - 1;
        cand = s + a[pp];
      }
      return pp;
    }
    double best = -1.0;
    for (int p = row0; p < used; ++p) {
      if (step[icol[p] - 1] != unpivoted) continue;
      const double m = magnitude(s + a[p]);
      if (m > best) {
        best = m;
        pp = p;
      }
    }
    if (pp >= 0) cand = s + a[pp];
    return pp;
  }

  // A unit pivot in place of one still too small with all fill kept: in
  // the prescribed column, or the smallest unpivoted one.  Its position,
  // or -1 when the arrays are full.
  int unit_pivot(int i) {
    int c;
    if (pstrat == 'N' || pstrat == 'U') {
      c = ipivq[i - 1];
    } else {
      while (step[lowest_free - 1] != unpivoted) ++lowest_free;
      c = lowest_free;
    }
    if (!append(T(1.0), c, 0)) return -1;
    ++*npvmod;
    return used - 1;
  }

  // Builds pivot row I from input row R at ROW0: a pivot too small is
  // retried once with all fill kept, then replaced.  The pivot's
  // position, or -1 when the arrays are full.
  int build_row(int i, int r, int row0) {
    for (bool recompute = false;; recompute = restarted = true) {
      T s{};
      if (!gather_row(i, r, row0, recompute, s)) return -1;
      s *= omega;
      T cand{};
      const int pp = choose_pivot(i, row0, s, cand);
      if (magnitude(cand) > tau_pivot) {
        a[pp] = cand;
        return pp;
      }
      if (recompute) return unit_pivot(i);
      for (int p = row0; p < used; ++p) idiag[icol[p] - 1] = 0;
      used = row0;
    }
  }

  // Makes the column of the pivot at PP pivotal at step I (complete
  // pivoting: its rows' counts drop), then scales row I, which starts at
  // ROW0, by the pivot's inverse and clears the scatter map.
  void take_pivot(int i, int row0, int pp) {
    const int c = icol[pp];
    ipivq[i - 1] = c;
    step[c - 1] = i;
    if (complete) {
      for (int k = colhead[c - 1]; k != 0; k = irow[k - 1]) {
        // The row of input entry k, from the row starts.
        const int rr = static_cast<int>(std::upper_bound(rowstart, rowstart + n + 1, k) - rowstart);
        if (count[rr - 1] == unpivoted) continue;
        --count[rr - 1];
        rows.lowered(rr);
      }
    }
    const T inv = T(1.0) / a[pp];
    for (int p = row0; p < used; ++p) {
      const int j = icol[p];
      if (step[j - 1] > i) a[p] = mul(a[p], inv);
      idiag[j - 1] = 0;
    }
    istr[i] = used + 1;
  }

  // The input IROW, which complete pivoting threads its column lists
  // through.
  void restore_irow() {
    if (!complete) return;
    for (int r = 0; r < n; ++r) std::fill(irow + rowstart[r] - 1, irow + rowstart[r + 1] - 1, r + 1);
  }
};

// The elimination: every row of the factor, in pivot order, with its fill,
// compensation and pivot; see the header comment for the working storage.
// IWORK's parts: ROWSTART (N+1) the input row starts, COLHEAD (N) the
// heads of the per-column lists of input entries, COUNT (N) the entries
// per row, HEAP (N+1) and HEAPPOS (N) the row heap, SPARE (N) unused,
// STEP (N) the step at which each column became a pivot column.  Returns 0
// or kTooLarge; the input IROW is intact on every return.
template <class T>
int eliminate(int n, int nnz, T* a, int la, int* irow, int* icol, int lfill, double tau_drop,
              double tau_pivot, double omega, int pstrat, int* ipivp, int* ipivq, int* istr,
              int* idiag, int* nnzfac, int* npvmod, int* rowstart, int* colhead, int* count,
              int* heap, int* heappos, int* /*spare*/, int* step) {
  std::fill(count, count + n, 0);
  for (int k = 0; k < nnz; ++k) ++count[irow[k] - 1];
  rowstart[0] = 1;
  for (int r = 0; r < n; ++r) rowstart[r + 1] = rowstart[r] + count[r];

  if (pstrat == 'N' || pstrat == 'P') std::iota(ipivp, ipivp + n, 1);
  if (pstrat == 'N') std::iota(ipivq, ipivq + n, 1);
  const bool complete = pstrat == 'C';
  if (complete) {
    // Column lists threaded through the input's IROW, restored at the end.
    std::fill(colhead, colhead + n, 0);
    for (int k = nnz - 1; k >= 0; --k) {
      irow[k] = colhead[icol[k] - 1];
      colhead[icol[k] - 1] = k + 1;
    }
  }
  Elimination<T> e{n,        nnz,       a,       irow,   icol,     lfill,   tau_drop,
                   tau_pivot, omega,    pstrat,  ipivp,  ipivq,    istr,    idiag,
                   npvmod,   rowstart,  colhead, count,  step,
                   IndexHeap(complete ? n : 0, heap, heappos, FewestEntries{count}),
                   complete, std::min(la, INT_MAX - 1)};
  std::fill(step, step + n, e.unpivoted);
  std::fill(idiag, idiag + n, 0);
  *nnzfac = 0;
  *npvmod = 0;
  for (int i = 1; i <= n; ++i) {
    const int r = e.choose_row(i);
    const int row0 = e.used;
    istr[i - 1] = row0 + 1;
    const int pp = e.build_row(i, r, row0);
    if (pp < 0) {
      *nnzfac = e.used - nnz + 1;
      e.restore_irow();
      return kTooLarge;
    }
    e.take_pivot(i, row0, pp);
  }
  e.restore_irow();
  *nnzfac = e.used - nnz;
  if (*npvmod == 0 && e.restarted) *npvmod = -1;
  return 0;
}

// Renumbers the factor to pivot order (row := step, column := the step of
// the column), sorts each row by column, sums entries that share a column
// (only a replaced pivot beside the tiny entry it replaced does) and drops
// zeros, compacting the rows in place.  The factor is in row order
// already, so the rows are sorted one at a time, where they lie.  ISTR
// comes in and goes out as 1-based positions; returns NNZFAC.
template <class T>
int finish_rows(int n, int nnz, T* a, int* irow, int* icol, int* istr, const int* step) {
  int w = nnz;
  int begin = istr[0] - 1;
  for (int i = 0; i < n; ++i) {
    const int end = istr[i + 1] - 1;
    for (int p = begin; p < end; ++p) icol[p] = step[icol[p] - 1];
    sort_pairs(icol + begin, a + begin, end - begin);
    istr[i] = w + 1;
    const int first = w;
    for (int p = begin; p < end; ++p) {
      if (w > first && icol[w - 1] == icol[p]) {
        a[w - 1] += a[p];
      } else {
        a[w] = a[p];
        icol[w] = icol[p];
        irow[w++] = i + 1;
      }
    }
    int kept = first;
    for (int p = first; p < w; ++p)
      if (a[p] != T{}) {
        a[kept] = a[p];
        icol[kept++] = icol[p];
      }
    w = kept;
    begin = end;
  }
  istr[n] = w + 1;
  return w - nnz;
}

#define KIV_ILU_FACTOR_MESSAGES(M)                                                       \
  M(la, KIV_TEXT_LA_SMALL)                       \
  M(dtol, " ** On entry, DTOL .lt. 0.0: DTOL =%12.4e.")                                  \
  M(pstrat, " ** On entry, PSTRAT .ne. 'N', 'U', 'P', or 'C': PSTRAT = '%s'.")           \
  M(milu, " ** On entry, MILU .ne. 'M' or 'N': MILU = '%s' .")                           \
  KIV_CS_SIZE_ROWS(M)                                                                     \
  M(liwork, KIV_TEXT_LIWORK_SMALL)                                       \
  KIV_CS_ENTRY_ROWS(M, "")                                                                \
  M(ipivp_range, " ** On entry, a user-supplied value of IPIVP lies outside the range [1,N].") \
  M(ipivp_repeat, " ** On entry, a user-supplied value of IPIVP is repeated.")            \
  M(ipivq_range, " ** On entry, a user-supplied value of IPIVQ lies outside the range [1,N].") \
  M(ipivq_repeat, " ** On entry, a user-supplied value of IPIVQ is repeated.")            \
  M(too_large,                                                                            \
    " ** The number of non-zero entries in the decomposition is too large.\n"             \
    "    The decomposition has been terminated before completion.\n"                      \
    "    Either increase LA, or reduce the fill by reducing LFILL, \n"                    \
    "    or increasing DTOL.")                                                            \
  M(serious,                                                                              \
    " ** A serious error has occurred in an internal call to an auxiliary routine.\n"     \
    "    Check all subroutine calls and array sizes. Seek expert help.")
KIV_NAMED_MESSAGES(FactorMessages, KIV_ILU_FACTOR_MESSAGES);
#undef KIV_ILU_FACTOR_MESSAGES

template <class T>
int factor(int n, int nnz, T* a, int la, int* irow, int* icol, int lfill, double dtol,
           const char* pstrat, const char* milu, int* ipivp, int* ipivq, int* istr, int* idiag,
           int* nnzfac, int* npvmod, int* iwork, int liwork, char* record, int* ifail,
           int pstrat_len, int milu_len, int record_len) {
  Reporter rep(Twin<T>::name.F11DAF, record, record_len);
  constexpr FactorMessages msg;
  *nnzfac = 0;
  if (la < factor_la(nnz)) return rep.finish(ifail, 1, msg.la, la, nnz);
  if (lfill < 0 && !(dtol >= 0.0)) return rep.finish(ifail, 1, msg.dtol, dtol);
  const Option pst(pstrat, pstrat_len), mil(milu, milu_len);
  const bool ps_ok = pst.is_one_of("NUPC"), mi_ok = mil.is_one_of("MN");
  if (!ps_ok) rep.fail(1, msg.pstrat, pst.shown().text);
  if (!mi_ok) rep.also(1, msg.milu, mil.shown().text);
  if (!ps_ok || !mi_ok) return rep.finish(ifail);
  const char ps = pst.letter();
  const double omega = mil.letter() == 'M' ? 1.0 : 0.0;

  if (!sparse::storage_ok(rep, msg, n, nnz, irow, icol, 1, 2, false)) return rep.finish(ifail);
  if (ps == 'U') {
    const sorting::Walk p = sorting::rearrange(ipivp, 1, n);
    if (p.ierr != 0) return rep.finish(ifail, 3, p.ierr == 3 ? msg.ipivp_repeat : msg.ipivp_range);
    const sorting::Walk q = sorting::rearrange(ipivq, 1, n);
    if (q.ierr != 0) return rep.finish(ifail, 3, q.ierr == 3 ? msg.ipivq_repeat : msg.ipivq_range);
  }
  const long long need = ilu_liwork(n);
  if (liwork < need) return rep.finish(ifail, 1, msg.liwork, liwork, clamp_to_int(need));

  double amax = 0.0;
  for (int k = 0; k < nnz; ++k) amax = std::max(amax, magnitude(a[k]));
  const double tau_drop = lfill < 0 ? dtol * amax : 0.0;
  const double tau_pivot = kEps * std::max(amax, 10.0);
  int* w = iwork;
  const int status = eliminate(n, nnz, a, la, irow, icol, lfill, tau_drop, tau_pivot, omega, ps,
                               ipivp, ipivq, istr, idiag, nnzfac, npvmod, w, w + n + 1,
                               w + 2 * n + 1, w + 3 * n + 1, w + 4 * n + 2, w + 5 * n + 2,
                               w + 6 * n + 2);
  if (status == kTooLarge) return rep.finish(ifail, 4, msg.too_large);

  *nnzfac = finish_rows(n, nnz, a, irow, icol, istr, w + 6 * n + 2);

  // Invert the diagonal; the rows held l D, scale them to L.
  for (int i = 1; i <= n; ++i) {
    idiag[i - 1] = 0;
    for (int p = istr[i - 1] - 1; p < istr[i] - 1; ++p) {
      const int c = icol[p];
      if (c < i) {
        a[p] = mul(a[p], a[idiag[c - 1] - 1]);
      } else if (c == i) {
        if (a[p] == T{}) break;
        a[p] = T(1.0) / a[p];
        idiag[i - 1] = p + 1;
      }
    }
    if (idiag[i - 1] == 0) return rep.finish(ifail, 5, msg.serious);
  }
  return rep.finish(ifail);
}

// The solve's messages; S is the advice that names the routine pair.
#define KIV_ILU_SOLVE_MESSAGES(M, S)                                                     \
  M(check, KIV_TEXT_CHECK_OPTION) M(trans, KIV_TEXT_TRANS_OPTION)                        \
  M(n_small, KIV_TEXT_N_SMALL) M(istr_invalid, " ** On entry, ISTR appears to be invalid." S) \
  KIV_CS_ENTRY_ROWS(M, S)                                                                 \
  M(istr_row, " ** On entry, ISTR(I) is inconsistent with IROW:\n    I =%16ld." S)        \
  M(idiag, " ** On entry, IDIAG(I) appears to be incorrect:\n    I =%16ld." S)            \
  M(ipivp_range,                                                                          \
    " ** On entry, IPIVP(I) .lt. 1 or IPIVP(I) .gt. N:\n"                                 \
    "    I =%16ld, IPIVP(I) =%16ld, N =%16ld." S)                                         \
  M(ipivp_repeat, " ** On entry, IPIVP(I) is a repeated value:\n    I =%16ld." S)         \
  M(ipivq_range,                                                                          \
    " ** On entry, IPIVQ(I) .lt. 1 or IPIVQ(I) .gt. N:\n"                                 \
    "    I =%16ld, IPIVQ(I) =%16ld, N =%16ld." S)                                         \
  M(ipivq_repeat, " ** On entry, IPIVQ(I) is a repeated value:\n    I =%16ld." S)
#define KIV_ILU_SOLVE_REAL(M) KIV_ILU_SOLVE_MESSAGES(M, KIV_TEXT_ILU_ADVICE("F11DAF and F11DBF"))
#define KIV_ILU_SOLVE_COMPLEX(M) KIV_ILU_SOLVE_MESSAGES(M, KIV_TEXT_ILU_ADVICE("F11DNF and F11DPF"))
KIV_NAMED_MESSAGES(RealSolveMessages, KIV_ILU_SOLVE_REAL);
KIV_NAMED_MESSAGES(ComplexSolveMessages, KIV_ILU_SOLVE_COMPLEX);
#undef KIV_ILU_SOLVE_MESSAGES
#undef KIV_ILU_SOLVE_REAL
#undef KIV_ILU_SOLVE_COMPLEX

// The first position in FROM..TO-1 (0-based) with a column outside 1..N,
// 1-based.
inline int first_bad_column(const int* icol, int from, int to, int n) {
  for (int k = from; k < to; ++k)
    if (!in_range(icol[k], n)) return k + 1;
  return 0;
}

template <class T>
int solve(const char* trans, int n, const T* a, int la, const int* irow, const int* icol,
          int* ipivp, int* ipivq, const int* istr, const int* idiag, const char* check,
          const T* y, T* x, char* record, int* ifail, int trans_len, int check_len,
          int record_len) {
  const auto msg = std::conditional_t<kIsComplex<T>, ComplexSolveMessages, RealSolveMessages>{};
  // The messages of IPIVP (WHICH 0) and IPIVQ (1).
  const Message out_of_range[2] = {msg.ipivp_range, msg.ipivq_range};
  const Message repeated[2] = {msg.ipivp_repeat, msg.ipivq_repeat};
  Reporter rep(Twin<T>::name.F11DBF, record, record_len);
  // Reports permutation P (WHICH 0 IPIVP, 1 IPIVQ): an entry outside 1..N,
  // or a repeated value (X as marks).
  auto check_permutation = [&](int which, const int* p) {
    for (int i = 0; i < n; ++i)
      if (!in_range(p[i], n)) return rep.finish(ifail, 3, out_of_range[which], i + 1, p[i], n);
    if (const int i = first_repeat(p, n, x); i != 0)
      return rep.finish(ifail, 3, repeated[which], i);
    return 0;
  };

  const Option ck(check, check_len);
  if (!ck.is_one_of("CN")) return rep.finish(ifail, 1, msg.check, ck.shown().text);
  if (ck.letter() == 'C') {
    if (!factor_ok(rep, msg, n, la, irow, icol, istr, idiag, false)) return rep.finish(ifail);
    if (const int f = check_permutation(0, ipivp); f != 0) return f;
    if (const int f = check_permutation(1, ipivq); f != 0) return f;
  }
  const Option tr(trans, trans_len);
  if (!tr.is_one_of("NT")) return rep.finish(ifail, 1, msg.trans, tr.shown().text);
  const char t = tr.letter();
  if (n < 1) return rep.finish(ifail);

  // What memory safety needs, whatever was corrupted: the outer row starts
  // within the arrays; as the solve goes, each row inside them with its
  // diagonal inside it, every permutation value within 1..N, and every
  // column within 1..N (a column outside reads X(1) and fails the call).
  if (istr[0] < 1 || istr[n] < istr[0] || istr[n] - 1 > la)
    return rep.finish(ifail, 3, msg.istr_invalid);
  const int last = istr[n];
  const int* gather = t == 'N' ? ipivp : ipivq;
  int* scatter = t == 'N' ? ipivq : ipivp;
  const FactorKernels& kern = factor_kernels();
  const RealComplex<LuSolve>& solvers = t == 'N' ? kern.lu_solve : kern.lu_solve_trans;
  const LuSolve solver = kIsComplex<T> ? solvers.complex : solvers.real;
  unsigned bad = 0;
  int identity = 0;
  const int stop =
      solver(n, reinterpret_cast<const double*>(a), icol, istr, idiag, gather, scatter,
             reinterpret_cast<const double*>(y), reinterpret_cast<double*>(x), &bad, &identity);
  if (stop < 0) {
    const int i = -stop - 1;
    return rep.finish(ifail, 3, out_of_range[t == 'N' ? 0 : 1], i + 1, gather[i], n);
  }
  if (stop > 0) {
    const int i = stop - 1;
    return istr[i] > istr[i + 1] || istr[i + 1] > last ? rep.finish(ifail, 3, msg.istr_invalid)
                                                       : rep.finish(ifail, 3, msg.idiag, i + 1);
  }
  if (bad != 0) {
    const int k = first_bad_column(icol, istr[0] - 1, last - 1, n);
    return rep.finish(ifail, 3, msg.col_range, k, icol[k - 1], n);
  }

  // Identity permutations (no pivoting) need no rearrangement.
  if (identity != 0) return rep.finish(ifail);

  const sorting::Walk w = sorting::rearrange(scatter, 1, n, x);
  const int which = t == 'N' ? 1 : 0;
  if (w.ierr == 2) return rep.finish(ifail, 3, out_of_range[which], w.index, w.value, n);
  if (w.ierr == 3) {
    // X is no solution now; find the repeated entry with X as marks.
    return rep.finish(ifail, 3, repeated[which], first_repeat(scatter, n, x));
  }
  return rep.finish(ifail);
}

template <class T>
int factor_host(const int* n, const int* nnz, T* a, const int* la, int* irow, int* icol,
                const int* lfill, const double* dtol, const char* pstrat, const char* milu,
                int* ipivp, int* ipivq, int* istr, int* idiag, int* nnzfac, int* npvmod,
                int* iwork, const int* liwork, int* ifail) {
  return host_call(
      Twin<T>::name.F11DAF, ifail,
      [&] {
        POISON_INTEGERS(poison_count(*n, 1), istr);
        POISON_INTEGERS(*n, idiag);
        POISON_INTEGER(nnzfac);
        POISON_INTEGER(npvmod);
        POISON_INTEGERS(*liwork, iwork);
      },
      [&](char* rec) {
        return factor(*n, *nnz, a, *la, irow, icol, *lfill, *dtol, pstrat, milu, ipivp, ipivq,
                      istr, idiag, nnzfac, npvmod, iwork, *liwork, rec, ifail, 1, 1,
                      KIV2_RECORD_LEN);
      });
}

template <class T>
int solve_host(const char* trans, const int* n, const T* a, const int* la, const int* irow,
               const int* icol, int* ipivp, int* ipivq, const int* istr, const int* idiag,
               const char* check, const T* y, T* x, int* ifail) {
  return host_call(
      Twin<T>::name.F11DBF, ifail, [&] { poison(*n, x); },
      [&](char* rec) {
        return solve(trans, *n, a, *la, irow, icol, ipivp, ipivq, istr, idiag, check, y, x, rec,
                     ifail, 1, 1, KIV2_RECORD_LEN);
      });
}

}  // namespace
}  // namespace kiv::precon

KIV_TWIN_ENTRIES(int, F11DAZ, F11DNZ, kiv::precon::eliminate,
                 (int n, int nnz, T* a, int la, int* irow, int* icol, int lfill, double tau_drop,
                  double tau_pivot, double omega, int pstrat, int* ipivp, int* ipivq, int* istr,
                  int* idiag, int* nnzfac, int* npvmod, int* rowstart, int* colhead, int* count,
                  int* heap, int* heappos, int* spare, int* step),
                 (n, nnz, a, la, irow, icol, lfill, tau_drop, tau_pivot, omega, pstrat, ipivp,
                  ipivq, istr, idiag, nnzfac, npvmod, rowstart, colhead, count, heap, heappos,
                  spare, step))
KIV_TWIN_ENTRIES(int, F11DAF, F11DNF, kiv::precon::factor,
                 (int n, int nnz, T* a, int la, int* irow, int* icol, int lfill, double dtol,
                  const char* pstrat, const char* milu, int* ipivp, int* ipivq, int* istr,
                  int* idiag, int* nnzfac, int* npvmod, int* iwork, int liwork, char* record,
                  int* ifail, int pstrat_len, int milu_len, int record_len),
                 (n, nnz, a, la, irow, icol, lfill, dtol, pstrat, milu, ipivp, ipivq, istr, idiag,
                  nnzfac, npvmod, iwork, liwork, record, ifail, pstrat_len, milu_len, record_len))
KIV_TWIN_ENTRIES(int, F11DBF, F11DPF, kiv::precon::solve,
                 (const char* trans, int n, const T* a, int la, const int* irow, const int* icol,
                  int* ipivp, int* ipivq, const int* istr, const int* idiag, const char* check,
                  const T* y, T* x, char* record, int* ifail, int trans_len, int check_len,
                  int record_len),
                 (trans, n, a, la, irow, icol, ipivp, ipivq, istr, idiag, check, y, x, record,
                  ifail, trans_len, check_len, record_len))
KIV_TWIN_ENTRIES(int, F11DAF_HOST, F11DNF_HOST, kiv::precon::factor_host,
                 (const int* n, const int* nnz, T* a, const int* la, int* irow, int* icol,
                  const int* lfill, const double* dtol, const char* pstrat, const char* milu,
                  int* ipivp, int* ipivq, int* istr, int* idiag, int* nnzfac, int* npvmod,
                  int* iwork, const int* liwork, int* ifail, int, int),
                 (n, nnz, a, la, irow, icol, lfill, dtol, pstrat, milu, ipivp, ipivq, istr, idiag,
                  nnzfac, npvmod, iwork, liwork, ifail))
KIV_TWIN_ENTRIES(int, F11DBF_HOST, F11DPF_HOST, kiv::precon::solve_host,
                 (const char* trans, const int* n, const T* a, const int* la, const int* irow,
                  const int* icol, int* ipivp, int* ipivq, const int* istr, const int* idiag,
                  const char* check, const T* y, T* x, int* ifail, int, int),
                 (trans, n, a, la, irow, icol, ipivp, ipivq, istr, idiag, check, y, x, ifail))
