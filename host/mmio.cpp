/*
 * Reads a Matrix Market file into a Matrix with strict checks, and writes a dense vector back as
 * an array file. A Reader wraps the input stream, counts lines and knows the file size, and throws
 * Error prefixed with path:line for any problem it finds. read() runs read_header, then the size
 * line, then read_coordinate or read_array. Output writes a regular file to a temporary file
 * beside it, which close() flushes, syncs and renames over the target. A fixed table of temporary
 * paths lets a signal handler unlink them before the process dies.
 */
#include "mmio.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <numeric>
#include <string_view>
#include <tuple>

namespace kivhost::mm {
namespace {

// Tokens are runs of non-blank characters between spaces or tabs, so " 3\t4  5" gives
// {"3","4","5"}. The views point into LINE, and for the reader's line they stay valid only until
// the next call to next().
std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char keeps bytes above 0x7f out of tolower's undefined negative range.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

class Reader {
 public:
  // The file is opened in binary mode so that a CRLF line keeps its '\r', which next() then
  // strips.
  explicit Reader(const std::string& path) : path_(path), in_(path, std::ios::binary) {
    if (!in_) throw Error(path + ": " + std::strerror(errno));
    // A folder opens like a file and fails at the first read.
    if (struct stat st; stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
      throw Error(path + ": " + std::strerror(EISDIR));
    // The size bounds what the file can hold (unknown for a pipe).
    in_.seekg(0, std::ios::end);
    // After seeking to the end, tellg gives the size; a stream that cannot seek, such as a pipe,
    // gives -1.
    size_ = in_ ? static_cast<long long>(in_.tellg()) : -1;
    // The failed or finished seek must be cleared before the rewind can succeed.
    in_.clear();
    in_.seekg(0, std::ios::beg);
    if (!in_) {
      size_ = -1;
      in_.clear();
    }
  }

  // The bytes after the current line, or -1 when unknown.
  long long remaining() {
    if (size_ < 0) return -1;
    const auto at = in_.tellg();
    // After getline has hit the end, tellg fails; at end of file nothing remains, otherwise the
    // position is unknown.
    if (at < 0) return in_.eof() ? 0 : -1;
    return size_ - static_cast<long long>(at);
  }

  [[noreturn]] void fail(const std::string& what) const { fail_at(line_no_, what); }
  [[noreturn]] void fail_at(int line, const std::string& what) const {
    throw Error(path_ + ":" + std::to_string(line) + ": " + what);
  }

  // The next line (without its end), or false at the end of the file.
  bool next() {
    if (!std::getline(in_, line_)) {
      if (in_.bad()) fail(std::strerror(errno));
      ++line_no_;  // errors at the end name the line after the last
      return false;
    }
    ++line_no_;
    // Strips the '\r' of a CRLF line end.
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    return true;
  }

  // The next line that is neither blank nor a comment.
  bool next_data() {
    while (next()) {
      const auto first = line_.find_first_not_of(" \t");
      // A line counts as a comment when its first non-blank character is '%'.
      if (first != std::string::npos && line_[first] != '%') return true;
    }
    return false;
  }

  const std::string& line() const { return line_; }
  int line_no() const { return line_no_; }

  // The whole token must parse: "12x" and an empty token both fail. The value must fit an int, so
  // "3000000000" is out of range even though it fits a long long. The callers then cast the result
  // to int.
  long long integer(std::string_view token, const char* what) const {
    const std::string s(token);
    // strtoll sets errno only on overflow, so errno is cleared first to tell a real ERANGE from a
    // stale one.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (end == s.c_str() || end != s.c_str() + s.size())
      fail(std::string(what) + " '" + printable(s) + "' is not an integer");
    if (errno == ERANGE || v > std::numeric_limits<int>::max() ||
        v < std::numeric_limits<int>::min())
      fail(std::string(what) + " " + printable(s) + " is out of range");
    return v;
  }

  double real(std::string_view token) const {
    const std::string s(token);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || end != s.c_str() + s.size())
      fail("non-numeric value '" + printable(s) + "'");
    // strtod accepts "nan" and "inf", and "1e400" overflows to infinity; each of these fails here.
    if (!std::isfinite(v)) fail("value '" + printable(s) + "' is not finite");
    return v;
  }

