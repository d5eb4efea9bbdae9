// Sparse matrix-vector products in coordinate storage: F11XAF, F11XNF
// (y = A x or y = A^T x, resp. A^H x) and F11XEF, F11XSF (symmetric resp.
// Hermitian matrices held by their lower triangle); one template over the
// value type and the format.
#include <type_traits>

#include "frame/entries.hpp"
#include "frame/option.hpp"
#include "frame/scalar.hpp"
#include "frame/twins.hpp"
#include "frame/wrappers.hpp"
#include "sparse/kernels.hpp"
#include "sparse/storage.hpp"

namespace kiv::sparse {
namespace {

// The general table holds the CHECK and TRANS texts, then the CS check rows with nothing appended
// to the entry texts.
#define KIV_GENERAL_PRODUCT_MESSAGES(M) \
  M(check, KIV_TEXT_CHECK_OPTION) M(trans, KIV_TEXT_TRANS_OPTION) KIV_CS_CHECK_ROWS(M, "")
KIV_NAMED_MESSAGES(GeneralMessages, KIV_GENERAL_PRODUCT_MESSAGES);
// The symmetric table has no TRANS text and takes the SCS rows, whose column text bounds ICOL by
// IROW.
#define KIV_SYMMETRIC_PRODUCT_MESSAGES(M) M(check, KIV_TEXT_CHECK_OPTION) KIV_SCS_CHECK_ROWS(M, "")
KIV_NAMED_MESSAGES(SymmetricMessages, KIV_SYMMETRIC_PRODUCT_MESSAGES);
#undef KIV_GENERAL_PRODUCT_MESSAGES
#undef KIV_SYMMETRIC_PRODUCT_MESSAGES

// Selects the kernel entry; symmetric covers both the real symmetric kernel and the complex
// Hermitian one.
enum class Product { plain, transposed, symmetric };

// Y = op(A) X on the kernels of the path in force (sparse/kernels.hpp):
// the 1-based position of the first entry with a bad index, or 0.
template <Product op, class T>
int multiply(int n, int nnz, const T* a, const int* irow, const int* icol, const T* x, T* y) {
  const ProductKernels& k = product_kernels();
  Multiply f;
  // Only the value type picks the real or complex entries; OP then picks among the three of that
  // set.
  if constexpr (kIsComplex<T>)
    f = op == Product::plain        ? k.plain_complex
        : op == Product::transposed ? k.transposed_complex
                                    : k.symmetric_complex;
  else
    f = op == Product::plain ? k.plain_real : op == Product::transposed ? k.transposed_real
                                                                       : k.symmetric_real;
  // A complex array is an array of its doubles, real part first.
  return f(n, nnz, reinterpret_cast<const double*>(a), irow, icol,
           reinterpret_cast<const double*>(x), reinterpret_cast<double*>(y));
}

// The body of the four products; SYM selects the Hermitian (symmetric)
// ones, which take no TRANS.
template <bool sym, class T>
int product(const char* name, const char* trans, int n, int nnz, const T* a, const int* irow,
            const int* icol, const char* check, const T* x, T* y, char* record, int* ifail,
            int trans_len, int check_len, int record_len) {
  Reporter rep(name, record, record_len);
  // Picks the SCS or CS texts, so that a column failure shows IROW(I) or N, matching the SYM flag
  // passed to report_entry.
  const auto msg = std::conditional_t<sym, SymmetricMessages, GeneralMessages>{};
  const Option ck(check, check_len);
  // CHECK is validated before anything else, with IFAIL 1. A bad TRANS is only seen after the
  // storage check passes, so bad storage with CHECK = 'C' hides it.
  if (!ck.is_one_of("CN")) return rep.finish(ifail, 1, msg.check, ck.shown().text);
  // With 'C', size failures (N, NNZ) give IFAIL 2 and entry failures give IFAIL 3. With 'N', the
  // storage is not checked and only the kernel's own index test guards it.
  if (ck.letter() == 'C' && !storage_ok(rep, msg, n, nnz, irow, icol, 2, 3, sym))
    return rep.finish(ifail);
  int bad = 0;
  // The symmetric path never reads TRANS, so hermitian_product can pass a null pointer and length
  // 0.
  if constexpr (sym) {
    bad = multiply<Product::symmetric>(n, nnz, a, irow, icol, x, y);
  } else {
    const Option t(trans, trans_len);
    if (!t.is_one_of("NT")) return rep.finish(ifail, 1, msg.trans, t.shown().text);
    // 'N' gives A X; 'T' gives the transposed product (complex: conjugate-transposed).
    bad = t.letter() == 'N' ? multiply<Product::plain>(n, nnz, a, irow, icol, x, y)
                            : multiply<Product::transposed>(n, nnz, a, irow, icol, x, y);
  }
  if (bad != 0) {
    // Only an unchecked matrix gets here.  Y is not computed: poisoned.
    poison(n, y);
    // The kernel tests an entry's row before its column, so a bad row gives code 4, and a good row
    // with a bad column gives code 5. For example, N = 3 and the entry (2, 4) give code 5 and
    // IFAIL 3.
    const bool row = irow[bad - 1] < 1 || irow[bad - 1] > n;
    report_entry(rep, msg, row ? 4 : 5, bad, n, irow, icol, 3, sym);
  }
  return rep.finish(ifail);
}

}  // namespace

// The general entry takes its routine name from Twin<T> for the value type and forwards TRANS.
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
  // The symmetric entry has no TRANS: it is passed as null with length 0 and is never read, since
  // sym is true.
  return product<true>(Twin<T>::name.F11XEF, nullptr, n, nnz, a, irow, icol, check, x, y, record,
                       ifail, 0, check_len, record_len);
}

template <class T>
int general_product_host(const char* trans, const int* n, const int* nnz, const T* a,
                         const int* irow, const int* icol, const char* check, const T* x, T* y,
                         int* ifail) {
  // host_call receives two lambdas: one that poisons Y, and one that runs the full routine on a
  // record buffer that host_call supplies.
  return host_call(
      Twin<T>::name.F11XAF, ifail, [&] { poison(*n, y); },
      [&](char* rec) {
        // The host entries pass no string lengths, so CHECK and TRANS are given length 1 and only
        // their first character is read as the option.
        return Twin<T>::F11XAF(trans, *n, *nnz, a, irow, icol, check, x, y, rec, ifail, 1, 1,
                               KIV2_RECORD_LEN);
      });
}

template <class T>
int hermitian_product_host(const int* n, const int* nnz, const T* a, const int* irow,
                           const int* icol, const char* check, const T* x, T* y, int* ifail) {
  // Works as the general host entry does, without TRANS.
  return host_call(
      Twin<T>::name.F11XEF, ifail, [&] { poison(*n, y); },
      [&](char* rec) {
        return Twin<T>::F11XEF(*n, *nnz, a, irow, icol, check, x, y, rec, ifail, 1,
                               KIV2_RECORD_LEN);
      });
}

}  // namespace kiv::sparse

// Exports each routine pair, the real and complex names, over one template; the host entries take
// trailing unnamed length arguments that they do not use.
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
