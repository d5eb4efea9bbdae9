# Run by test_petsc.py under mpirun: a petsc4py KSP on a 2-D Poisson matrix
# under additive Schwarz with -sub_pc_type kiv2ilu after kiv2.petsc.register(); prints the outcome.
import sys

import petsc4py
petsc4py.init(sys.argv)
from petsc4py import PETSc

import kiv2.petsc

kiv2.petsc.register()
m = 60
n = m * m
A = PETSc.Mat().createAIJ([n, n], nnz=(5, 4))
lo, hi = A.getOwnershipRange()
for row in range(lo, hi):
    x, y = row % m, row // m
    A[row, row] = 4.0
    for ok, col in ((x > 0, row - 1), (x < m - 1, row + 1), (y > 0, row - m), (y < m - 1, row + m)):
        if ok:
            A[row, col] = -1.0
A.assemble()
xs, b = A.createVecs()
xs.set(1.0)
A.mult(xs, b)
x = b.duplicate()
ksp = PETSc.KSP().create()
ksp.setOperators(A)
ksp.setTolerances(rtol=1e-10)
ksp.setFromOptions()
ksp.solve(b, x)
r = b.duplicate()
A.mult(x, r)
r.aypx(-1.0, b)
sub = ksp.getPC().getASMSubKSP()[0].getPC().getType()
PETSc.Sys.Print("sub pc %s size %d reason %d iterations %d relative residual %.3e" %
                (sub, PETSc.COMM_WORLD.getSize(), ksp.getConvergedReason(),
                 ksp.getIterationNumber(), r.norm() / b.norm()))
