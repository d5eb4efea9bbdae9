// kivhost solve: A x = b from Matrix Market files.  Every method runs the
// library's reverse-communication loop here, kivhost answering its requests
// with the library's products and preconditioner solves, so that the
// iteration is shown as it goes and its history can be kept.  With --quiet
// the nonsymmetric methods and the Hermitian solves go through the
// library's one-call drivers instead; the loop here answers every request
// as those drivers do, so that both give the same iterates.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "solve.hpp"

namespace kivhost {
namespace solve_cmd {
namespace {

constexpr const char* kHelp =
    "Usage: kivhost solve A.mtx [b.mtx] [OPTION]...\n"
    "Solve A x = b by a preconditioned Krylov method of libkiv2.\n"
    "\n"
    "A is a square Matrix Market coordinate file: real, integer or complex;\n"
    "general, symmetric, skew-symmetric or hermitian.  b is an array or\n"
    "coordinate file of one column (default: A times a vector of ones).\n"
    "\n"
    "Options:\n"
    "  --method M      rgmres (default), cgs, bicgstab or tfqmr for any A;\n"
    "                  cg or symmlq for a symmetric (real) or Hermitian (complex) A\n"
    "  --precon P      none (default), jacobi, ssor, ilu (nonsymmetric methods)\n"
    "                  or ic (incomplete Cholesky, cg and symmlq)\n"
    "  --tol T         stopping tolerance, 0 <= T < 1 (default 1e-8; 0 selects\n"
    "                  the square root of the machine precision)\n"
    "  --criterion C   the stopping test: backward (default) or residual (below)\n"
    "  --maxitn N      largest number of iterations (default 10000)\n"
    "  --lfill K       level of fill of the incomplete factorisation, K >= 0\n"
    "                  (ilu, ic; default 0)\n"
    "  --dtol T        drop tolerance T >= 0 of the incomplete factorisation\n"
    "                  instead of a level of fill (ilu, ic)\n"
    "  --pstrat S      pivoting of the incomplete LU factorisation (ilu): none;\n"
    "                  user (kivhost's own row order: each column takes the\n"
    "                  free row holding its largest entry); partial (each row\n"
    "                  in turn picks its largest entry in a column not yet\n"
    "                  chosen); complete.  Default: partial\n"
    "                  when A has a zero or tiny diagonal entry (|a_ii| at most\n"
    "                  1e-8 times the largest entry of row i), none otherwise\n"
    "  --milu          modified incomplete LU: the fill dropped from a row is\n"
    "                  added to its pivot, so that M keeps the row sums of A\n"
    "  --omega W       SSOR relaxation parameter, 0 < W < 2 (ssor; default 1)\n"
    "  --out FILE      write the solution x as a Matrix Market array (neither\n"
    "                  A nor b; the old file stays until x is complete)\n"
    "  --history FILE  write the residual history as tab-separated text: a\n"
    "                  header line, then iteration, residual norm and seconds\n"
    "  --quiet         no progress line (below)\n"
    "  -h, --help      show this help and exit\n"
    "\n"
    "Stopping tests, with r the residual b - Ax that the method carries\n"
    "(infinity norms; cg and symmlq take ||A|| as the largest row sum of\n"
    "|re| + |im|):\n"
    "  backward   ||r|| <= T (||A|| ||x|| + ||b||), a small normwise backward\n"
    "             error: the library's own test\n"
    "  residual   ||r|| <= T ||b||: kivhost gives the library the smallest\n"
    "             positive normal number (2.2e-308) in place of ||A||, so that\n"
    "             the term ||A|| ||x|| drops out of the library's test\n"
    "\n"
    "kivhost runs the library's reverse-communication loop itself, answering\n"
    "its requests with the library's products and preconditioner solves, and\n"
    "shows the progress (iteration, residual norm, its target, elapsed time) on\n"
    "standard error.  With --quiet the nonsymmetric methods, and CG and SYMMLQ\n"
    "on a complex Hermitian matrix, run in one call of the library's drivers\n"
    "instead, with the same iterates (--history and --criterion residual keep\n"
    "the loop).  The summary goes to standard output, with the residual computed\n"
    "afresh from x: ||b - Ax||, relative to ||b||, and the backward error\n"
    "||b - Ax|| / (||A|| ||x|| + ||b||).  IFAIL is numbered as by the one-call\n"
    "drivers.\n"
    "\n"
    "Exit status: 0 converged, 1 the solver failed (its IFAIL and message are\n"
    "shown), 2 a usage error or a file that cannot be read, solved or written\n"
    "(one line says why; only a write that fails at the end comes after the\n"
    "solve).\n";

// The steps of one solve: the system, the outputs opened (an unwritable one
// is known before any work), the preconditioner's factor, the solver, the
// summary, the output files put in place.
template <class T>
int solve(const Options& opt, const mm::Matrix& am, const mm::Matrix* bm) {
  // lib and s are passed to every later step; build_system fills s from A and b and returns its
  // exit status after reporting a fault itself.
  Entries<T> lib;
  System<T> s;
  if (const int status = build_system(opt, lib, am, bm, s); status != 0) return status;
  const bool symmetric = opt.symmetric_method();
  std::string method = opt.method;
  // The comparisons below use the upper-case name, so "bicgstab" from the options becomes
  // "BICGSTAB".
  for (char& c : method) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The m given to the methods: RGMRES takes 30 and BICGSTAB 2, each capped at n, and the others
  // 1; for n = 12 RGMRES gets 12, and for n = 1000 it gets 30.
  const int m = method == "RGMRES"     ? std::min(30, s.n)
                : method == "BICGSTAB" ? std::min(2, s.n)
                                       : 1;
  long long lwork = 0;
  // oversize sets lwork, which only the one-call drivers use later, and returns a message when the
  // sizes cannot be handled; a message ends the solve with an input error before any factor is
  // made.
  if (const std::string big =
          oversize(opt, s.n, s.nnz, s.lower_nnz, m, method, Entries<T>::kIluDriver,
                   Entries<T>::kDriver, lwork);
      !big.empty())
    return input_error(kName, big);

  std::string pstrat, why;
  // pstrat and why stay empty unless ilu is chosen; both go to the factorisation and to the
  // summary.
  if (opt.precon == "ilu") choose_pivoting(opt, s, pstrat, why);

  // Unwritable outputs are reported before any work.
  std::unique_ptr<mm::Output> out_file, history_file;
  // Both outputs are opened before the factorisation and the solve, so an unwritable path costs no
  // computing and exits with the usage status.
  try {
    if (!opt.out_path.empty()) out_file = std::make_unique<mm::Output>(opt.out_path);
    if (!opt.history_path.empty()) history_file = std::make_unique<mm::Output>(opt.history_path);
  } catch (const mm::Error& e) {
    std::fprintf(stderr, "kivhost solve: %s\n", e.what());
    return kExitUsage;
  }

  IluFactor<T> ilu;
  Factor<T> ic;
  // A failed factorisation returns kExitFailed before solving. The null pointers below stand for
  // "no such factor" when the other preconditioner, or none, was chosen.
  if (opt.precon == "ilu" && !incomplete_lu(opt, lib, s, pstrat, ilu)) return kExitFailed;
  if (opt.precon == "ic" && !incomplete_cholesky(opt, lib, s, ic)) return kExitFailed;
  IluFactor<T>* ilu_p = opt.precon == "ilu" ? &ilu : nullptr;
  Factor<T>* ic_p = opt.precon == "ic" ? &ic : nullptr;

  // The one-call drivers are used only with --quiet, no history, the backward criterion and not a
  // real symmetric method. For example, --quiet --method cgs goes through the driver, while adding
  // --criterion residual keeps the loop. A real cg or symmlq always loops.
  const bool loop = !opt.quiet || history_file || opt.criterion == "residual" ||
                    (symmetric && std::is_same_v<T, double>);
  // Progress is shown only without --quiet; history gets the history file, or null when there is
  // none.
  Watch watch(!opt.quiet, history_file ? history_file->get() : nullptr);
  Outcome<T> out;
  int status;
  // The Hermitian driver exists only for complex entries, which is why that branch is compiled
  // only when T is Complex.
  if (!symmetric)
    status = loop ? loop_nonsymmetric(opt, lib, s, method, m, ilu_p, out, watch)
                  : driver_nonsymmetric(opt, lib, s, method, m, lwork, ilu_p, out);
  else if (loop)
    status = loop_symmetric(opt, lib, s, method, ic_p, out, watch);
  else if constexpr (std::is_same_v<T, Complex>)
    status = driver_hermitian(opt, lib, s, method, lwork, ic_p, out);
  else
    status = kExitFailed;  // a real symmetric solve always loops
  // A nonzero status here ends the solve with no summary; a nonzero IFAIL does not, so a failed
  // iteration is still summarised.
  if (status != 0) return status;

  // The summary comes before the files are written, so a write that fails at the end is reported
  // after it.
  print_summary(opt, lib, s, method, m, pstrat, why, out);

  try {
    if (history_file) history_file->close();
    if (out_file) {
      // x is copied into complex entries for the writer; the last argument is true only for a
      // complex solve.
      std::vector<Complex> x(out.x.begin(), out.x.end());
      mm::write_vector(*out_file, x, std::is_same_v<T, Complex>);
    }
  } catch (const mm::Error& e) {
    std::fprintf(stderr, "kivhost solve: %s\n", e.what());
    // A write that fails after a finished solve still exits with the usage status, 2.
    return kExitUsage;
  }
  // A solver failure exits with kExitFailed (1) once its summary has been printed.
  return out.ifail == 0 ? EXIT_SUCCESS : kExitFailed;
}

// Option combinations the methods cannot take: a usage message, or "".
std::string conflict(const Options& opt) {
  // The level of fill and the drop tolerance apply to both incomplete factorisations, ilu and ic.
  const bool factor = opt.precon == "ilu" || opt.precon == "ic";
  if (opt.precon == "ic" && !opt.symmetric_method())
    return "--precon ic needs --method cg or symmlq";
  if (opt.precon == "ilu" && opt.symmetric_method())
    return "--precon ilu needs a nonsymmetric method (rgmres, cgs, bicgstab or tfqmr); "
           "cg and symmlq take ic";
  if (opt.lfill_given && !factor) return "--lfill applies to --precon ilu or ic";
  if (opt.dtol_given && !factor) return "--dtol applies to --precon ilu or ic";
  // The two settings exclude each other even though each is allowed alone.
  if (opt.lfill_given && opt.dtol_given) return "give --lfill or --dtol, not both";
  if (!opt.pstrat.empty() && opt.precon != "ilu") return "--pstrat applies to --precon ilu";
  if (opt.milu && opt.precon != "ilu") return "--milu applies to --precon ilu";
  if (opt.omega_given && opt.precon != "ssor") return "--omega applies to --precon ssor";
  // An output over an input would lose the user's data.
  const std::pair<const char*, const std::string*> outputs[] = {{"--out", &opt.out_path},
                                                                {"--history", &opt.history_path}};
  const std::pair<const char*, const std::string*> others[] = {
      {"--history", &opt.history_path}, {"A", &opt.a_path}, {"b", &opt.b_path}};
  // Each output path is checked against the history path and the inputs. The pointer test skips a
  // path compared with itself (--history against --history), and empty paths are never compared.
  // For example, --out b.mtx, when b.mtx is also b, gives "--out and b name the same file".
  for (const auto& [option, path] : outputs)
    for (const auto& [other, other_path] : others)
      if (path != other_path && !path->empty() && !other_path->empty() &&
          mm::same_file(*path, *other_path))
        return std::string(option) + " and " + other + " name the same file";
  return "";
}

// One of WORDS, or a usage error naming them.
bool choose(std::string_view value, std::initializer_list<std::string_view> words, const char* what,
            std::string& out) {
  // The match is exact and case-sensitive, so "CG" is refused.
  for (std::string_view w : words)
    if (value == w) {
      out = value;
      return true;
    }
  std::string list;
  std::size_t k = 0;
  // Separators: k++ == 0 leaves the first word bare, and after the increment k equals the count
  // only at the last word, which takes " or ". So {backward, residual} gives "backward or
  // residual", and three words give "a, b or c".
  for (std::string_view w : words)
    list += (k++ == 0 ? "" : k == words.size() ? " or " : ", ") + std::string(w);
  usage_error(kName,
              std::string("unknown ") + what + " '" + mm::printable(value) + "' (" + list + ")");
  // The message has already been printed, so callers just return kExitUsage.
  return false;
}

// The options and the file names into OPT: 0, or the exit status after a
// usage error.
int parse(int argc, char** argv, Options& opt) {
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Any argument shorter than two characters or not starting with '-' is a file name, so a lone
    // "-" is taken as a file.
    if (arg.size() < 2 || arg[0] != '-') {
      files.emplace_back(arg);
      continue;
    }
    if (arg == "--quiet") {
      opt.quiet = true;
      continue;
    }
    if (arg == "--milu") {
      opt.milu = true;
      continue;
    }
    // An unknown option is refused before any check for its value.
    static constexpr std::string_view kValued[] = {
        "--method", "--precon", "--tol",   "--criterion", "--maxitn", "--lfill",
        "--dtol",   "--pstrat", "--omega", "--out",       "--history"};
    if (std::find(std::begin(kValued), std::end(kValued), arg) == std::end(kValued))
      return usage_error(kName, "unknown option '" + mm::printable(arg) + "'");
    if (i + 1 >= argc) return usage_error(kName, "option '" + std::string(arg) + "' needs a value");
    // The value is consumed even if it starts with '-', so "--tol -1" reaches the range check
    // instead of being taken as an option.
    const char* value = argv[++i];
    const std::string_view val = value;
    if (arg == "--method") {
      if (!choose(val, {"rgmres", "cgs", "bicgstab", "tfqmr", "cg", "symmlq"}, "method",
                  opt.method))
        return kExitUsage;
    } else if (arg == "--precon") {
      if (!choose(val, {"none", "jacobi", "ssor", "ilu", "ic"}, "preconditioner", opt.precon))
        return kExitUsage;
    } else if (arg == "--criterion") {
      if (!choose(val, {"backward", "residual"}, "criterion", opt.criterion)) return kExitUsage;
    } else if (arg == "--pstrat") {
      if (!choose(val, {"none", "user", "partial", "complete"}, "pivoting", opt.pstrat))
        return kExitUsage;
    } else if (arg == "--tol") {
      // parse_double accepts lo <= v < hi unless its last argument is true, so a tolerance of 0
      // passes and 1 is refused.
      if (!parse_double(kName, arg, value, 0.0, 1.0, opt.tol)) return kExitUsage;
    } else if (arg == "--maxitn") {
      if (!parse_int(kName, arg, value, 1, INT32_MAX, opt.maxitn)) return kExitUsage;
    } else if (arg == "--lfill") {
      if (!parse_int(kName, arg, value, 0, INT32_MAX, opt.lfill)) return kExitUsage;
      opt.lfill_given = true;
    } else if (arg == "--dtol") {
      // Infinity is refused, since the upper bound is exclusive.
      if (!parse_double(kName, arg, value, 0.0, HUGE_VAL, opt.dtol)) return kExitUsage;
      opt.dtol_given = true;
    } else if (arg == "--omega") {
      // The last argument makes the lower bound open, so omega must lie in (0, 2).
      if (!parse_double(kName, arg, value, 0.0, 2.0, opt.omega, true)) return kExitUsage;
      opt.omega_given = true;
    } else if (arg == "--out") {
      opt.out_path = value;
    } else {
      // Every other valued option is handled above, so this branch is --history. Repeating an
      // option keeps its last value.
      opt.history_path = value;
    }
  }
  if (files.empty()) return usage_error(kName, "missing the matrix file A.mtx");
  // A third file is named in the message; more than three report only the third.
  if (files.size() > 2) return usage_error(kName, "too many files: '" + files[2] + "'");
  opt.a_path = files[0];
  if (files.size() == 2) opt.b_path = files[1];
  // Conflicts are checked only after all options are read, so the order on the command line does
  // not matter.
  if (const std::string c = conflict(opt); !c.empty()) return usage_error(kName, c);
  return 0;
}

// A and b read and checked for shape and size, before anything of length n
// is made: 0, or the exit status after reporting.
int read_inputs(const Options& opt, mm::Matrix& a, mm::Matrix& b) {
  try {
    a = mm::read(opt.a_path);
    if (!opt.b_path.empty()) b = mm::read(opt.b_path);
  } catch (const mm::Error& e) {
    std::fprintf(stderr, "kivhost solve: %s\n", e.what());
    return kExitUsage;
  }
  // A must be a coordinate file, checked before its shape.
  if (!a.coordinate)
    return usage_error(kName, opt.a_path + ": A must be a coordinate (sparse) file");
  if (a.rows != a.cols)
    return usage_error(kName, opt.a_path + ": A is " + std::to_string(a.rows) + " x " +
                                  std::to_string(a.cols) + ", not square");
  // Every row of a nonsingular A holds an entry: fewer entries than rows is
  // refused before anything of length n is made.
  long long held = 0;
  // A non-general file stores one triangle, so each off-diagonal entry counts twice once mirrored.
  // A symmetric file holding (1,1), (2,1) and (3,3) counts 1 + 2 + 1 = 4. The count is kept in
  // long long so that it can exceed INT_MAX before the check.
  for (std::size_t k = 0; k < a.values.size(); ++k)
    held += a.symmetry != mm::Symmetry::general && a.irow[k] != a.icol[k] ? 2 : 1;
  if (held > INT_MAX)
    return input_error(kName, opt.a_path + ": too many entries once the triangle is mirrored");
  // Fewer entries than rows means at least one row is empty; the reverse does not prove every row
  // is filled.
  if (held < a.rows)
    return input_error(kName, opt.a_path + ": " + std::to_string(held) + " entries for " +
                                  std::to_string(a.rows) +
                                  " rows: some row is empty, so A is singular");
  if (!opt.b_path.empty()) {
    // b's shape is checked before its values are expanded, so a wrong-sized b makes nothing of
    // length n.
    if (b.cols != 1 || b.rows != a.rows)
      return usage_error(kName, opt.b_path + ": b is " + std::to_string(b.rows) + " x " +
                                    std::to_string(b.cols) + "; A needs " + std::to_string(a.rows) +
                                    " x 1");
    b.values = mm::dense_vector(b, opt.b_path);
  }
  return 0;
}

int run(int argc, char** argv) {
  Options opt;
  if (const int status = parse(argc, argv, opt); status != 0) return status;
  mm::Matrix a, b;
  if (const int status = read_inputs(opt, a, b); status != 0) return status;
  // A complex b makes the whole solve complex even when A is real.
  const bool complex = a.complex || (!opt.b_path.empty() && b.complex);
  const mm::Matrix* bp = opt.b_path.empty() ? nullptr : &b;
  return complex ? solve<Complex>(opt, a, bp) : solve<double>(opt, a, bp);
}

}  // namespace
}  // namespace solve_cmd

// The command is registered under "solve" with its summary line, its help text and run.
KIVHOST_COMMAND("solve", "solve A x = b from Matrix Market files by a Krylov method",
                solve_cmd::kHelp, solve_cmd::run);

}  // namespace kivhost
