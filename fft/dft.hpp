// Small DFTs, the arithmetic core of every radix kernel of the three engines:
// y_q = sum_p x_p exp(-+2 pi i pq/F) on F complex values held in locals.
#pragma once

#include "fft/fft.hpp"

namespace kiv::fft {
#include "fft/dft_ops.inc"
}  // namespace kiv::fft
