// kivhost as a command-line tool: solves checked against a residual computed
// here from the files, the reader's errors on malformed files, the FFT
// against a direct sum, and the help.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Result of one run of the tool: its exit status (or -1 when it did not exit normally, e.g. killed
// by a signal) and the full text it wrote to standard output and standard error.
struct Outcome {
  int status;
  std::string out, err;
};

// Each test gets its own fresh temporary directory; run() launches the tool through the shell with
// its streams redirected into files there, so every check sees exactly what the tool wrote and
// nothing from the test process itself.
class Kivhost : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array rather than a
    // literal; if it fails, the ASSERT ends SetUp and the test body does not run.
    char tmpl[] = "/tmp/kivhost_test_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  // Removes the directory and everything the test or the tool wrote into it; the single quotes
  // keep the path a single shell word.
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  // Replaces any file of that name with the text and returns its full path; the temporary stream
  // is destroyed, and so flushed and closed, at the end of the statement, before the path is
  // handed to the tool.
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name)) << text;
    return path(name);
  }

  // Whole file as one string; a file that cannot be opened yields an empty string, which the tests
  // compare against rather than treating as an error.
  static std::string slurp(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Prefixes the emulator command only when KIVHOST_EMULATOR is non-empty; stdout and stderr go to
  // files in the test directory, overwritten on every run, and stdin is /dev/null so the tool can
  // never block waiting for input.
  Outcome run(const std::string& args) const {
    const std::string emulator = KIVHOST_EMULATOR;
    const std::string cmd = (emulator.empty() ? "" : emulator + " ") + KIVHOST_PATH + " " + args +
                            " >'" + path("stdout") + "' 2>'" + path("stderr") + "' </dev/null";
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status: WEXITSTATUS is meaningful only after a normal exit, so a
    // run ended by a signal is reported as status -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(path("stdout")), slurp(path("stderr"))};
  }

  // Runs an arbitrary shell command with its stdout captured in the file "listing" and returns
  // that text; used to list the directory for leftover files.
  std::string slurp_command(const std::string& cmd) const {
    std::system((cmd + " >'" + path("listing") + "'").c_str());
    return slurp(path("listing"));
  }

  // Absolute path of the per-test directory, set in SetUp and removed in TearDown.
  std::string dir_;
};

// Directory holding the stored test matrices, fixed at build time; the README test also reaches
// the project root through it.
const std::string kMatrices = KIV2_MATRICES;

// The test's own reading of a well-formed file: the size line, then the
// entries or values, a symmetric or hermitian triangle mirrored.
struct Coo {
  // Order of A, taken from the rows field of the size line; the columns field is read but not
  // used.
  int n = 0;
  // 1-based row and column indices, parallel to v; a mirrored entry is appended right after the
  // stored one.
  std::vector<int> i, j;
  std::vector<std::complex<double>> v;
};

// Assumes a well-formed file and checks nothing. The banner is matched by substring, so
// "skew-symmetric" also sets mirror (it contains "symmetric"); for example a skew entry (2,1) = 1
// also yields (1,2) = -1.
Coo read_coo(const std::string& file) {
  std::ifstream in(file);
  std::string line, banner;
  std::getline(in, banner);
  const bool complex = banner.find("complex") != std::string::npos;
  const bool mirror = banner.find("symmetric") != std::string::npos ||
                      banner.find("hermitian") != std::string::npos;
  const bool hermitian = banner.find("hermitian") != std::string::npos;
  const bool skew = banner.find("skew-symmetric") != std::string::npos;
  // Skips every comment line; the loop stops with the size line held in `line`.
  while (std::getline(in, line) && line[0] == '%') {
  }
  Coo a;
  int cols = 0, nnz = 0;
  // nnz counts the stored entries only; a mirrored file ends with up to twice as many entries in
  // the vectors.
  std::istringstream(line) >> a.n >> cols >> nnz;
  for (int k = 0; k < nnz; ++k) {
    int r, c;
    double re, im = 0.0;
    in >> r >> c >> re;
    if (complex) in >> im;
    a.i.push_back(r), a.j.push_back(c), a.v.emplace_back(re, im);
    // A diagonal entry is not mirrored, so it is never counted twice.
    if (mirror && r != c) {
      a.i.push_back(c), a.j.push_back(r);
      const std::complex<double> v(re, im);
      // Hermitian mirrors the conjugate, skew-symmetric the negation, symmetric a plain copy.
      a.v.push_back(hermitian ? std::conj(v) : skew ? -v : v);
    }
  }
  return a;
}

// Reads a dense array file in column-major order into rows × cols values; a real file gets zero
// imaginary parts.
std::vector<std::complex<double>> read_array(const std::string& file) {
  std::ifstream in(file);
  std::string line, banner;
  std::getline(in, banner);
  const bool complex = banner.find("complex") != std::string::npos;
  while (std::getline(in, line) && line[0] == '%') {
  }
  int rows = 0, cols = 0;
  std::istringstream(line) >> rows >> cols;
  // The product is formed in size_t so that rows × cols cannot overflow int.
  std::vector<std::complex<double>> x(static_cast<std::size_t>(rows) * cols);
  for (auto& v : x) {
    double re, im = 0.0;
    in >> re;
    if (complex) in >> im;
    v = {re, im};
  }
  return x;
}

// ||b - Ax||_inf / (||b||_inf + ||A||_inf ||x||_inf), the quantity the solver's
// stopping test bounds by the tolerance.
double relative_residual(const Coo& a, const std::vector<std::complex<double>>& b,
                         const std::vector<std::complex<double>>& x) {
  // r starts as b and each stored entry subtracts its share of Ax, while rowsum adds |a_ij| to its
  // row so that the largest row sum is ||A||_inf. Indices are 1-based, hence the -1; b and x must
  // have at least n entries.
  std::vector<std::complex<double>> r = b;
  std::vector<double> rowsum(a.n, 0.0);
  for (std::size_t k = 0; k < a.v.size(); ++k) {
    r[a.i[k] - 1] -= a.v[k] * x[a.j[k] - 1];
    rowsum[a.i[k] - 1] += std::abs(a.v[k]);
  }
  double rn = 0, bn = 0, xn = 0, an = 0;
  for (int i = 0; i < a.n; ++i) {
    rn = std::fmax(rn, std::abs(r[i]));
    bn = std::fmax(bn, std::abs(b[i]));
    xn = std::fmax(xn, std::abs(x[i]));
    an = std::fmax(an, rowsum[i]);
  }
  // With b and x both zero this is 0/0, i.e. NaN, which fails every EXPECT_LE.
  return rn / (bn + an * xn);
}

