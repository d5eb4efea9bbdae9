// kivhost fft: the discrete Fourier transform of a sequence in a Matrix
// Market file, by the library's FFTs, written as a Matrix Market array.
#include <climits>
#include <complex>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli.hpp"
#include "kiv2.h"
#include "mmio.hpp"
#include "tour.hpp"

namespace kivhost {
namespace {

// Name shown in every message of this command and passed to usage_error.
constexpr const char* kName = "fft";

constexpr const char* kHelp =
    "Usage: kivhost fft [--real] [--inverse] [--odd] FILE\n"
    "Transform the sequence in FILE (a Matrix Market array or coordinate file of\n"
    "one column or one row) and write the result to standard output as a\n"
    "Matrix Market array.\n"
    "\n"
    "Both directions scale by 1/sqrt(n): z_k = sum_j x_j exp(-+2 pi i jk/n) /\n"
    "sqrt(n), with the minus sign forward.\n"
    "\n"
    "Options:\n"
    "  --real       FILE holds a real sequence x_0..x_{n-1}; the result is the\n"
    "               half spectrum z_0..z_{n/2} (the rest are its conjugates).\n"
    "               With --inverse, FILE holds that half spectrum and the result\n"
    "               is the real sequence\n"
    "  --inverse    the backward transform (exp(+2 pi i jk/n))\n"
    "  --odd        with --real --inverse: the sequence has odd length 2h-1 for\n"
    "               h values in FILE (default: even length 2h-2)\n"
    "  -h, --help   show this help and exit\n";

// Prints one stderr line with the library's IFAIL and the captured library text, adding ": " only
// when that text is non-empty, and returns kExitFailed (1).
int fail(int ifail, const std::string& message) {
  std::fprintf(stderr, "kivhost fft: the transform failed, IFAIL = %d%s%s\n", ifail,
               message.empty() ? "" : ": ", message.c_str());
  return kExitFailed;
}

// Why a sequence of LEN values in the file cannot be transformed here, or
// "": the library indexes its workspace (2n complex values; 3n + 2 reals for
// a real transform) by int, and the data and workspace must fit this
// machine's memory.
std::string too_long(long long len, bool real, bool inverse, bool odd) {
  // For --real --inverse LEN counts half-spectrum values, so the sequence is longer: LEN 5 gives n
  // = 8, or 9 with --odd.
  const long long n = real && inverse ? (odd ? 2 * len - 1 : 2 * len - 2) : len;
  // Real transforms need 3n + 2 doubles of workspace, complex ones 2n complex values: n = 8 gives
  // 26 or 16.
  const long long work = real ? 3 * n + 2 : 2 * n;
  if (work > INT_MAX)
    return "a sequence of " + std::to_string(n) + " values needs a workspace of " +
           std::to_string(work) + " elements, more than the library can index";
  // Bytes: the values read, the transformed copy and the workspace.
  const double bytes = real ? 16.0 * len + 8.0 * (n + 2) + 8.0 * work + 16.0 * n
                            : 16.0 * len + 16.0 * work + 16.0 * n;
  // A memory of 0 means unknown, so only the int limit is checked then.
  const double memory = physical_memory();
  if (memory > 0.0 && bytes > memory) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "a sequence of %lld values needs %.1f GB, more than this machine's memory "
                  "(%.1f GB)",
                  n, bytes / 1e9, memory / 1e9);
    return text;
  }
  // An empty reason means the sequence may be transformed.
  return "";
}

