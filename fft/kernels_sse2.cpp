// The complex engine's kernels for the SSE2 baseline: one complex value per
// vector.
#define KIV_FFT_PATH sse2
#define KIV_FFT_WIDTH 1
#include "fft/kernels.inc"

const kiv::fft::ComplexKernels* const kiv::fft::kComplexSse2 = &kiv::fft::sse2::kTable;