// sherman1 is 1000 × 1000 with a supplied right-hand side; every case must exit 0 and leave an x
// whose residual, computed here, meets --tol 1e-9.
TEST_F(Kivhost, SolveSherman1WithItsRightHandSideReachesTheTolerance) {
  const std::string a = kMatrices + "/sherman1.mtx", b = kMatrices + "/sherman1_rhs1.mtx";
  const Coo coo = read_coo(a);
  const auto rhs = read_array(b);
  ASSERT_EQ(coo.n, 1000);
  ASSERT_EQ(rhs.size(), 1000u);
  struct Case {
    const char* method;
    const char* precon;
    const char* extra = "";
  };
  // Incomplete LU, SSOR, Jacobi or none, each with its progress line.  A
  // complete factor (drop tolerance 0) outgrows the first LA: the summary
  // of the solve must not carry the retried call's message.
  for (const Case& c : {Case{"rgmres", "none"}, Case{"rgmres", "jacobi"}, Case{"rgmres", "ilu"},
                        Case{"cgs", "jacobi"}, Case{"bicgstab", "ssor"}, Case{"bicgstab", "ilu"},
                        Case{"tfqmr", "jacobi"}, Case{"rgmres", "ilu", " --dtol 0"}}) {
    // Labels any failure with the method and preconditioner of the case being run.
    SCOPED_TRACE(std::string(c.method) + " " + c.precon + c.extra);
    // Each case overwrites the same x.mtx, so the file that is read always belongs to the current
    // case.
    const Outcome r = run("solve " + a + " " + b + " --method " + c.method + " --precon " +
                          c.precon + c.extra + " --tol 1e-9 --out " + path("x.mtx"));
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    // The newline straight after the 0 means IFAIL 0 carries no message, e.g. none left over from
    // the retried factorisation of the last case.
    EXPECT_NE(r.out.find("IFAIL       0\n"), std::string::npos) << r.out;
    // Progress lines go to standard error, keeping standard output for the summary.
    EXPECT_NE(r.err.find("iteration"), std::string::npos) << "no progress line: " << r.err;
    const auto x = read_array(path("x.mtx"));
    ASSERT_EQ(x.size(), 1000u);
    EXPECT_LE(relative_residual(coo, rhs, x), 1e-9);
  }
}

// Stored triangles mirrored as their kind says: b is formed here as A times
// ones from the test's own mirror, so x must come out as ones.  A fixture:
// a complex Hermitian tridiagonal matrix (diagonally dominant) and a real
// skew-symmetric one (zero diagonal, nonsingular).
TEST_F(Kivhost, SolveStoredTriangleMirroredByItsKind) {
  // Lower triangle only: n diagonal entries 4 + 0.1i (real) and n-1 subdiagonal entries 1 + (0.5 +
  // 0.01i)i, hence 2n - 1 stored.
  const int n = 40;
  std::ostringstream h;
  h << "%%MatrixMarket matrix coordinate complex hermitian\n% test fixture\n"
    << n << " " << n << " " << 2 * n - 1 << "\n";
  for (int i = 1; i <= n; ++i) {
    h << i << " " << i << " " << 4.0 + 0.1 * i << " 0\n";
    if (i < n) h << i + 1 << " " << i << " " << 1.0 << " " << 0.5 + 0.01 * i << "\n";
  }
  // Three stored subdiagonal entries 1, 2, 3; mirrored they become -1, -2, -3 above the diagonal,
  // and the determinant is (1 · 3)² = 9, so the matrix is nonsingular.
  const std::string skew =
      "%%MatrixMarket matrix coordinate real skew-symmetric\n4 4 3\n2 1 1\n3 2 2\n4 3 3\n";
  struct Case {
    const char* name;
    std::string text;
    const char* method;
  };
  for (const Case& c : {Case{"hermitian", h.str(), "bicgstab"}, Case{"skew", skew, "rgmres"}}) {
    SCOPED_TRACE(c.name);
    const std::string a = write(std::string(c.name) + ".mtx", c.text);
    const Coo coo = read_coo(a);
    std::vector<std::complex<double>> b(coo.n, 0.0);
    // b = A times ones, i.e. each row's sum over the test's own mirrored entries; had the tool
    // mirrored differently, x would not come out as ones.
    for (std::size_t k = 0; k < coo.v.size(); ++k) b[coo.i[k] - 1] += coo.v[k];
    std::ostringstream bs;
    // Seventeen significant digits make every double round-trip exactly through the text file.
    bs.precision(17);
    // b is written as complex even for the real skew case; its imaginary parts are then zero.
    bs << "%%MatrixMarket matrix array complex general\n" << coo.n << " 1\n";
    for (const auto& v : b) bs << v.real() << " " << v.imag() << "\n";
    const std::string bfile = write(std::string(c.name) + "_b.mtx", bs.str());
    const Outcome r = run("solve " + a + " " + bfile + " --method " + c.method +
                          " --tol 1e-12 --out " + path("x.mtx"));
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const auto x = read_array(path("x.mtx"));
    ASSERT_EQ(x.size(), static_cast<std::size_t>(coo.n));
    // Each entry must be within 1e-10 of 1, a tighter check than the residual bound alone.
    for (const auto& v : x) EXPECT_LT(std::abs(v - 1.0), 1e-10);
    EXPECT_LE(relative_residual(coo, b, x), 1e-12);
  }
}

// CG and SYMMLQ on the stiffness matrix bcsstk01 under each preconditioner
// of a real symmetric matrix, and on a complex Hermitian tridiagonal
// fixture (x must come out as ones), with progress: the residual computed
// here from the files meets the tolerance.
TEST_F(Kivhost, SolveSymmetricAndHermitianByCgAndSymmlq) {
  // No b file is given on the command line, yet the residual is checked against A times ones, so
  // the tool must have solved with that right-hand side.
  const std::string a = kMatrices + "/bcsstk01.mtx";
  const Coo coo = read_coo(a);
  std::vector<std::complex<double>> ones(coo.n, 1.0), b(coo.n, 0.0);
  for (std::size_t k = 0; k < coo.v.size(); ++k) b[coo.i[k] - 1] += coo.v[k];
  // Two methods × six preconditioner strings gives twelve runs; the strings carry their own extra
  // options (--lfill, --dtol) after the preconditioner name.
  for (const char* method : {"cg", "symmlq"})
    for (const char* precon :
         {"none", "jacobi", "ssor", "ic", "ic --lfill 1", "ic --dtol 1e-3"}) {
      SCOPED_TRACE(std::string(method) + " " + precon);
      const Outcome r = run("solve " + a + " --method " + method + " --precon " + precon +
                            " --tol 1e-10 --maxitn 2000 --out " + path("x.mtx"));
      ASSERT_EQ(r.status, 0) << r.out << r.err;
      EXPECT_NE(r.err.find("iteration"), std::string::npos) << "no progress line: " << r.err;
      EXPECT_LE(relative_residual(coo, b, read_array(path("x.mtx"))), 1e-10);
    }

  // The second fixture has the same shape as before but with -1 as the real part of the
  // subdiagonal, and n = 30.
  const int n = 30;
  std::ostringstream h;
  h << "%%MatrixMarket matrix coordinate complex hermitian\n" << n << " " << n << " "
    << 2 * n - 1 << "\n";
  for (int i = 1; i <= n; ++i) {
    h << i << " " << i << " " << 4.0 + 0.1 * i << " 0\n";
    if (i < n) h << i + 1 << " " << i << " " << -1.0 << " " << 0.5 + 0.01 * i << "\n";
  }
  const std::string ha = write("h.mtx", h.str());
  for (const char* method : {"cg", "symmlq"})
    for (const char* precon : {"none", "jacobi", "ssor --omega 1.2", "ic"}) {
      SCOPED_TRACE(std::string("Hermitian ") + method + " " + precon);
      const Outcome r = run("solve " + ha + " --method " + method + " --precon " + precon +
                            " --tol 1e-12 --out " + path("x.mtx"));
      ASSERT_EQ(r.status, 0) << r.out << r.err;
      EXPECT_NE(r.err.find("iteration"), std::string::npos) << "no progress line: " << r.err;
      const auto x = read_array(path("x.mtx"));
      ASSERT_EQ(x.size(), static_cast<std::size_t>(n));
      // x must be within 1e-9 of ones, since b defaults to A times ones.
      for (const auto& v : x) EXPECT_LT(std::abs(v - 1.0), 1e-9);
    }
}

