// Sparse matrix-vector products in coordinate storage: F11XAF, F11XNF
// (y = A x or y = A^T x, resp. A^H x) and F11XEF, F11XSF (symmetric resp.
// Hermitian matrices held by their lower triangle); one template over the
// value type and the format.
#include <algorithm>
#include <type_traits>

#include "frame/entries.hpp"
#include "frame/option.hpp"
#include "frame/scalar.hpp"
#include "frame/twins.hpp"
#include "frame/wrappers.hpp"
#include "sparse/storage.hpp"

namespace kiv::sparse {
namespace {

#define KIV_GENERAL_PRODUCT_MESSAGES(M) \
  M(check, KIV_TEXT_CHECK_OPTION) M(trans, KIV_TEXT_TRANS_OPTION) KIV_CS_CHECK_ROWS(M, "")
KIV_NAMED_MESSAGES(GeneralMessages, KIV_GENERAL_PRODUCT_MESSAGES);
#define KIV_SYMMETRIC_PRODUCT_MESSAGES(M) M(check, KIV_TEXT_CHECK_OPTION) KIV_SCS_CHECK_ROWS(M, "")
KIV_NAMED_MESSAGES(SymmetricMessages, KIV_SYMMETRIC_PRODUCT_MESSAGES);
#undef KIV_GENERAL_PRODUCT_MESSAGES
#undef KIV_SYMMETRIC_PRODUCT_MESSAGES

enum class Product { plain, transposed, symmetric };

// Entries whose column indices are checked together before any is used.
constexpr int kBlock = 512;

// Position of the first of C[0 .. len) outside 1..last+1, or LEN: four
// indices per compare, the scan of the block repeated only when one fails.
int first_outside(const int* c, int len, unsigned last) {
  typedef unsigned Index4 __attribute__((vector_size(16)));
  const Index4 limit = {last, last, last, last};
  Index4 out = {};
  int t = 0;
  for (; t + 4 <= len; t += 4) {
    Index4 v;
    __builtin_memcpy(&v, c + t, sizeof v);
    out |= (Index4)(v - 1u > limit);  // unsigned: INT_MIN - 1 cannot overflow
  }
  bool any = (out[0] | out[1] | out[2] | out[3]) != 0;
  for (; t < len; ++t) any |= static_cast<unsigned>(c[t]) - 1u > last;
  if (!any) return len;
  for (t = 0; t < len; ++t)
    if (static_cast<unsigned>(c[t]) - 1u > last) return t;
  return len;
}

// Y = op(A) X, the entries taken in storage order, one run of equal rows at
// a time.  The product proper keeps Y(row) in a register over a run and
// writes it once at the run's end: a row seen for the first time starts
// from zero (the rows skipped on the way are zeroed then), a row seen again
// (unsorted storage) from its value, so that the sums are those of a
// scatter in storage order.  The other two scatter into Y, zeroed first.
// No index is used before it is checked, even when the storage was not:
// the columns of a block of entries at once, a row where a run starts.
// Returns the 1-based position of the first entry with a bad index (Y then
// holds nothing useful), or 0.
template <Product op, class T>
int multiply(int n, int nnz, const T* a, const int* irow, const int* icol, const T* x, T* y) {
  if (n < 1) return nnz > 0 ? 1 : 0;
  const unsigned last = static_cast<unsigned>(n) - 1;
  if constexpr (op != Product::plain) std::fill(y, y + n, T{});
  int filled = 0;  // rows 1..filled of Y have been started
  int i = 0;       // the row of the open run, 0 before the first
  T s{}, xi{};
  auto close = [&] {
    if constexpr (op != Product::transposed) {
      if (i != 0) y[i - 1] = s;
    }
  };
  for (int k = 0; k < nnz;) {
    const int end = nnz - k > kBlock ? k + kBlock : nnz;
    const int bad = k + first_outside(icol + k, end - k, last);
    for (; k < bad; ++k) {
      const int r = irow[k];
      if (r != i) {
        close();
        if (static_cast<unsigned>(r) - 1u > last) return k + 1;
        i = r;
        if constexpr (op == Product::plain) {
          if (r > filled) {
            std::fill(y + filled, y + r - 1, T{});
            filled = r;
            s = T{};
          } else {
            s = y[r - 1];
          }
        } else {
          xi = x[r - 1];
          if constexpr (op == Product::symmetric) s = y[r - 1];
        }
      }
      const int j = icol[k];
      if constexpr (op == Product::transposed) {
        y[j - 1] += mul(conj(a[k]), xi);
      } else {
        s += mul(a[k], x[j - 1]);
        if (op == Product::symmetric && j != i) y[j - 1] += mul(conj(a[k]), xi);
      }
    }
    if (bad < end) return bad + 1;
  }
  close();
  if constexpr (op == Product::plain) std::fill(y + filled, y + n, T{});
  return 0;
}

// The body of the four products; SYM selects the Hermitian (symmetric)
// ones, which take no TRANS.
template <bool sym, class T>
int product(const char* name, const char* trans, int n, int nnz, const T* a, const int* irow,
            const int* icol, const char* check, const T* x, T* y, char* record, int* ifail,
            int trans_len, int check_len, int record_len) {
  Reporter rep(name, record, record_len);
  const auto msg = std::conditional_t<sym, SymmetricMessages, GeneralMessages>{};
  const Option ck(check, check_len);
  if (!ck.is_one_of("CN")) return rep.finish(ifail, 1, msg.check, ck.shown().text);
  if (ck.letter() == 'C' && !storage_ok(rep, msg, n, nnz, irow, icol, 2, 3, sym))
    return rep.finish(ifail);
  int bad = 0;
  if constexpr (sym) {
    bad = multiply<Product::symmetric>(n, nnz, a, irow, icol, x, y);
  } else {
    const Option t(trans, trans_len);
    if (!t.is_one_of("NT")) return rep.finish(ifail, 1, msg.trans, t.shown().text);
    bad = t.letter() == 'N' ? multiply<Product::plain>(n, nnz, a, irow, icol, x, y)
                            : multiply<Product::transposed>(n, nnz, a, irow, icol, x, y);
  }
  if (bad != 0) {
    // Only an unchecked matrix gets here.  Y is not computed: poisoned.
    poison(n, y);
    const bool row = irow[bad - 1] < 1 || irow[bad - 1] > n;
    report_entry(rep, msg, row ? 4 : 5, bad, n, irow, icol, 3, sym);
  }
  return rep.finish(ifail);
}

}  // namespace

template <class T>
int general_product(const char* trans, int n, int nnz, const T* a, const int* irow,
                    const int* icol, const char* check, const T* x, T* y, char* record,
                    int* ifail, int trans_len, int check_len, int record_len) {
  return product<false>(Twin<T>::name.F11XAF, trans, n, nnz, a, irow, icol, check, x, y, record,
                        ifail, trans_len, check_len, record_len);
}

template <class T>
int hermitian_product(int n, int nnz, const T* a, const int* irow, const int* icol,
                      const char* check, const T* x, T* y, char* record, int* ifail,
                      int check_len, int record_len) {
  return product<true>(Twin<T>::name.F11XEF, nullptr, n, nnz, a, irow, icol, check, x, y, record,
                       ifail, 0, check_len, record_len);
}

template <class T>
int general_product_host(const char* trans, const int* n, const int* nnz, const T* a,
                         const int* irow, const int* icol, const char* check, const T* x, T* y,
                         int* ifail) {
  return host_call(
      Twin<T>::name.F11XAF, ifail, [&] { poison(*n, y); },
      [&](char* rec) {
        return Twin<T>::F11XAF(trans, *n, *nnz, a, irow, icol, check, x, y, rec, ifail, 1, 1,
                               KIV2_RECORD_LEN);
      });
}

template <class T>
int hermitian_product_host(const int* n, const int* nnz, const T* a, const int* irow,
                           const int* icol, const char* check, const T* x, T* y, int* ifail) {
  return host_call(
      Twin<T>::name.F11XEF, ifail, [&] { poison(*n, y); },
      [&](char* rec) {
        return Twin<T>::F11XEF(*n, *nnz, a, irow, icol, check, x, y, rec, ifail, 1,
                               KIV2_RECORD_LEN);
      });
}

}  // namespace kiv::sparse

