/* The public headers compiled as strict C99 and as C++ (the build makes both);
 * a declaration that only one language accepts fails the build.  A chapter
 * header stands on its own (sparse.h first), and every header may be included
 * again (a repeated typedef is an error in C99).  Taking a few addresses makes
 * the declarations' types be checked. */
#include "kiv2/sparse.h"
#include "kiv2.h"
#include "kiv2.h"
#include "kiv2/common.h"
#include "kiv2/frame.h"
#include "kiv2/dense.h"
#include "kiv2/roots.h"
#include "kiv2/fft.h"
#include "kiv2/quadrature.h"
#include "kiv2/sparse.h"
#include "kiv2/krylov.h"
#include "kiv2/precon.h"
#include "kiv2/sorting.h"
#include "kiv2/special.h"

typedef int(KIV_CALL *kiv2_check_fft)(double *, const int *, double *, int *);

int kiv2_header_check(void) {
  kiv2_check_fft f = C06FAF_HOST;
  void *(*entry)(const char *) = kiv2_entry;
  return f != 0 && entry != 0;
}