TEST_F(Kivhost, SolverFailureShowsIfailAndMessage) {
  // Three iterations cannot solve sherman1, so the run must exit 1 and show IFAIL 5 with the
  // library's message padded to its fixed width.
  const Outcome r = run("solve " + kMatrices + "/sherman1.mtx --maxitn 3");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("IFAIL       5: The solution has not converged after      3 iterations."),
            std::string::npos)
      << r.out;
}

// Each malformed file: exit status 2 and exactly one line on stderr naming
// the file, the line and the problem.
// The library's messages, and the newline it writes after each, are taken
// by kivhost: its standard output holds the summary lines alone.
TEST_F(Kivhost, StandardOutputCarriesOnlyTheSummary) {
  // All four runs are cut short by --maxitn so that each ends with IFAIL 5 and exit status 1, with
  // and without --quiet.
  const std::string sherman = kMatrices + "/sherman1.mtx";
  for (const std::string& args :
       {sherman + " --maxitn 3", sherman + " --maxitn 3 --quiet",
        sherman + " --method cgs --precon ilu --maxitn 2 --quiet",
        kMatrices + "/bcsstk01.mtx --method cg --precon ic --maxitn 2"}) {
    SCOPED_TRACE(args);
    const Outcome r = run("solve " + args);
    EXPECT_EQ(r.status, 1);
    std::istringstream lines(r.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      // The label is the text before the first space; matching it padded by spaces on both sides
      // accepts only whole labels, so a blank line (label "") or a stray library line fails.
      const std::string label = line.substr(0, line.find(' '));
      EXPECT_NE(std::string(" matrix method precon pivoting iterations residual relative backward "
                            "criterion time IFAIL ")
                    .find(" " + label + " "),
                std::string::npos)
          << "'" << line << "'";
      // Values start in column 12, e.g. "IFAIL" (5 characters) is followed by 7 spaces before the
      // 5.
      EXPECT_EQ(line.find_first_not_of(' ', label.size()), 12u) << line;
    }
    // At least ten summary lines must appear, so an empty output cannot pass.
    EXPECT_GE(count, 10) << r.out;
    EXPECT_NE(r.out.find("IFAIL       5: The solution has not converged after"), std::string::npos)
        << r.out;
  }
}

