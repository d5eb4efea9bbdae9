"""kiv2's incomplete factorisations as preconditioners of petsc4py.

:func:`register` loads ``libkiv2_petsc.so`` (beside libkiv2) and registers its
PC types with the PETSc that petsc4py runs, so that a KSP takes
``-pc_type kiv2ilu``, ``-sub_pc_type kiv2ilu`` or ``kiv2icc`` from its
options, or ``pc.setType("kiv2ilu")``::

    from petsc4py import PETSc
    import kiv2.petsc
    kiv2.petsc.register()
    ksp = PETSc.KSP().create()
    ...
    ksp.setFromOptions()   # -pc_type bjacobi -sub_pc_type kiv2ilu

It needs petsc4py built for the PETSc the plug-in was built against.
"""

import ctypes
import os

from . import _lib

__all__ = ["register", "plugin_path"]

plugin_path = os.path.join(os.path.dirname(_lib.library_path), "libkiv2_petsc.so")
_plugin = []


def register():
    """Registers the PC types ``kiv2ilu`` and ``kiv2icc`` with petsc4py's PETSc.

    Initialises petsc4py when that has not happened yet; calling it again does
    nothing.

    Returns
    -------
    str
        The path of the plug-in that was loaded.

    Raises
    ------
    ImportError
        When petsc4py is missing, or the plug-in was not built (kiv2 was
        built without PETSc).
    """
    from petsc4py import PETSc  # initialises PETSc
    if _plugin:
        return plugin_path
    if not os.path.isfile(plugin_path):
        raise ImportError("kiv2.petsc: %s not found (kiv2 was built without PETSc)" % plugin_path)
    lib = ctypes.CDLL(plugin_path, mode=ctypes.RTLD_GLOBAL)
    # The package's own capture of the library's text stays in place after
    # the plug-in's calls.
    lib.KIV2PetscSetOutput.argtypes = [_lib._SINK, ctypes.c_void_p, _lib._NEWLINE,
                                       ctypes.c_void_p]
    lib.KIV2PetscSetOutput.restype = None
    lib.KIV2PetscSetOutput(_lib._sink_ref, None, _lib._newline_ref, None)
    lib.KIV2PetscRegisterAll.restype = ctypes.c_int
    err = lib.KIV2PetscRegisterAll()
    if err:
        raise PETSc.Error(err)
    _plugin.append(lib)
    return plugin_path
