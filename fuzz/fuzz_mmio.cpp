// kivhost's Matrix Market reader on arbitrary bytes: a file is read whole
// or refused with one message of printable ASCII and bounded length; what
// is read keeps its indices within the matrix, its values finite and its
// count within the size line, and allocates by what the file holds.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "mmio.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kivhost::mm;
  static const std::string path = "/tmp/fuzz_mmio_" + std::to_string(getpid()) + ".mtx";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  try {
    const Matrix m = read(path);
    if (m.rows < 1 || m.cols < 1) __builtin_trap();
    if (m.coordinate) {
      if (m.irow.size() != m.values.size() || m.icol.size() != m.values.size()) __builtin_trap();
      for (std::size_t k = 0; k < m.values.size(); ++k)
        if (m.irow[k] < 1 || m.irow[k] > m.rows || m.icol[k] < 1 || m.icol[k] > m.cols)
          __builtin_trap();
    } else if (m.values.size() != static_cast<std::size_t>(m.rows) * m.cols) {
      __builtin_trap();
    }
    for (const auto& v : m.values)
      if (!std::isfinite(v.real()) || !std::isfinite(v.imag())) __builtin_trap();
    // Every value took at least two bytes of the file.
    if (m.values.size() > size / 2 + 1) __builtin_trap();
    if ((m.rows == 1 || m.cols == 1) && static_cast<long long>(m.rows) * m.cols <= 1 << 16)
      (void)dense_vector(m, path);
  } catch (const Error& e) {
    const std::string_view what = e.what();
    if (what.size() > path.size() + 400) __builtin_trap();
    for (const char c : what)
      if (c < 0x20 || c > 0x7e) __builtin_trap();
  }
  return 0;
}