TEST_F(Kivhost, MalformedFilesGetOneLineNamingFileLineAndProblem) {
  const std::string sym = "%%MatrixMarket matrix coordinate real symmetric\n";
  const std::string gen = "%%MatrixMarket matrix coordinate real general\n";
  struct Case {
    const char* name;
    std::string text;
    const char* line_and_problem;
  };
  const Case cases[] = {
      {"empty", "", ":1: empty file"},
      {"banner", "%%MatrixMarkt matrix coordinate real general\n2 2 1\n1 1 1\n",
       ":1: not a Matrix Market file"},
      {"header_words", "%%MatrixMarket matrix coordinate real\n2 2 1\n1 1 1\n",
       ":1: the header needs 4 words"},
      {"field", "%%MatrixMarket matrix coordinate quaternion general\n2 2 1\n1 1 1\n",
       ":1: unknown field 'quaternion'"},
      {"pattern", "%%MatrixMarket matrix coordinate pattern general\n2 2 1\n1 1\n",
       ":1: unsupported field 'pattern'"},
      {"no_size", gen + "% only a comment\n", ":3: no size line"},
      {"size", gen + "2 2\n1 1 1\n", ":2: expected 3 fields (rows, columns, entries), found 2"},
      {"negative_size", gen + "-2 2 1\n1 1 1\n", ":2: the matrix size must be positive"},
      {"too_few", gen + "3 3 3\n1 1 1\n2 2 1\n", ":5: the file ends after 2 of 3 entries"},
      {"too_many", gen + "2 2 1\n1 1 1\n2 2 1\n", ":4: more entries than the 1 declared"},
      {"row_range", gen + "3 3 2\n1 1 1\n4 1 2\n", ":4: row index 4 out of range 1..3"},
      {"col_range", gen + "3 3 2\n1 1 1\n1 0 2\n", ":4: column index 0 out of range 1..3"},
      {"huge_index", gen + "3 3 1\n99999999999 1 1\n", ":3: row index 99999999999 is out of range"},
      {"non_numeric", gen + "2 2 2\n1 1 1.5\n2 2 abc\n", ":4: non-numeric value 'abc'"},
      {"trailing_junk", gen + "2 2 1\n1 1 1.5x\n", ":3: non-numeric value '1.5x'"},
      {"not_finite", gen + "2 2 1\n1 1 nan\n", ":3: value 'nan' is not finite"},
      {"truncated", gen + "2 2 2\n1 1 1.0\n2 2",
       ":4: expected 3 fields (row, column, value), found 2"},
      {"complex_parts", "%%MatrixMarket matrix coordinate complex general\n2 2 1\n1 1 1.0\n",
       ":3: expected 4 fields (row, column, real and imaginary parts), found 3"},
      {"upper", sym + "2 2 2\n1 1 1\n1 2 1\n", ":4: entry (1,2) above the diagonal"},
      {"repeat", gen + "2 2 3\n1 1 1\n2 1 1\n1 1 2\n", ":5: entry (1,1) repeats line 3"},
      {"hermitian_real", "%%MatrixMarket matrix coordinate real hermitian\n2 2 1\n1 1 1\n",
       ":1: a hermitian file must be complex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = write(std::string(c.name) + ".mtx", c.text);
    const Outcome r = run("solve " + file);
    EXPECT_EQ(r.status, 2);
    // rfind(prefix, 0) == 0 is a starts-with test: the path and problem must open the message.
    EXPECT_EQ(r.err.rfind("kivhost solve: " + file + c.line_and_problem, 0), 0u) << r.err;
    // Exactly one newline means the whole complaint is a single line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
  }
  const Outcome missing = run("solve " + path("absent.mtx"));
  EXPECT_EQ(missing.status, 2);
  // An unopenable file is reported by the system's error text alone, with no line number and the
  // whole of stderr compared exactly.
  EXPECT_EQ(missing.err, "kivhost solve: " + path("absent.mtx") + ": No such file or directory\n");
}

TEST_F(Kivhost, RightHandSideMustMatchAndOptionsAreChecked) {
  const std::string a = kMatrices + "/sherman1.mtx";
  const std::string b = write("b.mtx", "%%MatrixMarket matrix array real general\n3 1\n1\n2\n3\n");
  // (1,1) = 2, (2,1) = 1, (2,2) = 2 with no (1,2): a general file that is not symmetric, which cg
  // must refuse.
  const std::string nonsym =
      write("n.mtx", "%%MatrixMarket matrix coordinate real general\n2 2 3\n1 1 2\n2 1 1\n2 2 2\n");
  // Complex symmetric, not Hermitian.
  const std::string csym =
      write("c.mtx", "%%MatrixMarket matrix coordinate complex symmetric\n2 2 2\n1 1 2 0\n2 1 1 1\n");
  struct Case {
    std::string args, message;
  };
  // Each case pairs the arguments with the start of the expected message; each bad option must be
  // caught before any solve, with exit status 2.
  const Case cases[] = {
      {"solve " + a + " " + b, b + ": b is 3 x 1; A needs 1000 x 1"},
      {"solve " + nonsym + " --method cg",
       nonsym + ": --method cg needs a symmetric matrix; A is not"},
      {"solve " + csym + " --method symmlq",
       csym + ": --method symmlq needs a Hermitian matrix; A is not"},
      {"solve " + a + " --precon ic", "--precon ic needs --method cg or symmlq"},
      {"solve " + a + " --method symmlq --precon ilu", "--precon ilu needs a nonsymmetric method"},
      {"solve " + a + " --precon ilu --lfill 1 --dtol 0.1", "give --lfill or --dtol, not both"},
      {"solve " + a + " --dtol 0.1", "--dtol applies to --precon ilu or ic"},
      {"solve " + a + " --omega 1.5", "--omega applies to --precon ssor"},
      {"solve " + a + " --precon ssor --omega 2", "--omega needs a number in (0, 2), not '2'"},
      {"solve " + a + " --precon ssor --omega 0", "--omega needs a number in (0, 2), not '0'"},
      {"solve " + a + " --precon lu", "unknown preconditioner 'lu'"},
      {"solve " + a + " --method gmres", "unknown method 'gmres'"},
      {"solve " + a + " --tol 1", "--tol needs a number in [0, 1), not '1'"},
      {"solve " + a + " --tol x", "--tol needs a number in [0, 1), not 'x'"},
      {"solve " + a + " --maxitn 0", "--maxitn needs a whole number in 1..2147483647, not '0'"},
      {"solve " + a + " --lfill 2", "--lfill applies to --precon ilu or ic"},
      {"solve " + a + " --tol", "option '--tol' needs a value"},
      {"solve " + a + " --bogus", "unknown option '--bogus'"},
      {"solve " + a + " --pstrat partial", "--pstrat applies to --precon ilu"},
      {"solve " + a + " --milu", "--milu applies to --precon ilu"},
      {"solve " + a + " --precon ilu --pstrat rook",
       "unknown pivoting 'rook' (none, user, partial or complete)"},
      {"solve " + a + " --out x.mtx --history x.mtx", "--out and --history name the same file"},
      {"solve " + a + " --criterion relative",
       "unknown criterion 'relative' (backward or residual)"},
      {"solve", "missing the matrix file A.mtx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome r = run(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("kivhost solve: " + c.message, 0), 0u) << r.err;
    // Every usage error ends with the pointer to the command's help.
    EXPECT_NE(r.err.find(" (see 'kivhost solve --help')\n"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// The summary's figures, as the solve printed them.
int summary_int(const std::string& out, const std::string& label) {
  const auto at = out.find("\n" + label);
  return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 1 + label.size());
}

// A general file of A from (row, column, value) triples, 1-based.
std::string coordinate_text(int n, const std::vector<std::tuple<int, int, double>>& entries) {
  std::ostringstream s;
  s.precision(17);
  s << "%%MatrixMarket matrix coordinate real general\n"
    << n << " " << n << " " << entries.size() << "\n";
  for (const auto& [i, j, v] : entries) s << i << " " << j << " " << v << "\n";
  return s.str();
}

// ||b - Ax||_inf / ||b||_inf from the files.
double relative_to_b(const Coo& a, const std::vector<std::complex<double>>& b,
                     const std::vector<std::complex<double>>& x) {
  std::vector<std::complex<double>> r = b;
  for (std::size_t k = 0; k < a.v.size(); ++k) r[a.i[k] - 1] -= a.v[k] * x[a.j[k] - 1];
  double rn = 0, bn = 0;
  for (int i = 0; i < a.n; ++i)
    rn = std::fmax(rn, std::abs(r[i])), bn = std::fmax(bn, std::abs(b[i]));
  return rn / bn;
}

// Row sums of the stored and mirrored entries, i.e. the right-hand side for which x = ones.
std::vector<std::complex<double>> times_ones(const Coo& a) {
  std::vector<std::complex<double>> b(a.n, 0.0);
  for (std::size_t k = 0; k < a.v.size(); ++k) b[a.i[k] - 1] += a.v[k];
  return b;
}

// The loop run in kivhost (with progress) and the one-call drivers (with
// --quiet) answer the same requests the same way: the same x to the last
// bit, the same IFAIL, the same count, one case per method, failures
// included (IFAIL 5 after a short MAXITN).
TEST_F(Kivhost, ReverseCommunicationLoopAndDriversGiveTheSameIterates) {
  // Both file paths in one string, so each case passes A and b together.
  const std::string sherman = kMatrices + "/sherman1.mtx " + kMatrices + "/sherman1_rhs1.mtx";
  const int n = 30;
  std::ostringstream h;
  // Same Hermitian tridiagonal shape as above, but with the smaller diagonal 2.2 + 0.1i.
  h << "%%MatrixMarket matrix coordinate complex hermitian\n"
    << n << " " << n << " " << 2 * n - 1 << "\n";
  for (int i = 1; i <= n; ++i) {
    h << i << " " << i << " " << 2.2 + 0.1 * i << " 0\n";
    if (i < n) h << i + 1 << " " << i << " " << -1.0 << " " << 0.5 + 0.01 * i << "\n";
  }
  const std::string herm = write("h.mtx", h.str());
  struct Case {
    std::string args;
    int ifail;
  };
  const Case cases[] = {
      {sherman + " --method rgmres --precon ilu --lfill 1", 0},
      {sherman + " --method rgmres --precon none --maxitn 45", 5},
      {sherman + " --method cgs --precon jacobi", 0},
      {sherman + " --method bicgstab --precon ssor --omega 1.3", 0},
      {sherman + " --method tfqmr --precon none --maxitn 50", 5},
      {herm + " --method cgs --precon jacobi", 0},  // complex, nonsymmetric methods
      {herm + " --method bicgstab --precon ssor", 0},
      {herm + " --method cg --precon ssor", 0},
      {herm + " --method symmlq --precon ic", 0},
      {herm + " --method cg --precon jacobi --maxitn 4", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // The same arguments run twice, once with progress and once with --quiet, each writing its own
    // x file.
    const Outcome loop = run("solve " + c.args + " --out " + path("loop.mtx"));
    const Outcome once = run("solve " + c.args + " --quiet --out " + path("once.mtx"));
    EXPECT_NE(loop.err.find("iteration"), std::string::npos) << loop.err;
    // With --quiet nothing at all may reach standard error.
    EXPECT_EQ(once.err, "");
    EXPECT_EQ(summary_int(loop.out, "IFAIL"), c.ifail) << loop.out;
    EXPECT_EQ(summary_int(once.out, "IFAIL"), c.ifail) << once.out;
    EXPECT_EQ(loop.status, once.status);
    const std::string x = slurp(path("loop.mtx"));
    EXPECT_GT(x.size(), 40u);
    // Byte-for-byte equality of the written files checks that both paths produce the same x to the
    // last digit written; the size check keeps two empty files from passing.
    EXPECT_EQ(x, slurp(path("once.mtx")));
    // The Hermitian drivers do not report a count after a failure.
    if (c.ifail == 0 || c.args.find(herm) == std::string::npos) {
      EXPECT_EQ(summary_int(loop.out, "iterations"), summary_int(once.out, "iterations"));
    }
  }
}

// Matrices with many zero diagonal entries: a convection-diffusion matrix
// whose rows are shifted (every diagonal entry zero) and a saddle-point
// matrix [K B'; B 0].  The default pivoting of --precon ilu is partial, the
// summary says so and why, and the residual of the written x is small.
TEST_F(Kivhost, ZeroDiagonalsConvergeWithIluAndDefaultPivoting) {
  // A 20 × 20 grid (n = 400) whose point p is placed in row (p - shift) mod n + 1; since shift =
  // 207 differs from 0, ±1 and ±20 mod 400, no row holds its own diagonal. For example p = 0 lands
  // in row 194, with column 1.
  const int g = 20, n = g * g, shift = n / 2 + 7;
  std::vector<std::tuple<int, int, double>> perm;
  // Row-major index of grid point (i, j), 0-based.
  auto at = [g](int i, int j) { return i * g + j; };
  for (int i = 0; i < g; ++i)
    for (int j = 0; j < g; ++j) {
      const int p = at(i, j), row = (p - shift + n) % n + 1;
      perm.emplace_back(row, p + 1, 4.0);
      if (i > 0) perm.emplace_back(row, at(i - 1, j) + 1, -1.3);
      if (i + 1 < g) perm.emplace_back(row, at(i + 1, j) + 1, -0.7);
      if (j > 0) perm.emplace_back(row, at(i, j - 1) + 1, -1.6);
      if (j + 1 < g) perm.emplace_back(row, at(i, j + 1) + 1, -0.4);
    }
  // K: a nonsymmetric tridiagonal of order k; B: m rows, B(r, 2r-1) = 1,
  // B(r, 2r) = -1 + 0.1 r, so that B has full rank.
  const int k = 200, m = 60;
  // K fills rows and columns 1..k; B's rows k+1..k+m use columns 1..2m = 120 ≤ k and are mirrored
  // into those columns, leaving the last m diagonal entries zero. For r = 1: (201,1) = 1, (201,2)
  // = -0.9 and their transposes.
  std::vector<std::tuple<int, int, double>> saddle;
  for (int i = 1; i <= k; ++i) {
    saddle.emplace_back(i, i, 3.0);
    if (i > 1) saddle.emplace_back(i, i - 1, -1.2);
    if (i < k) saddle.emplace_back(i, i + 1, -0.8);
  }
  for (int r = 1; r <= m; ++r) {
    const double v[2] = {1.0, -1.0 + 0.1 * r};
    for (int t = 0; t < 2; ++t) {
      saddle.emplace_back(k + r, 2 * r - 1 + t, v[t]);
      saddle.emplace_back(2 * r - 1 + t, k + r, v[t]);
    }
  }
  struct Case {
    const char* name;
    std::string text;
    const char* extra;
  };
  // The saddle matrix is run twice, the second time with --lfill 2.
  const Case cases[] = {{"shifted", coordinate_text(n, perm), ""},
                        {"saddle", coordinate_text(k + m, saddle), ""},
                        {"saddle_fill", coordinate_text(k + m, saddle), " --lfill 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string a = write(std::string(c.name) + ".mtx", c.text);
    const Outcome r =
        run("solve " + a + " --precon ilu --tol 1e-10" + c.extra + " --out " + path("x.mtx"));
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    // The summary must name partial pivoting as the default and give the zero entry A(...) that
    // caused it.
    EXPECT_NE(r.out.find("pivoting    partial (the default: A("), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(") is zero)"), std::string::npos) << r.out;
    const Coo coo = read_coo(a);
    // No b file is given, so the written x is checked against b = A times ones.
    EXPECT_LE(relative_to_b(coo, times_ones(coo), read_array(path("x.mtx"))), 1e-9);
  }
  // Every strategy can be asked for; each reaches the tolerance here.
  const std::string a = write("shifted.mtx", coordinate_text(n, perm));
  // Each explicitly chosen strategy, including partial with --milu, must still converge on the
  // shifted matrix.
  for (const char* pstrat : {"user", "complete", "partial --milu"}) {
    SCOPED_TRACE(pstrat);
    const Outcome r = run("solve " + a + " --precon ilu --tol 1e-10 --pstrat " + pstrat +
                          " --out " + path("x.mtx"));
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    // An explicit choice is marked in the summary as coming from --pstrat.
    EXPECT_NE(r.out.find("(--pstrat)"), std::string::npos) << r.out;
    const Coo coo = read_coo(a);
    EXPECT_LE(relative_to_b(coo, times_ones(coo), read_array(path("x.mtx"))), 1e-9);
  }
  // A diagonal entry that is not zero but tiny beside its row pivots too.
  const std::string tiny =
      write("tiny.mtx", coordinate_text(3, {{1, 1, 4.0}, {1, 2, 1.0}, {2, 1, 1.0}, {2, 2, 1e-12},
                                            {2, 3, 2.0}, {3, 3, 4.0}}));
  const Outcome weak = run("solve " + tiny + " --precon ilu --quiet");
  EXPECT_EQ(weak.status, 0) << weak.err;
  // The summary gives the entry, its magnitude and the row entry it is measured against, in this
  // exact format.
  EXPECT_NE(weak.out.find("pivoting    partial (the default: |A(2,2)| = 1.0e-12 is tiny beside "
                          "2.0e+00 in its row)"),
            std::string::npos)
      << weak.out;
  // sherman1 has no zero or tiny diagonal entry, so the default there is no pivoting.
  const Outcome plain = run("solve " + kMatrices + "/sherman1.mtx --precon ilu --quiet");
  EXPECT_NE(plain.out.find("pivoting    none (the default: no zero or tiny diagonal entry)"),
            std::string::npos)
      << plain.out;
}

// --history: a header, then rows whose iterations rise to the summary's
// count; every progress line shown is one of its rows.
TEST_F(Kivhost, HistoryAgreesWithProgressAndCount) {
  // The third case is capped at 40 iterations and may end unconverged, so status 1 is accepted
  // too.
  for (const char* args : {"--method bicgstab --precon jacobi", "--method rgmres --precon ilu",
                           "--method cgs --maxitn 40"}) {
    SCOPED_TRACE(args);
    const Outcome r = run("solve " + kMatrices + "/sherman1.mtx " + kMatrices +
                          "/sherman1_rhs1.mtx " + args + " --history " + path("h.tsv"));
    ASSERT_TRUE(r.status == 0 || r.status == 1) << r.err;
    std::istringstream rows(slurp(path("h.tsv")));
    std::string line;
    ASSERT_TRUE(std::getline(rows, line));
    // The header names three tab-separated columns.
    EXPECT_EQ(line, "iteration\tresidual\tseconds");
    std::vector<std::pair<int, std::string>> history;
    int last = -1;
    double last_seconds = 0.0;
    while (std::getline(rows, line)) {
      int itn = 0;
      double residual = 0.0, seconds = 0.0;
      // Each row must parse as iteration, residual and seconds; iterations strictly rise and times
      // never fall.
      ASSERT_EQ(std::sscanf(line.c_str(), "%d\t%lf\t%lf", &itn, &residual, &seconds), 3) << line;
      EXPECT_GT(itn, last);
      EXPECT_GE(seconds, last_seconds);
      last = itn, last_seconds = seconds;
      char shown[32];
      // Reformatted as the progress lines show it, e.g. 1.234567e-05 becomes "1.235e-05", so the
      // two can be compared as text.
      std::snprintf(shown, sizeof shown, "%.3e", residual);
      history.emplace_back(itn, shown);
    }
    ASSERT_FALSE(history.empty());
    // The last history row is the iteration count reported in the summary.
    EXPECT_EQ(history.back().first, summary_int(r.out, "iterations"));
    std::istringstream progress(r.err);
    int lines = 0;
    while (std::getline(progress, line)) {
      int itn = 0;
      char residual[32] = "";
      // Lines that are not progress lines are skipped; each progress line must match some history
      // row by iteration and residual text.
      if (std::sscanf(line.c_str(), "iteration %d residual %31s", &itn, residual) != 2) continue;
      ++lines;
      EXPECT_NE(
          std::find(history.begin(), history.end(), std::make_pair(itn, std::string(residual))),
          history.end())
          << line;
    }
    EXPECT_GE(lines, 1);
    // The final iteration must appear as a progress line, its number right-aligned in six columns:
    // last = 123 gives "iteration    123  residual ...".
    EXPECT_NE(r.err.find("iteration " + std::string(6 - std::to_string(last).size(), ' ') +
                         std::to_string(last) + "  residual " + history.back().second),
              std::string::npos)
        << r.err;
  }
}

// The two stopping tests: sherman1 converges to a small backward error with
// a residual far above T ||b||; --criterion residual brings ||b - Ax|| below
// T ||b|| (RGMRES tests the true residual), and both show in the summary.
TEST_F(Kivhost, CriterionResidualBoundsTheResidualByTolTimesB) {
  const std::string a = kMatrices + "/sherman1.mtx", b = kMatrices + "/sherman1_rhs1.mtx";
  const Coo coo = read_coo(a);
  const auto rhs = read_array(b);
  // The default criterion bounds the backward error; here it stops while ||b - Ax|| / ||b|| is
  // still above 1e-7.
  const Outcome back = run("solve " + a + " " + b + " --precon jacobi --out " + path("x.mtx"));
  ASSERT_EQ(back.status, 0) << back.out;
  EXPECT_GT(relative_to_b(coo, rhs, read_array(path("x.mtx"))), 1e-7);
  EXPECT_NE(back.out.find("criterion   backward"), std::string::npos) << back.out;
  const Outcome res =
      run("solve " + a + " " + b + " --precon jacobi --criterion residual --out " + path("x.mtx"));
  ASSERT_EQ(res.status, 0) << res.out;
  // The residual criterion drives the same ratio down to 1e-8 or below.
  EXPECT_LE(relative_to_b(coo, rhs, read_array(path("x.mtx"))), 1e-8);
  EXPECT_NE(res.out.find("criterion   residual: ||r|| <= T ||b||"), std::string::npos) << res.out;
  double shown = -1.0;
  const auto at = res.out.find("relative    ||b - Ax|| / ||b|| = ");
  ASSERT_NE(at, std::string::npos) << res.out;
  std::sscanf(res.out.c_str() + at, "relative    ||b - Ax|| / ||b|| = %lf", &shown);
  // The summary's printed ratio must agree with the one computed here from the files to within
  // 0.1%.
  EXPECT_NEAR(shown, relative_to_b(coo, rhs, read_array(path("x.mtx"))), 1e-3 * shown);
}

// A solution the solver left with NaN entries is summarised as nan, never
// as a zero residual; one without is summarised by its true residual.  The
// fixture: a 3 x 3 matrix scaled by 1e160, where the methods' inner
// products leave the range of doubles.
TEST_F(Kivhost, SummaryShowsNanForANanSolution) {
  // Every entry is ±1e160; products of two entries, about 1e320, exceed the largest double and
  // become infinite. b = A times ones has row sums 2e160, 1e160 and 0.
  const std::string a = write("scaled.mtx",
                              "%%MatrixMarket matrix coordinate real general\n3 3 5\n1 1 1e160\n"
                              "2 2 1e160\n3 3 1e160\n1 2 1e160\n3 1 -1e160\n");
  const Coo coo = read_coo(a);
  const auto b = times_ones(coo);
  for (const char* method : {"rgmres", "cgs", "bicgstab", "tfqmr"}) {
    SCOPED_TRACE(method);
    const Outcome r = run("solve " + a + " --quiet --method " + method + " --out " + path("x.mtx"));
    // The run may converge or fail to converge, but it must not reject the input.
    ASSERT_TRUE(r.status == 0 || r.status == 1) << r.err;
    // The test's own reading, NaN included.
    std::istringstream in(slurp(path("x.mtx")));
    std::string line;
    // Skips the banner and the size line; each remaining line is one value.
    std::getline(in, line);
    std::getline(in, line);
    std::vector<std::complex<double>> x;
    bool nan = false;
    while (std::getline(in, line)) {
      // strtod accepts "nan", unlike the test's read_array, so a NaN entry is seen as NaN.
      x.emplace_back(std::strtod(line.c_str(), nullptr));
      nan = nan || std::isnan(x.back().real());
    }
    ASSERT_EQ(x.size(), 3u);
    if (nan) {
      EXPECT_NE(r.out.find("||b - Ax|| = nan (infinity norm)"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find("||b - Ax|| / ||b|| = nan\n"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find("||b - Ax|| / (||A|| ||x|| + ||b||) = nan\n"), std::string::npos)
          << r.out;
    } else {
      double shown = -1.0;
      const auto at = r.out.find("relative    ||b - Ax|| / ||b|| = ");
      ASSERT_NE(at, std::string::npos) << r.out;
      std::sscanf(r.out.c_str() + at, "relative    ||b - Ax|| / ||b|| = %lf", &shown);
      // At the rounding level the written digits of x decide the last bits.
      EXPECT_NEAR(shown, relative_to_b(coo, b, x), 1e-3 * shown + 1e-13);
    }
  }
}

// The README's iteration counts: each command in its table is run here and
// must give the count the table states.
TEST_F(Kivhost, ReadmeIterationCountsAreMeasured) {
  // The project root is two levels above the matrices directory.
  const std::string root = kMatrices + "/../..";
  std::istringstream readme(slurp(root + "/README.md"));
  std::string line;
  int rows = 0;
  while (std::getline(readme, line)) {
    // Only table rows whose first cell is a quoted kivhost solve command are measured.
    const std::string head = "| `kivhost solve ";
    if (line.rfind(head, 0) != 0) continue;
    const auto close = line.find('`', head.size());
    ASSERT_NE(close, std::string::npos) << line;
    std::string args = line.substr(head.size(), close - head.size());
    // Each "data" of "data/matrices/" becomes root + "/data"; the step of root.size() + 5 skips
    // the inserted text, so the search resumes at "/matrices/" and the same path is never
    // rewritten twice.
    for (std::size_t p = 0; (p = args.find("data/matrices/", p)) != std::string::npos;) {
      args.replace(p, 4, root + "/data");
      p += root.size() + 5;
    }
    // The stated count is the number in the next cell, e.g. "| `kivhost solve ...` | 42 |" gives
    // 42; atoi skips the leading space.
    const int stated = std::atoi(line.c_str() + line.find('|', close) + 1);
    SCOPED_TRACE(args);
    const Outcome r = run("solve " + args + " --quiet");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    // The Krylov methods use no system BLAS: every build counts the same.
    EXPECT_EQ(summary_int(r.out, "iterations"), stated) << r.out;
    ++rows;
  }
  // At least two rows must be found, so a table that no longer matches the pattern fails rather
  // than passing with no checks.
  EXPECT_GE(rows, 2);
}

// Hostile files and options: every failure is one line and exit status 2,
// nothing is allocated from a header alone, file bytes are shown quoted, and
// an unwritable output is found before any solve.
TEST_F(Kivhost, HostileFilesAndOptionsGetOneLineAndStatusTwo) {
  const std::string gen = "%%MatrixMarket matrix coordinate real general\n";
  // A declared order of 2e9 with only three entries; the message must come from the counts, with
  // no n-sized allocation.
  const std::string huge =
      write("huge.mtx", gen + "2000000000 2000000000 3\n1 1 1\n2 2 1\n3 3 1\n");
  // 2147483647 values need a workspace of twice that, 4294967294, which the message states in
  // full.
  const std::string long_fft = write("long.mtx", gen + "2147483647 1 1\n1 1 1\n");
  // Escape and bell bytes in a value must be shown in \x form, not passed to the terminal.
  const std::string escape = write("esc.mtx", gen + "2 2 2\n1 1 \x1b]0;owned\x07\x1b[2J\n2 2 1\n");
  std::string nul_text = gen + "2 2 2\n1 1 1";
  nul_text += '\0';
  nul_text += "5\n2 2 1\n";
  // The NUL byte splits "1" from "5"; std::string insertion writes it to the file, and the message
  // must show it as \x00.
  const std::string nul = write("nul.mtx", nul_text);
  const std::string token =
      write("token.mtx", gen + "2 2 2\n1 1 " + std::string(100000, '7') + "x\n2 2 1\n");
  const std::string empty_row = write("row.mtx", gen + "3 3 3\n1 1 1\n1 2 1\n3 3 1\n");
  // Declared counts far beyond the bytes that follow: found at the end of
  // the file, having reserved only what it could hold.
  const std::string many = write("many.mtx", gen + "100000 100000 2000000000\n1 1 1\n");
  const std::string values =
      write("values.mtx", "%%MatrixMarket matrix array complex general\n2000000000 1\n1 0\n");
  const std::string a = kMatrices + "/sherman1.mtx";
  struct Case {
    std::string args, message;
  };
  // Each message is compared whole, so no second line or extra text may follow it.
  const Case cases[] = {
      {"solve " + huge,
       huge + ": 3 entries for 2000000000 rows: some row is empty, so A is singular"},
      {"solve " + empty_row, empty_row + ": row 2 of A has no entries: A is singular"},
      {"fft " + long_fft, long_fft + ": a sequence of 2147483647 values needs a workspace of "
                                     "4294967294 elements, more than the library can index"},
      {"solve " + many, many + ":4: the file ends after 1 of 2000000000 entries"},
      {"fft " + values, values + ":4: the file ends after 1 of 2000000000 values"},
      {"solve " + escape, escape + ":3: non-numeric value '\\x1b]0;owned\\x07\\x1b[2J'"},
      {"solve " + nul, nul + ":3: non-numeric value '1\\x005'"},
      {"solve " + token,
       token + ":3: non-numeric value '" + std::string(40, '7') + "... (100001 bytes)'"},
      {"solve " + a + " --out " + path("absent/x.mtx"),
       path("absent/x.mtx") + ": No such file or directory"},
      {"solve " + a + " --history " + path("absent/h.tsv"),
       path("absent/h.tsv") + ": No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome r = run(c.args);
    EXPECT_EQ(r.status, 2);
    // The prefix names the subcommand, chosen here by how the arguments begin.
    EXPECT_EQ(r.err, (c.args.rfind("fft", 0) == 0 ? "kivhost fft: " : "kivhost solve: ") +
                         c.message + "\n");
    EXPECT_EQ(r.out, "");
  }
  // A level of fill as large as an int: the factor is bounded by what A can
  // hold, and the solve converges at once.
  const Outcome fill = run("solve " + a + " --precon ilu --lfill 2147483647 --quiet");
  EXPECT_EQ(fill.status, 0) << fill.err;
  EXPECT_LE(summary_int(fill.out, "iterations"), 3) << fill.out;
}

TEST_F(Kivhost, KeepsTheUsersFiles) {
  // The inputs are copied into the test directory so that the stored matrices are never at risk.
  const std::string a_text = slurp(kMatrices + "/sherman1.mtx");
  const std::string a = write("a.mtx", a_text);
  const std::string b_text = slurp(kMatrices + "/sherman1_rhs1.mtx");
  const std::string b = write("b.mtx", b_text);
  // A hard link: a second name for the same file, to be recognised as A.
  ASSERT_EQ(link(a.c_str(), path("a_link.mtx").c_str()), 0);
  // Outputs naming an input or each other, by the same text or another path
  // to the same file: refused before anything is written.
  struct Case {
    std::string args, message;
  };
  // Same file by identical text, by hard link, through "/./" and through "//": each must be
  // refused as the same file.
  const Case cases[] = {
      {a + " --out " + a, "--out and A name the same file"},
      {a + " " + b + " --out " + b, "--out and b name the same file"},
      {a + " --history " + path("a_link.mtx"), "--history and A name the same file"},
      {a + " " + b + " --history " + dir_ + "/./b.mtx", "--history and b name the same file"},
      {a + " --out " + path("x.mtx") + " --history " + dir_ + "//x.mtx",
       "--out and --history name the same file"},
  };
  // x.mtx holds "old" before every case, so any write to it would show.
  std::ofstream(path("x.mtx")) << "old";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome r = run("solve " + c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "kivhost solve: " + c.message + " (see 'kivhost solve --help')\n");
    EXPECT_EQ(slurp(a), a_text);
    EXPECT_EQ(slurp(b), b_text);
    EXPECT_EQ(slurp(path("x.mtx")), "old");
  }
  // A folder given as A; a write that fails at the end (a full device).
  Outcome r = run("solve " + dir_);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "kivhost solve: " + dir_ + ": Is a directory\n");
  // Every write to /dev/full fails with no space left, so the failure shows only when the output
  // is written.
  r = run("solve " + a + " " + b + " --quiet --out /dev/full");
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(r.err, "kivhost solve: /dev/full: No space left on device\n");
  const std::string emulator = KIVHOST_EMULATOR;
  // fft writes to standard output; with that on /dev/full the tool must still exit with status 2.
  const int raw = std::system(((emulator.empty() ? "" : emulator + " ") + KIVHOST_PATH + " fft " +
                               b + " >/dev/full 2>/dev/null")
                                  .c_str());
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << raw;
  // Written through a link: the link stays, its file is replaced, the
  // permissions kept, and no partial file is left beside it.
  ASSERT_EQ(chmod(path("x.mtx").c_str(), 0640), 0);
  ASSERT_EQ(symlink(path("x.mtx").c_str(), path("x_link.mtx").c_str()), 0);
  r = run("solve " + a + " " + b + " --quiet --out " + path("x_link.mtx"));
  EXPECT_EQ(r.status, 0) << r.err;
  struct stat st;
  // lstat looks at the link itself, stat at the file it names.
  ASSERT_EQ(lstat(path("x_link.mtx").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat(path("x.mtx").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(read_array(path("x.mtx")).size(), 1000u);
  const std::string listing = slurp_command("ls -a '" + dir_ + "'");
  // Any leftover name containing "partial" fails the test.
  EXPECT_EQ(listing.find("partial"), std::string::npos) << listing;
}

// A run ended by a signal part-way leaves the old x and no partial file.
TEST_F(Kivhost, InterruptedRunLeavesTheOldFile) {
  // The 1-D Laplacian with n = 100000: CG needs of the order of n steps.
  const int n = 100000;
  // Lower triangle of the symmetric tridiagonal 2, -1 matrix: n diagonal and n-1 subdiagonal
  // entries.
  std::string text = "%%MatrixMarket matrix coordinate real symmetric\n" + std::to_string(n) +
                     " " + std::to_string(n) + " " + std::to_string(2 * n - 1) + "\n";
  for (int i = 1; i <= n; ++i) {
    text += std::to_string(i) + " " + std::to_string(i) + " 2\n";
    if (i < n) text += std::to_string(i + 1) + " " + std::to_string(i) + " -1\n";
  }
  const std::string a = write("lap.mtx", text);
  const std::string x = write("x.mtx", "old");
  const std::string err = path("err");
  // The child process runs the tool; the parent watches its progress and then signals it.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The child's stderr goes to a file the parent can poll, and its stdout is discarded.
    std::freopen(err.c_str(), "w", stderr);
    std::freopen("/dev/null", "w", stdout);
    // Through the emulator when there is one, which must pass the signal on.
    const std::string emulator = KIVHOST_EMULATOR;
    // With exec the shell is replaced, so the child's pid becomes the tool itself (or the
    // emulator) and SIGTERM reaches it directly.
    const std::string cmd = "exec " + (emulator.empty() ? "" : emulator + " ") + KIVHOST_PATH +
                            " solve '" + a + "' --method cg --tol 1e-15 --maxitn 1000000000" +
                            " --out '" + x + "'";
    execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit leaves at once without running the test process's own
    // exit handlers.
    _exit(127);
  }
  // Stopped once the iteration shows progress, well before it can end.
  for (int wait = 0; wait < 600 && slurp(err).find("iteration") == std::string::npos; ++wait)
    usleep(50000);
  kill(pid, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // The tool must die from the signal itself, not catch it and exit normally.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status << slurp(err);
  // x.mtx must still hold "old", i.e. it was not replaced or truncated by the interrupted run.
  EXPECT_EQ(slurp(x), "old");
  const std::string listing = slurp_command("ls -a '" + dir_ + "'");
  EXPECT_EQ(listing.find("partial"), std::string::npos) << listing;
}

TEST_F(Kivhost, FftMatchesDirectSumAndInverts) {
  // Seven values, an odd length, so the half spectrum and the inverse need the --odd case.
  const double x[] = {1.0, 2.0, 0.5, -1.0, 3.0, 0.25, -2.0};
  const int n = 7;
  std::ostringstream s;
  s << "%%MatrixMarket matrix array real general\n" << n << " 1\n";
  s.precision(17);
  for (double v : x) s << v << "\n";
  const std::string in = write("x.mtx", s.str());

  Outcome r = run("fft " + in);
  ASSERT_EQ(r.status, 0) << r.err;
  // The tool's standard output is a Matrix Market array, saved so read_array can parse it.
  write("z.mtx", r.out);
  const auto z = read_array(path("z.mtx"));
  ASSERT_EQ(z.size(), static_cast<std::size_t>(n));
  const double pi = std::acos(-1.0);
  for (int k = 0; k < n; ++k) {
    std::complex<double> want = 0.0;
    for (int j = 0; j < n; ++j) want += x[j] * std::polar(1.0, -2.0 * pi * j * k / n);
    // Checks a unitary scaling: z_k = (1/√n) Σ_j x_j e^(-2πijk/n), against this direct sum to
    // 1e-14.
    EXPECT_LT(std::abs(z[k] - want / std::sqrt(double(n))), 1e-14) << k;
  }

  r = run("fft --real " + in);
  ASSERT_EQ(r.status, 0) << r.err;
  write("h.mtx", r.out);
  const auto half = read_array(path("h.mtx"));
  // For real input the tool writes only n/2 + 1 = 4 values, the first half of the full spectrum.
  ASSERT_EQ(half.size(), static_cast<std::size_t>(n / 2 + 1));
  for (int k = 0; k <= n / 2; ++k) EXPECT_LT(std::abs(half[k] - z[k]), 1e-14) << k;

  // From 4 half-spectrum values the inverse yields 2·4 - 2 = 6 values; with --odd it yields 2·4 -
  // 1 = 7, the original length.
  r = run("fft --real --inverse --odd " + path("h.mtx"));
  ASSERT_EQ(r.status, 0) << r.err;
  write("back.mtx", r.out);
  const auto back = read_array(path("back.mtx"));
  ASSERT_EQ(back.size(), static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) EXPECT_LT(std::abs(back[j] - x[j]), 1e-14) << j;

  // --real refuses the complex spectrum, and --odd is refused here with neither --real nor
  // --inverse.
  EXPECT_EQ(run("fft --real " + path("z.mtx")).status, 2);  // complex data
  EXPECT_EQ(run("fft --odd " + in).status, 2);
}

TEST_F(Kivhost, HelpAndInfo) {
  // The top-level help goes to standard output with status 0 and names each command and the exit
  // statuses.
  Outcome r = run("--help");
  EXPECT_EQ(r.status, 0);
  for (const char* word : {"Usage: kivhost", "solve", "fft", "info", "Exit status"})
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  r = run("solve --help");
  for (const char* word :
       {"--pstrat S", "--milu", "--criterion C", "--history FILE", "--quiet", "||r|| <= T ||b||"})
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  std::istringstream lines(r.out);
  // No line of the solve help may exceed 80 characters.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  for (const char* command : {"solve", "fft", "info"}) {
    r = run(std::string(command) + " --help");
    EXPECT_EQ(r.status, 0);
    // Each command's own help must begin with its usage line.
    EXPECT_EQ(r.out.rfind("Usage: kivhost " + std::string(command), 0), 0u) << r.out;
  }
  r = run("--bogus");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown option '--bogus'"), std::string::npos);
  r = run("bogus");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown command 'bogus'"), std::string::npos);

  r = run("info");
  EXPECT_EQ(r.status, 0) << r.err;
  int count = 0, resolved = -1;
  const auto at = r.out.find("Exports: ");
  ASSERT_NE(at, std::string::npos) << r.out;
  // The info output gives a count of exports and how many were resolved; all must be resolved and
  // there must be more than 100.
  std::sscanf(r.out.c_str() + at, "Exports: %d (%d resolved)", &count, &resolved);
  EXPECT_GT(count, 100);
  EXPECT_EQ(resolved, count);
  EXPECT_NE(r.out.find("machine precision   1.1113072267976499e-16"), std::string::npos);
}

}  // namespace
