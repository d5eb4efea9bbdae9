// Test and benchmark matrices assembled in place on every rank (each rank
// sets its own rows): 2-D and 3-D Poisson, an upwinded convection-diffusion
// operator, and a saddle-point matrix whose constraint rows have a zero
// diagonal that no earlier row fills in.
#pragma once

#include <petscmat.h>

#include <string>

namespace kiv2petsc {

enum class Problem { poisson2d, poisson3d, convdiff, saddle };

inline bool parse_problem(const std::string& name, Problem* p) {
  if (name == "poisson2d") *p = Problem::poisson2d;
  else if (name == "poisson3d") *p = Problem::poisson3d;
  else if (name == "convdiff") *p = Problem::convdiff;
  else if (name == "saddle") *p = Problem::saddle;
  else return false;
  return true;
}

// The order for grid size M: M^2, M^3, M^2, or 3 M^2 / 2 (M even) for the
// saddle point, whose unknowns come in triples (p_j, u_2j, u_2j+1) so that
// PETSc's default layout never splits a constraint from its two unknowns.
inline PetscInt problem_order(Problem p, PetscInt m) {
  switch (p) {
    case Problem::poisson3d: return m * m * m;
    case Problem::saddle: return 3 * (m * m / 2);
    default: return m * m;
  }
}

inline PetscErrorCode build_problem(MPI_Comm comm, Problem p, PetscInt m, Mat* A) {
  PetscFunctionBeginUser;
  const PetscInt n = problem_order(p, m);
  PetscCall(MatCreateAIJ(comm, PETSC_DECIDE, PETSC_DECIDE, n, n, 7, nullptr, 6, nullptr, A));
  PetscInt lo = 0, hi = 0;
  PetscCall(MatGetOwnershipRange(*A, &lo, &hi));
  PetscInt cols[7];
  PetscScalar vals[7];
  for (PetscInt row = lo; row < hi; ++row) {
    PetscInt k = 0;
    auto put = [&](PetscInt c, PetscScalar v) { cols[k] = c; vals[k] = v; ++k; };
    switch (p) {
      case Problem::poisson2d:
      case Problem::convdiff: {
        // Convection towards +x and +y, upwinded: the west and south
        // neighbours take the extra weight.
        const PetscScalar c = p == Problem::convdiff ? 1.0 : 0.0;
        PetscInt x = row % m, y = row / m;
        if (y > 0) put(row - m, -1.0 - c / 2);
        if (x > 0) put(row - 1, -1.0 - c / 2);
        put(row, 4.0 + c);
        if (x < m - 1) put(row + 1, -1.0);
        if (y < m - 1) put(row + m, -1.0);
        break;
      }
      case Problem::poisson3d: {
        PetscInt x = row % m, y = (row / m) % m, z = row / (m * m);
        if (z > 0) put(row - m * m, -1.0);
        if (y > 0) put(row - m, -1.0);
        if (x > 0) put(row - 1, -1.0);
        put(row, 6.0);
        if (x < m - 1) put(row + 1, -1.0);
        if (y < m - 1) put(row + m, -1.0);
        if (z < m - 1) put(row + m * m, -1.0);
        break;
      }
      case Problem::saddle: {
        // u: the 2-D Laplacian on the grid's M^2 nodes; p_j = u_2j - u_2j+1.
        auto u_index = [](PetscInt node) { return 3 * (node / 2) + 1 + node % 2; };
        PetscInt j = row / 3, slot = row % 3;
        if (slot == 0) {
          put(row, 0.0);  // stored, so that ILU's pattern holds the diagonal
          put(row + 1, 1.0);
          put(row + 2, -1.0);
        } else {
          PetscInt node = 2 * j + slot - 1, x = node % m, y = node / m;
          put(3 * j, slot == 1 ? 1.0 : -1.0);
          if (y > 0) put(u_index(node - m), -1.0);
          if (x > 0) put(u_index(node - 1), -1.0);
          put(row, 4.0);
          if (x < m - 1) put(u_index(node + 1), -1.0);
          if (y < m - 1) put(u_index(node + m), -1.0);
        }
        break;
      }
    }
    PetscCall(MatSetValues(*A, 1, &row, k, cols, vals, INSERT_VALUES));
  }
  PetscCall(MatAssemblyBegin(*A, MAT_FINAL_ASSEMBLY));
  PetscCall(MatAssemblyEnd(*A, MAT_FINAL_ASSEMBLY));
  if (p == Problem::poisson2d || p == Problem::poisson3d) PetscCall(MatSetOption(*A, MAT_SYMMETRIC, PETSC_TRUE));
  PetscFunctionReturn(0);
}

}  // namespace kiv2petsc
