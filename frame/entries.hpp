// The C entry points, written as one line per routine: each forwards its
// arguments unchanged to the routine's C++ body.
//
// A matrix-level routine's two entries pass the entry selector: the
// library-name entry 0, the standard-name entry 1.
//
//   KIV_ENTRIES(F08PEF_DHSEQR, F08PEF, DHSEQR, (const char* job, ..., int compz_len),
//               (job, ..., compz_len))
//
// A real and complex twin pair forwards to one template body, which deduces
// the scalar type from the arguments.  PARAMS spells the scalar T: double in
// the real entry, kiv2_complex in the complex one.
//
//   KIV_TWIN_ENTRIES(int, F11DBF, F11DPF, kiv::precon::solve,
//                    (const char* trans, int n, const T* a, ...), (trans, n, a, ...))
#pragma once

#include "kiv2.h"

#define KIV_UNPAREN(...) __VA_ARGS__
#define KIV_ENTRIES(ROUTINE, LIB, STD, PARAMS, ARGS)                 \
  void KIV_CALL LIB PARAMS { ROUTINE(0, KIV_UNPAREN ARGS); }         \
  void KIV_CALL STD PARAMS { ROUTINE(1, KIV_UNPAREN ARGS); }

// Each entry sits in a namespace of its own that names T; a function with
// C linkage is the same function in every namespace, so the entry defines
// the one kiv2.h declares.  The definition repeats KIV_API: a definition
// inside a namespace takes the default hidden visibility otherwise.
#define KIV_TWIN_ENTRIES(RET, REAL, CPLX, BODY, PARAMS, ARGS)  \
  KIV_ENTRY_FOR_(double, RET, REAL, BODY, PARAMS, ARGS)        \
  KIV_ENTRY_FOR_(kiv2_complex, RET, CPLX, BODY, PARAMS, ARGS)
#define KIV_ENTRY_FOR_(SCALAR, RET, NAME, BODY, PARAMS, ARGS)  \
  namespace kiv::entries::NAME##_ {                            \
  using T = SCALAR;                                            \
  KIV_API RET KIV_CALL NAME PARAMS { return BODY(KIV_UNPAREN ARGS); }   \
  }