KIV_TWIN_ENTRIES(int, F11XAF, F11XNF, kiv::sparse::general_product,
                 (const char* trans, int n, int nnz, const T* a, const int* irow, const int* icol,
                  const char* check, const T* x, T* y, char* record, int* ifail, int trans_len,
                  int check_len, int record_len),
                 (trans, n, nnz, a, irow, icol, check, x, y, record, ifail, trans_len, check_len,
                  record_len))
KIV_TWIN_ENTRIES(int, F11XEF, F11XSF, kiv::sparse::hermitian_product,
                 (int n, int nnz, const T* a, const int* irow, const int* icol, const char* check,
                  const T* x, T* y, char* record, int* ifail, int check_len, int record_len),
                 (n, nnz, a, irow, icol, check, x, y, record, ifail, check_len, record_len))
KIV_TWIN_ENTRIES(int, F11XAF_HOST, F11XNF_HOST, kiv::sparse::general_product_host,
                 (const char* trans, const int* n, const int* nnz, const T* a, const int* irow,
                  const int* icol, const char* check, const T* x, T* y, int* ifail, int, int),
                 (trans, n, nnz, a, irow, icol, check, x, y, ifail))
KIV_TWIN_ENTRIES(int, F11XEF_HOST, F11XSF_HOST, kiv::sparse::hermitian_product_host,
                 (const int* n, const int* nnz, const T* a, const int* irow, const int* icol,
                  const char* check, const T* x, T* y, int* ifail, int),
                 (n, nnz, a, irow, icol, check, x, y, ifail))
