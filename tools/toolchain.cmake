# Builds a CMake project against tarn:
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=PREFIX/lib/tarn/toolchain.cmake [-DTARN_IMAGE=tarn-a4] SOURCE
#
# The compiler is tarn-cc, for C and (freestanding) C++; TARN_IMAGE picks the
# image, and may be changed in an existing build tree.  Programs run through
# tarn-run, so ctest and try_run work on a kernel without i386 support.
# find_package(ZLIB), find_library and pkg-config (zlib, tarn) see tarn's
# headers and its empty libc/libm/librt/libz archives, never the host's.

get_filename_component(_tarn_lib "${CMAKE_CURRENT_LIST_DIR}" ABSOLUTE)
get_filename_component(_tarn_root "${_tarn_lib}/../.." ABSOLUTE)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER "${_tarn_root}/bin/tarn-cc")
set(CMAKE_CXX_COMPILER "${_tarn_root}/bin/tarn-cc")
set(CMAKE_CROSSCOMPILING_EMULATOR "${_tarn_root}/bin/tarn-run")

# The images are those installed beside this file, each with its link map.
file(GLOB _tarn_maps RELATIVE "${_tarn_lib}" "${_tarn_lib}/*.map")
list(TRANSFORM _tarn_maps REPLACE "\\.map$" "")
set(TARN_IMAGE tarn CACHE STRING "The tarn image programs are built against (${_tarn_maps})")
set_property(CACHE TARN_IMAGE PROPERTY STRINGS ${_tarn_maps})
# (list(FIND), not IN_LIST: projects may ask for policies older than it.)
list(FIND _tarn_maps "${TARN_IMAGE}" _tarn_index)
if(_tarn_index LESS 0)
  message(FATAL_ERROR "TARN_IMAGE is '${TARN_IMAGE}': the images in ${_tarn_lib} are ${_tarn_maps}")
endif()
# The checks a project makes (try_compile, check_function_exists, ...) build
# against the same image: they read this file again with TARN_IMAGE passed on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TARN_IMAGE)
# Directory options rather than CMAKE_C_FLAGS_INIT, which is read only when
# a build tree is made: a changed TARN_IMAGE takes effect at once.
add_compile_options(--image=${TARN_IMAGE})
add_link_options(--image=${TARN_IMAGE})

set(CMAKE_FIND_ROOT_PATH "${_tarn_root}")
set(CMAKE_SYSTEM_INCLUDE_PATH "${_tarn_root}/include/tarn")
set(CMAKE_SYSTEM_LIBRARY_PATH "${_tarn_lib}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${_tarn_lib}/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