 private:
  std::string path_;
  std::ifstream in_;
  std::string line_;
  int line_no_ = 0;
  long long size_ = -1;
};

void read_header(Reader& r, Matrix& m) {
  if (!r.next()) r.fail("empty file");
  const auto t = split(r.line());
  // The banner is matched exactly; the four words after it are compared in lower case.
  if (t.empty() || t[0] != "%%MatrixMarket")
    r.fail("not a Matrix Market file (the first line must start with %%MatrixMarket)");
  if (t.size() != 5)
    r.fail("the header needs 4 words after %%MatrixMarket: object, format, field, symmetry");
  if (lower(t[1]) != "matrix") r.fail("unsupported object '" + printable(t[1]) + "' (only matrix)");
  const std::string format = lower(t[2]), field = lower(t[3]), symmetry = lower(t[4]);
  if (format == "coordinate")
    m.coordinate = true;
  else if (format == "array")
    m.coordinate = false;
  else
    r.fail("unknown format '" + printable(t[2]) + "' (coordinate or array)");
  // Real, double and integer files all load as real values held in complex<double>.
  if (field == "real" || field == "double" || field == "integer")
    m.complex = false;
  else if (field == "complex")
    m.complex = true;
  else if (field == "pattern")
    r.fail("unsupported field 'pattern': the solver needs values");
  else
    r.fail("unknown field '" + printable(t[3]) + "' (real, integer or complex)");
  if (symmetry == "general")
    m.symmetry = Symmetry::general;
  else if (symmetry == "symmetric")
    m.symmetry = Symmetry::symmetric;
  else if (symmetry == "skew-symmetric")
    m.symmetry = Symmetry::skew_symmetric;
  else if (symmetry == "hermitian")
    m.symmetry = Symmetry::hermitian;
  else
    r.fail("unknown symmetry '" + printable(t[4]) +
           "' (general, symmetric, skew-symmetric or hermitian)");
  if (m.symmetry == Symmetry::hermitian && !m.complex) r.fail("a hermitian file must be complex");
  if (!m.coordinate && m.symmetry != Symmetry::general)
    r.fail("unsupported: an array file must be general");
}

std::complex<double> value(Reader& r, const std::vector<std::string_view>& t, std::size_t at) {
  // The imaginary part is read only when a token follows. Callers have already checked the field
  // count, so a real file always gets 0.
  return {r.real(t[at]), t.size() > at + 1 ? r.real(t[at + 1]) : 0.0};
}

void expect_fields(Reader& r, const std::vector<std::string_view>& t, std::size_t want,
                   const char* what) {
  if (t.size() != want)
    r.fail("expected " + std::to_string(want) + " fields (" + what + "), found " +
           std::to_string(t.size()));
}

// Room for COUNT records of FIELDS numbers, but no more than the rest of
// the file can hold: a number takes at least two bytes (a digit and a blank
// or line end), so a declared count cannot allocate beyond the file's size.
// A file whose size is unknown (a pipe) grows as it is read.
std::size_t capacity(Reader& r, long long count, std::size_t fields) {
  const long long rest = r.remaining();
  // For example, 1000 bytes left with 3 fields gives 1000 / 6 + 1 = 167 reserved entries, even if
  // 10^6 are declared. With an unknown size, at most 2^20 entries are reserved up front.
  const long long most = rest < 0 ? 1LL << 20 : rest / (2LL * static_cast<long long>(fields)) + 1;
  return static_cast<std::size_t>(std::max(0LL, std::min(count, most)));
}

void read_coordinate(Reader& r, Matrix& m) {
  // read() has already moved the reader to the size line, so r.line() holds rows, columns and
  // entries.
  const auto t = split(r.line());
  expect_fields(r, t, 3, "rows, columns, entries");
  m.rows = static_cast<int>(r.integer(t[0], "row count"));
  m.cols = static_cast<int>(r.integer(t[1], "column count"));
  const long long nnz = r.integer(t[2], "entry count");
  if (m.rows < 1 || m.cols < 1) r.fail("the matrix size must be positive");
  if (nnz < 0) r.fail("the entry count must not be negative");
  if (m.symmetry != Symmetry::general && m.rows != m.cols)
    r.fail("a symmetric, skew-symmetric or hermitian matrix must be square");
  // The product is formed in long long, so two large int sizes cannot overflow it.
  if (nnz > static_cast<long long>(m.rows) * m.cols)
    r.fail("more entries declared than the matrix has places");
  const std::size_t fields = m.complex ? 4 : 3;
  const auto reserve = static_cast<std::size_t>(capacity(r, nnz, fields));
  m.irow.reserve(reserve), m.icol.reserve(reserve), m.values.reserve(reserve);
  // The line of each entry, kept so that a repeated location can name both lines.
  std::vector<int> lines;
  lines.reserve(reserve);
  const char* layout = m.complex ? "row, column, real and imaginary parts" : "row, column, value";
  for (long long k = 0; k < nnz; ++k) {
    if (!r.next_data())
      r.fail("the file ends after " + std::to_string(k) + " of " + std::to_string(nnz) +
             " entries");
    const auto e = split(r.line());
    expect_fields(r, e, fields, layout);
    const long long i = r.integer(e[0], "row index"), j = r.integer(e[1], "column index");
    if (i < 1 || i > m.rows)
      r.fail("row index " + std::to_string(i) + " out of range 1.." + std::to_string(m.rows));
    if (j < 1 || j > m.cols)
      r.fail("column index " + std::to_string(j) + " out of range 1.." + std::to_string(m.cols));
    const std::complex<double> v = value(r, e, 2);
    std::string at = "(";
    at.append(std::to_string(i)).append(1, ',').append(std::to_string(j)).append(1, ')');
    // A symmetric, skew-symmetric or hermitian file may hold only the lower triangle, that is j <=
    // i.
    if (m.symmetry != Symmetry::general && j > i)
      r.fail("entry " + at + " above the diagonal: a " +
             std::string(m.symmetry == Symmetry::hermitian ? "hermitian" : "symmetric") +
             " file stores the lower triangle");
    if (m.symmetry == Symmetry::skew_symmetric && i == j)
      r.fail("entry " + at + " on the diagonal of a skew-symmetric matrix");
    if (m.symmetry == Symmetry::hermitian && i == j && v.imag() != 0.0)
      r.fail("diagonal entry " + at + " of a hermitian matrix is not real");
    m.irow.push_back(static_cast<int>(i));
    m.icol.push_back(static_cast<int>(j));
    m.values.push_back(v);
    lines.push_back(r.line_no());
  }
  // Any data line after the declared count is an error, not ignored.
  if (r.next_data()) r.fail("more entries than the " + std::to_string(nnz) + " declared");

  // A repeated location would be summed or dropped silently later on.
  std::vector<std::size_t> order(m.irow.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::tie(m.irow[a], m.icol[a], lines[a]) < std::tie(m.irow[b], m.icol[b], lines[b]);
  });
  for (std::size_t k = 1; k < order.size(); ++k) {
    const std::size_t a = order[k - 1], b = order[k];
    if (m.irow[a] == m.irow[b] && m.icol[a] == m.icol[b])
      r.fail_at(lines[b], "entry (" + std::to_string(m.irow[b]) + "," + std::to_string(m.icol[b]) +
                              ") repeats line " + std::to_string(lines[a]));
  }
}

// Each data line holds one element, one number for a real file and two for a complex one, stored
// in file order, which is column order.
void read_array(Reader& r, Matrix& m) {
  const auto t = split(r.line());
  expect_fields(r, t, 2, "rows, columns");
  m.rows = static_cast<int>(r.integer(t[0], "row count"));
  m.cols = static_cast<int>(r.integer(t[1], "column count"));
  if (m.rows < 1 || m.cols < 1) r.fail("the matrix size must be positive");
  const long long count = static_cast<long long>(m.rows) * m.cols;
  // The element count must fit an int, because the values are later indexed as int.
  if (count > std::numeric_limits<int>::max()) r.fail("the matrix is too large");
  const std::size_t fields = m.complex ? 2 : 1;
  m.values.reserve(static_cast<std::size_t>(capacity(r, count, fields)));
  for (long long k = 0; k < count; ++k) {
    if (!r.next_data())
      r.fail("the file ends after " + std::to_string(k) + " of " + std::to_string(count) +
             " values");
    const auto e = split(r.line());
    expect_fields(r, e, fields, m.complex ? "real and imaginary parts" : "value");
    m.values.push_back(value(r, e, 0));
  }
  if (r.next_data()) r.fail("more values than the " + std::to_string(count) + " declared");
}

}  // namespace

