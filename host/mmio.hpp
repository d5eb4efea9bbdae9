// A strict Matrix Market reader and a vector writer for kivhost.  Every
// problem in a file is an Error naming the file, the line and what is wrong;
// nothing is read partially.
#pragma once

#include <complex>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kivhost::mm {

enum class Symmetry { general, symmetric, skew_symmetric, hermitian };

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Matrix {
  bool coordinate = true;
  bool complex = false;  // "integer" and "real" files are real
  Symmetry symmetry = Symmetry::general;
  int rows = 0, cols = 0;
  // Coordinate: one (irow, icol, value) per stored entry, 1-based, in file
  // order.  Array: values holds rows * cols elements by columns.
  std::vector<int> irow, icol;
  std::vector<std::complex<double>> values;
};

Matrix read(const std::string& path);

// TEXT as a message may show it: printable ASCII kept, every other byte
// escaped (\n, \t, \xNN), a backslash doubled, and text beyond LIMIT bytes
// cut with "..." and the full length.
std::string printable(std::string_view text, std::size_t limit = 40);

// A file opened for writing at once, so that an unwritable path is known
// before the work that fills it; "-" is standard output.  Error when it
// cannot be opened.  A regular file is written to a temporary file beside
// it and renamed over it by close(), so that a run that stops early leaves
// the old file, never a truncated one (the temporary file is removed then,
// also when SIGINT, SIGTERM or SIGHUP ends the run).
class Output {
 public:
  explicit Output(const std::string& path);
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  std::FILE* get() const { return file_; }
  // Flushes, closes and puts the file in place; Error when anything written
  // was lost (the old file then stays).
  void close();

 private:
  std::string path_;
  std::string temp_, target_;  // empty when written in place
  int slot_ = -1;              // where a signal finds temp_
  std::FILE* file_ = nullptr;
};

// Whether the two paths name one file: the same text, or the same file on
// disk.
bool same_file(const std::string& a, const std::string& b);

// The elements of a one-column or one-row matrix (array or coordinate),
// densely; an Error naming PATH for any other shape.
std::vector<std::complex<double>> dense_vector(const Matrix& m, const std::string& path);

// A dense vector as an array file, real (imaginary parts dropped) or complex,
// and the file closed; PATH "-" is standard output.
void write_vector(Output& out, const std::vector<std::complex<double>>& x, bool complex);
void write_vector(const std::string& path, const std::vector<std::complex<double>>& x,
                  bool complex);

}  // namespace kivhost::mm
