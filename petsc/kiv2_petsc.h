/**
 * @file kiv2_petsc.h
 * @brief kiv2's incomplete factorisations as PETSc preconditioners (Linux extension).
 *
 * libkiv2_petsc adds two PC types for a sequential AIJ matrix: one rank's block under
 * `-pc_type bjacobi` or `asm`, or the whole matrix on one rank.
 *
 * - `kiv2ilu`: incomplete LU with F11DAF(), applied with F11DBF() (also transposed).
 *   Options (with the PC's prefix): `-pc_kiv2ilu_levels` (level of fill, default 0; -1 for
 *   the drop tolerance alone), `-pc_kiv2ilu_drop_tolerance` (default 0),
 *   `-pc_kiv2ilu_pivoting none|partial|complete` (default none), `-pc_kiv2ilu_milu`
 *   (modified ILU, default off), `-pc_kiv2ilu_max_fill` (the largest factor, as a multiple of
 *   the block's entries, default 16).
 * - `kiv2icc`: incomplete Cholesky with F11JAF(), applied with F11JBF(), for a symmetric
 *   matrix (its lower triangle is read). Options: `-pc_kiv2icc_levels`,
 *   `-pc_kiv2icc_drop_tolerance`, `-pc_kiv2icc_ordering natural|markowitz` (default natural),
 *   `-pc_kiv2icc_mic`, `-pc_kiv2icc_shift` (every diagonal times 1 + shift, default 0),
 *   `-pc_kiv2icc_max_fill`.
 *
 * A factorisation that runs out of its largest space, or meets a pivot it cannot use, sets
 * the PC's failed reason (PC_FACTOR_OUTMEMORY, PC_FACTOR_NUMERIC_ZEROPIVOT), so that the
 * KSP ends with KSP_DIVERGED_PC_FAILED; an argument the library rejects is a PETSc error
 * with the library's message text. The library's printing is kept off standard output.
 *
 * @par Using the plug-in
 * Link with `-lkiv2_petsc` (pkg-config `kiv2-petsc`; CMake `kiv2::petsc`) and call
 * KIV2PetscRegisterAll() after PetscInitialize(); or, without linking, load it at run time
 * with `-dll_append /path/to/libkiv2_petsc.so`.
 */
#ifndef KIV2_PETSC_H
#define KIV2_PETSC_H

#include <petscpc.h>

#ifdef __cplusplus
extern "C" {
#endif

/** @brief The name of the incomplete LU preconditioner, for PCSetType(). */
#define PCKIV2ILU "kiv2ilu"
/** @brief The name of the incomplete Cholesky preconditioner, for PCSetType(). */
#define PCKIV2ICC "kiv2icc"

/**
 * @brief Registers the PC types kiv2ilu and kiv2icc with PETSc.
 *
 * Call it after PetscInitialize() and before the options are read; calling it again is
 * harmless (after a new PetscInitialize() it is needed again).
 *
 * @return 0, or PETSc's error code
 * @par Example
 * petsc/kivhost_mpi.cpp.
 */
PETSC_EXTERN PetscErrorCode KIV2PetscRegisterAll(void);

/**
 * @brief Names the print library's sink and the newline hook that the plug-in puts back
 *        after each of its library calls (by default none: standard output).
 *
 * While it factors or solves, the plug-in diverts the print library (tarlec_set_sink()) and
 * the library's newlines (kiv2_set_newline_hook()) to keep them off standard output; both
 * are process-wide. A program that diverts them itself (the Python package does) names its
 * own here, so that its diversion outlives the plug-in's calls.
 *
 * @param[in] sink         receives each text of the print library; NULL: standard output
 * @param[in] sink_context passed to SINK unchanged
 * @param[in] newline      receives each newline of the library; NULL: putchar('\n')
 * @param[in] newline_user passed to NEWLINE unchanged
 * @par Example
 * python/kiv2/petsc.py.
 */
PETSC_EXTERN void KIV2PetscSetOutput(void (*sink)(const char* text, void* context),
                                     void* sink_context, void (*newline)(void* user),
                                     void* newline_user);

/**
 * @brief What PETSc calls when `-dll_append` loads libkiv2_petsc.so: KIV2PetscRegisterAll().
 * @return 0, or PETSc's error code
 */
PETSC_EXTERN PetscErrorCode PetscDLLibraryRegister_kiv2_petsc(void);

#ifdef __cplusplus
}
#endif

#endif /* KIV2_PETSC_H */