int run(int argc, char** argv) {
  bool real = false, inverse = false, odd = false;
  std::string path;
  // A lone "-" fails the size > 1 test and is taken as the file path, not as an option.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--real")
      real = true;
    else if (arg == "--inverse")
      inverse = true;
    else if (arg == "--odd")
      odd = true;
    else if (arg.size() > 1 && arg[0] == '-')
      return usage_error(kName, "unknown option '" + mm::printable(arg) + "'");
    else if (!path.empty())
      return usage_error(kName, "more than one file");
    else
      path = arg;
  }
  if (path.empty()) return usage_error(kName, "missing the input FILE");
  if (odd && !(real && inverse))
    return usage_error(kName, "--odd applies to --real --inverse only");

  std::vector<std::complex<double>> data;
  bool complex_input = false;
  try {
    // Read and format errors arrive as mm::Error and end the command with kExitUsage.
    const mm::Matrix m = mm::read(path);
    // A coordinate file may declare a sequence far longer than its entries:
    // its length is checked before the dense copy is made.
    if (m.rows == 1 || m.cols == 1)
      if (const std::string why = too_long(1LL * m.rows * m.cols, real, inverse, odd); !why.empty())
        return input_error(kName, path + ": " + why);
    data = mm::dense_vector(m, path);
    // Kept because the matrix goes out of scope at the end of the try block.
    complex_input = m.complex;
  } catch (const mm::Error& e) {
    std::fprintf(stderr, "kivhost fft: %s\n", e.what());
    return kExitUsage;
  }
  // The library's errors then return with IFAIL set and their message lines only, which the
  // capture collects for fail().
  int ifail = kQuietSoft;
  std::vector<std::complex<double>> out;
  if (!real) {
    const auto pcf = KIVHOST_ENTRY(C06PCF_HOST);
    const int n = static_cast<int>(data.size());
    std::vector<std::complex<double>> work(2 * data.size());
    // Must be alive during the call so that the library's lines go into the failure message, not
    // onto the output.
    MessageCapture capture;
    // Transforms DATA in place; the trailing 1 is the length of the direction string.
    pcf(inverse ? "B" : "F", data.data(), &n, work.data(), &ifail, 1);
    if (ifail != 0) return fail(ifail, capture.text());
    out = std::move(data);
  } else {
    const auto ppf = KIVHOST_ENTRY(C06PPF_HOST);
    // Only the forward real transform reads real values; the inverse reads complex half-spectrum
    // values.
    if (!inverse && complex_input) return usage_error(kName, path + ": --real needs real data");
    const std::size_t h = data.size();
    // With h = 1 an even length would be 2h - 2 = 0, so a single value is refused unless --odd
    // makes n = 1.
    if (inverse && h < 2 && !odd)
      return usage_error(kName, path + ": a half spectrum of one value needs --odd");
    // Example: h = 5 gives n = 8, or 9 with --odd.
    const std::size_t n = inverse ? (odd ? 2 * h - 1 : 2 * h - 2) : h;
    const int m = 1, len = static_cast<int>(n);
    // n + 2 doubles hold the n/2 + 1 complex pairs of a half spectrum: n = 8 needs 5 pairs, 10
    // doubles.
    std::vector<double> x(n + 2, 0.0), work(3 * n + 2);
    if (!inverse) {
      for (std::size_t j = 0; j < n; ++j) x[j] = data[j].real();
    } else {
      // The half spectrum is stored as interleaved real and imaginary parts.
      for (std::size_t k = 0; k < h; ++k) x[2 * k] = data[k].real(), x[2 * k + 1] = data[k].imag();
    }
    MessageCapture capture;
    ppf(inverse ? "B" : "F", &m, &len, x.data(), work.data(), &ifail, 1);
    if (ifail != 0) return fail(ifail, capture.text());
    if (!inverse) {
      // The result is the n/2 + 1 leading pairs, for example k = 0..4 for n = 8.
      for (std::size_t k = 0; k <= n / 2; ++k) out.emplace_back(x[2 * k], x[2 * k + 1]);
    } else {
      for (std::size_t j = 0; j < n; ++j) out.emplace_back(x[j], 0.0);
    }
  }
  try {
    // "-" writes to standard output; the third argument is false only for the real sequence of
    // --real --inverse.
    mm::write_vector("-", out, !(real && inverse));
  } catch (const mm::Error& e) {
    std::fprintf(stderr, "kivhost fft: %s\n", e.what());
    return kExitUsage;
  }
  return EXIT_SUCCESS;
}

}  // namespace

// Registered during static initialisation, which puts "fft" in the command list before main runs.
KIVHOST_COMMAND("fft", "Fourier transform of a sequence in a Matrix Market file", kHelp, run);

}  // namespace kivhost
