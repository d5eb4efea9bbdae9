/**
 * @file kiv2/common.h
 * @brief Shared definitions: the complex type, linkage, calling convention, message record
 *        length and the callback types.
 *
 * Part of kiv2.h, which a program includes; the conventions every routine shares are on
 * its page.
 */
#ifndef KIV2_COMMON_H
#define KIV2_COMMON_H

#ifdef __cplusplus
#include <complex>
/** @brief A complex value: two doubles, real part first (std::complex<double> in C++). */
typedef std::complex<double> kiv2_complex;
/** @brief C linkage for the declarations when compiled as C++. */
#define KIV2_EXTERN_C extern "C"
#else
/** @brief A complex value: two doubles, real part first (double _Complex in C). */
typedef double _Complex kiv2_complex;
/** @brief C linkage for the declarations when compiled as C++ (empty in C). */
#define KIV2_EXTERN_C
#endif

/** @brief Calling convention of every export and every host callback: stdcall on 32-bit x86,
 *  the platform default elsewhere. */
#if defined(__i386__) && defined(_WIN32)
#define KIV_CALL __stdcall
#elif defined(__i386__)
#define KIV_CALL __attribute__((stdcall))
#else
#define KIV_CALL
#endif

/** @brief Linkage and visibility of every export. */
#if defined(_WIN32)
#define KIV_API KIV2_EXTERN_C
#else
#define KIV_API KIV2_EXTERN_C __attribute__((visibility("default")))
#endif

/** @brief Length of the message record passed from a host wrapper to a body. */
#define KIV2_RECORD_LEN 200

/* Host callbacks: the caller's functions and the adapters a body calls them through. */
/**
 * @brief A function of one variable supplied by the caller: returns f(*x).
 * @param[in] x     address of the adapter's own copy of x.
 * @param[in] user1 first user word, as the caller passed it to the routine.
 * @param[in] user2 second user word, likewise.
 *
 * The user words are 4 bytes on 32-bit x86 and pointer-sized elsewhere, so
 * a C caller can hand its function a context pointer.  Called as KIV_CALL
 * (stdcall on 32-bit x86).
 */
typedef double(KIV_CALL* kiv2_fun1)(const double* x, void* user1, void* user2);

/**
 * @brief A function of a point of NDIM dimensions: returns f(x(1..NDIM)).
 * @param[in] ndim  address of the adapter's own copy of NDIM.
 * @param[in] x     the point, NDIM doubles.
 * @param[in] user1 first user word, untouched.
 * @param[in] user2 second user word, untouched.
 */
typedef double(KIV_CALL* kiv2_funn)(const int* ndim, const double* x, void* user1, void* user2);

/** @brief The adapter a body calls a kiv2_fun1 through (CALLBACK_X). */
typedef double(KIV_CALL* kiv2_adapter1)(kiv2_fun1 fn, double x, void* user1, void* user2);
/** @brief The adapter a body calls a kiv2_funn through (CALLBACK_NDIM_X). */
typedef double(KIV_CALL* kiv2_adaptern)(kiv2_funn fn, int ndim, const double* x, void* user1,
                                        void* user2);

#endif /* KIV2_COMMON_H */