std::string printable(std::string_view text, std::size_t limit) {
  std::string out;
  const std::size_t shown = std::min(text.size(), limit);
  // Escapes are not counted against LIMIT: only the first LIMIT input bytes are shown, so the
  // output can be longer. For example, 50 bytes with limit 40 show 40 bytes followed by "... (50
  // bytes)".
  for (std::size_t k = 0; k < shown; ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    if (c == '\\') {
      out += "\\\\";
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else if (c == '\n' || c == '\t' || c == '\r') {
      out += c == '\n' ? "\\n" : c == '\t' ? "\\t" : "\\r";
    } else {
      // "\xNN" needs four characters plus the terminator.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

namespace {

// The temporary files being written, removed when a signal ends the run:
// what is left then is the old file alone.  Fixed storage, so that the
// handler reads nothing that may be moving.
constexpr int kTemps = 4;
// Each slot holds a NUL-terminated path; g_in_use marks the slots that are live. The flags are
// volatile sig_atomic_t so the handler sees their latest writes.
char g_temps[kTemps][4096];
volatile std::sig_atomic_t g_in_use[kTemps];

// Unlinks every held temporary file, restores the default action and raises the signal again, so
// the process still ends as that signal would end it.
extern "C" void remove_temps_and_reraise(int sig) {
  for (int i = 0; i < kTemps; ++i)
    if (g_in_use[i] != 0) unlink(g_temps[i]);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// The slot that now holds PATH, or -1 when none is free or it is too long
// (the file is then only left behind by a signal).
int hold_temp(const std::string& path) {
  // The handlers are installed once, on the first call. A signal that was ignored at startup gets
  // SIG_IGN put back, so it stays ignored.
  static const bool installed = [] {
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
      if (std::signal(sig, remove_temps_and_reraise) == SIG_IGN) std::signal(sig, SIG_IGN);
    return true;
  }();
  (void)installed;
  // The path plus its terminator must fit a slot.
  if (path.size() >= sizeof g_temps[0]) return -1;
  for (int i = 0; i < kTemps; ++i)
    if (g_in_use[i] == 0) {
      // The path is copied before the flag is set, so the handler never sees a live slot holding a
      // half-written path.
      std::memcpy(g_temps[i], path.c_str(), path.size() + 1);
      g_in_use[i] = 1;
      return i;
    }
  return -1;
}

void release_temp(int slot) {
  // A slot of -1 (none held) is a no-op.
  if (slot >= 0) g_in_use[slot] = 0;
}

}  // namespace

Output::Output(const std::string& path) : path_(path) {
  if (path == "-") {
    file_ = stdout;
    return;
  }
  auto fail = [&path](int err) { throw Error(path + ": " + std::strerror(err)); };
  struct stat st;
  const bool exists = stat(path.c_str(), &st) == 0;
  // A directory is refused up front, before any temporary file is made.
  if (exists && S_ISDIR(st.st_mode)) fail(EISDIR);
  if (exists && !S_ISREG(st.st_mode)) {
    // A device or a pipe has nothing to keep: written in place.
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) fail(errno);
    return;
  }
  // The file is replaced by a complete copy at close: an existing one must
  // be writable as it would be in place, and a link keeps pointing at it.
  std::string target = path;
  if (exists) {
    if (access(path.c_str(), W_OK) != 0) fail(errno);
    // The temporary file goes beside the resolved target. That keeps it in the target's directory,
    // so the rename stays within one file system and replaces the file a symlink points to, not
    // the link. If realpath fails, the path is used as given.
    if (char* real = realpath(path.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  }
  std::string temp = target + ".partial-XXXXXX";
  // mkstemp fills in the X's, creates the file with mode 0600 and returns it open; fchmod below
  // then sets the intended mode.
  const int fd = mkstemp(temp.data());
  if (fd < 0) fail(errno);
  // The permissions the file has, or would get from a plain create.
  mode_t mode = 0;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    // umask can only be read by setting it, so it is set to 0 and restored at once.
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  // On failure, the descriptor is closed and the temporary file removed before throwing, so
  // nothing is left behind.
  if (fchmod(fd, mode) != 0 || (file_ = fdopen(fd, "w")) == nullptr) {
    const int err = errno;
    ::close(fd);
    unlink(temp.c_str());
    fail(err);
  }
  temp_ = temp;
  target_ = target;
  // A slot of -1 means a signal will not remove this file; the destructor still does.
  slot_ = hold_temp(temp_);
}

Output::~Output() {
  if (file_ != nullptr && file_ != stdout) std::fclose(file_);
  // temp_ is still set when close() was never called or failed. Removing it leaves the old file
  // untouched.
  if (!temp_.empty()) unlink(temp_.c_str());
  release_temp(slot_);
}

void Output::close() {
  if (file_ == nullptr) return;
  const bool out = file_ == stdout;
  // The steps run in order: pending errors and the flush first, then fsync (for a temporary file
  // only), then fclose, and the rename only if all of these succeeded.
  bool bad = std::ferror(file_) != 0 || std::fflush(file_) != 0;
  int err = errno;
  if (!out && !temp_.empty() && !bad && fsync(fileno(file_)) != 0) bad = true, err = errno;
  if (!out && std::fclose(file_) != 0 && !bad) bad = true, err = errno;
  // file_ is cleared before any throw, so neither a second close() nor the destructor closes the
  // stream again.
  file_ = nullptr;
  if (!bad && !temp_.empty()) {
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
      bad = true, err = errno;
    } else {
      // Once renamed, the temporary name no longer exists. Clearing it and freeing the slot stops
      // the destructor and the signal handler from unlinking that name.
      temp_.clear();
      release_temp(slot_);
      slot_ = -1;
    }
  }
  if (bad)
    throw Error((out ? std::string("standard output") : path_) + ": " +
                std::strerror(err != 0 ? err : EIO));
}

bool same_file(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa, sb;
  // The same device and inode mean one file. If either path cannot be stat'ed, as with an output
  // not yet created, the result is false.
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

Matrix read(const std::string& path) {
  Reader r(path);
  Matrix m;
  read_header(r, m);
  // The first data line after the header is the size line, which the body readers parse from
  // r.line().
  if (!r.next_data()) r.fail("no size line");
  if (m.coordinate)
    read_coordinate(r, m);
  else
    read_array(r, m);
  return m;
}

std::vector<std::complex<double>> dense_vector(const Matrix& m, const std::string& path) {
  if (m.rows != 1 && m.cols != 1)
    throw Error(path + ": a vector must have one column or one row, not " + std::to_string(m.rows) +
                " x " + std::to_string(m.cols));
  if (!m.coordinate) return m.values;
  std::vector<std::complex<double>> dense(static_cast<std::size_t>(m.rows) * m.cols);
  for (std::size_t k = 0; k < m.values.size(); ++k)
    dense[static_cast<std::size_t>(m.irow[k] - 1 + m.icol[k] - 1)] = m.values[k];
  return dense;
}

void write_vector(const std::string& path, const std::vector<std::complex<double>>& x,
                  bool complex) {
  Output out(path);
  // The Output opened here is closed by the overload it is passed to.
  write_vector(out, x, complex);
}

void write_vector(Output& out, const std::vector<std::complex<double>>& x, bool complex) {
  std::FILE* const f = out.get();
  // "%%%%" prints "%%". The vector is written as n rows by one column.
  std::fprintf(f, "%%%%MatrixMarket matrix array %s general\n%zu 1\n", complex ? "complex" : "real",
               x.size());
  // A NaN is written "nan" whatever its sign bit.
  auto put = [f](double v, char end) {
    if (std::isnan(v))
      std::fprintf(f, "nan%c", end);
    else
      std::fprintf(f, "%.17g%c", v, end);
  };
  for (const auto& v : x) {
    if (complex) put(v.real(), ' ');
    put(complex ? v.imag() : v.real(), '\n');
  }
  // close() puts the file in place; an Error from it reaches the caller, and the old file then
  // stays.
  out.close();
}

}  // namespace kivhost::mm
