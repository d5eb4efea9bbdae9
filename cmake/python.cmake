# The Python package kiv2 (python/kiv2): installed into the prefix's Python
# path in Debian's layout, lib/python3/dist-packages, with a small module that
# tells it where the libraries are installed relative to itself.
set(KIV2_PYTHON_DIR lib/python3/dist-packages CACHE STRING
    "Where cmake --install puts the Python package kiv2, relative to the prefix")
install(DIRECTORY python/kiv2 DESTINATION ${KIV2_PYTHON_DIR}
        PATTERN "__pycache__" EXCLUDE)
file(RELATIVE_PATH KIV2_LIBDIR_FROM_PYTHON /${KIV2_PYTHON_DIR}/kiv2 /${CMAKE_INSTALL_LIBDIR})
file(WRITE ${PROJECT_BINARY_DIR}/kiv2_paths.py
     "# Written by cmake --install: the library folder relative to this package.\n"
     "LIBDIR_FROM_PACKAGE = \"${KIV2_LIBDIR_FROM_PYTHON}\"\n")
install(FILES ${PROJECT_BINARY_DIR}/kiv2_paths.py DESTINATION ${KIV2_PYTHON_DIR}/kiv2
        RENAME _paths.py)
file(WRITE ${PROJECT_BINARY_DIR}/kiv2_version.py
     "# Written by cmake --install: CMake's project version.\nversion = \"${PROJECT_VERSION}\"\n")
install(FILES ${PROJECT_BINARY_DIR}/kiv2_version.py DESTINATION ${KIV2_PYTHON_DIR}/kiv2
        RENAME _version.py)
