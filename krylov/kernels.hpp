// The dispatched vector kernels of the Krylov methods: one table of entry
// points per instruction-set path (frame/dispatch.hpp), all made from the
// one source in kernels.inc.  Declarations only: the path sources include
// this, and nothing inline may be compiled there for the baseline to share.
// Complex vectors are passed as their doubles (real, imaginary, ...).
#pragma once

namespace kiv::krylov {

struct VectorKernels {
  // sum x_i y_i over LEN doubles in eight chains (element i to chain i % 8,
  // combined in one fixed order); CROSS also gives the imaginary part of
  // the conjugated complex product, LEN then being twice the length.
  double (*sum_products)(long long len, const double* x, const double* y);
  void (*cross_sums)(long long len, const double* x, const double* y, double* re, double* im);
  // (x, y) and (z, y) in one pass over y, four chains (element i to chain
  // i % 4); for complex vectors XY and ZY get two doubles each.
  void (*dots_real)(int n, const double* y, const double* x, const double* z, double* xy,
                    double* zy);
  void (*dots_complex)(int n, const double* y, const double* x, const double* z, double* xy,
                       double* zy);
  // y += a x, element by element.
  void (*axpy_real)(int n, double a, const double* x, double* y);
  void (*axpy_complex)(int n, double ar, double ai, const double* x, double* y);

  // The methods' fused passes, [0] for real and [1] for complex vectors
  // (N elements of one or two doubles; a coefficient or a sum of the
  // scalar type is one or two doubles).  Each does per element the
  // operations of the loop it replaces in their order, and each sum runs in
  // four chains, element i to chain i % 4, summed (c0 + c1) + (c2 + c3).
  //
  // y = x + b y (b real), also to U: as 2N doubles for complex vectors.
  void (*direction)(long long len, double b, const double* x, double* y, double* u);
  // y = x - b y (b complex), also to U.
  void (*direction_sub_complex)(int n, const double* b, const double* x, double* y, double* u);
  // x += a p, r -= a v (a real), r also to U unless U is null; ||r||^2 and
  // ||x||^2.
  void (*two_updates[2])(int n, double a, const double* p, const double* v, double* x, double* r,
                         double* u, double* rr, double* xx);
  // w += c v, then (next, w) (conjugated), or ||w||^2 where NEXT is null.
  void (*gram_schmidt[2])(int n, const double* c, const double* v, const double* next, double* w,
                          double* sum);
  // x += v and ||x||^2.
  double (*add_norm[2])(int n, const double* v, double* x);
  // q = v and (s, v) (conjugated).
  void (*copy_dot[2])(int n, const double* v, const double* s, double* q, double* sum);
  // u = r = r - a q, then t += b w unless T is null.
  void (*residual_step[2])(int n, const double* a, const double* q, double* r, double* u,
                           const double* b, const double* w, double* t);
  // The one-direction minimal-residual step: with X, x += gx r and ||x||^2
  // (to XX); else u = a w + gx r.  Then r -= g r1, w -= g w1, ||r||^2 and
  // (s, r) (conjugated) for the new r.
  void (*mr_step[2])(int n, const double* a, const double* gx, const double* g, const double* s,
                     const double* r1, const double* w1, double* r, double* w, double* x,
                     double* u, double* rr, double* sr, double* xx);
  // sum |x_i| (|Re| + |Im|), weighted by |w_i| unless W is null.
  double (*sum_abs[2])(int n, const double* x, const double* w);
  // max |x_i| (|Re| + |Im|), weighted by |w_i| unless W is null; the first
  // NaN in order when there is one.
  double (*max_abs[2])(int n, const double* x, const double* w);
  // With X, x += a p and ||x||^2 (to XX); then r -= a v, ||r||^2 and,
  // unless S is null, (s, r) (conjugated).
  void (*step_sums[2])(int n, const double* a, const double* p, const double* v, const double* s,
                       double* x, double* r, double* rr, double* sr, double* xx);
  // CGS's directions: h = r + b q, then u = p = h + b (q + b p).
  void (*cgs_directions[2])(int n, const double* b, const double* r, const double* q, double* h,
                            double* p, double* u);
  // CGS's q = h - a v, then u = h = h + q.
  void (*cgs_q[2])(int n, const double* a, const double* v, double* h, double* q, double* u);
  // TFQMR's half-step: d = y + c d, x += e d, r = s2 r + c2 w; with RS,
  // ||r||^2 to RS and ||x||^2 to XS.
  void (*tfqmr_smooth[2])(int n, const double* c, const double* e, double s2, double c2,
                          const double* y, const double* w, double* d, double* x, double* r,
                          double* rs, double* xs);
  // w = a w, also to U (a real): as 2N doubles for complex vectors.
  void (*scale_to)(long long len, double a, double* w, double* u);
  // x += V y, V's K columns of N elements LD apart: per element
  // x_i + y_1 v_i1 + y_2 v_i2 + ..., in that order.
  void (*combine[2])(int n, int k, const double* y, const double* v, long long ld, double* x);
  // SYMMLQ's pass (krylov/symmlq.cpp) with the norm CODE (0 to 5), with a
  // preconditioner or not, the CG candidate guessed or not; COEF holds its
  // twelve coefficients (SymmlqCoef), LANES gets the four chains of the
  // measures of r, q, x_L and x_C and of ||q||^2 (5 x 4 doubles).
  void (*symmlq_pass[2])(int n, int code, bool precon, bool guess_cg, const double* coef,
                         double* res, const double* qc, double* qo, const double* v, double* u,
                         double* wbar, double* x, const double* w, double* lanes);
};

// The order of SYMMLQ's pass coefficients.
enum SymmlqCoef : int {
  kSqACur, kSqAPrev, kSqBack, kSqZc, kSqZs, kSqC, kSqS, kSqInvBeta, kSqRlCur, kSqRlNext,
  kSqZbar, kSqCoefCg, kSqCoefs
};

// The table of the path in force.
const VectorKernels& vector_kernels();

// Null where the build does not compile the path.
extern const VectorKernels* const kVectorSse2;
extern const VectorKernels* const kVectorAvx2;
extern const VectorKernels* const kVectorAvx512;

}  // namespace kiv::krylov
