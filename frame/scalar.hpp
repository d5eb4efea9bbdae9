// The real and complex scalar helpers every template over the scalar type
// uses.  mul and cmul are the plain products, without std::complex's
// special-value path: they are the sums of products a dense product forms,
// and they give the same bits on every platform.
#pragma once

#include <cmath>
#include <complex>
#include <type_traits>

#include "kiv2.h"

// Runs X(T) for both scalar types: the explicit instantiations of a twin
// body are one line,
//   #define KIV_INSTANTIATE(T) template class Solver<T>;
//   KIV_FOR_SCALARS(KIV_INSTANTIATE)
#define KIV_FOR_SCALARS(X) X(double) X(::kiv::Complex)
// The same with one more argument passed through: X(A, T).
#define KIV_FOR_SCALARS_WITH(X, A) X(A, double) X(A, ::kiv::Complex)

namespace kiv {

using Complex = std::complex<double>;

template <class T>
inline constexpr bool kIsComplex = std::is_same_v<T, Complex>;

inline double re(double x) { return x; }
inline double re(Complex x) { return x.real(); }
inline double conj(double x) { return x; }
inline Complex conj(Complex x) { return std::conj(x); }

// a b.
inline double mul(double a, double b) { return a * b; }
inline Complex mul(Complex a, Complex b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}
inline Complex mul(Complex a, double b) { return {a.real() * b, a.imag() * b}; }
// conj(a) b.
inline double cmul(double a, double b) { return a * b; }
inline Complex cmul(Complex a, Complex b) {
  return {a.real() * b.real() + a.imag() * b.imag(), a.real() * b.imag() - a.imag() * b.real()};
}
// |a|^2.
inline double abs2(double a) { return a * a; }
inline double abs2(Complex a) { return a.real() * a.real() + a.imag() * a.imag(); }
// |Re| + |Im|: the magnitude that the complex 1- and infinity norms sum.
inline double abs1(double x) { return std::fabs(x); }
inline double abs1(Complex x) { return std::fabs(x.real()) + std::fabs(x.imag()); }
// |a|, the modulus of a complex a.
inline double magnitude(double a) { return a < 0.0 ? -a : a; }
inline double magnitude(Complex a) { return std::abs(a); }

// Fills X(1..N) with the poison value of its type.
inline void poison(int n, double* x) { POISON_REALS(n, x); }
inline void poison(int n, Complex* x) { POISON_COMPLEXES(n, x); }

}  // namespace kiv
