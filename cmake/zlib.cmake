# zlib, compiled from Debian's source package into both images.
#
# scripts/fetch-zlib (run by scripts/bootstrap) unpacks the package into the
# git-ignored cache/zlib; nothing of zlib is kept in the repository.  Its
# library sources are compiled as C with the image flags, like the library's
# own, so its memory, copies, files and texts go through tarn's malloc/free,
# memcpy/memset, open/read/write/lseek/close, snprintf/vsnprintf and
# strerror.  <zlib.h> and a <zconf.h> made as zlib's configure makes it
# (zlib/make-zconf.sh) are staged with tarn's headers, so the image and the
# programs read the very same files and zlib's interface lands in the link
# maps like every other public name.
#
# tarn's off_t is 64-bit for every program, so z_off_t is 64-bit and there is
# no separate large-file interface: <unistd.h> does not announce one
# (_LFS64_LARGEFILE), zlib.h never switches to its *64 names, and gzseek,
# gztell, gzoffset and crc32_combine take the 64-bit offset themselves.
#
# Sets TARN_EXTRA_SOURCES and TARN_EXTRA_HEADERS for cmake/image.cmake.

set(TARN_ZLIB_SOURCE ${CMAKE_SOURCE_DIR}/cache/zlib CACHE PATH
    "Unpacked source of Debian's zlib package (scripts/fetch-zlib puts it here)")

set(zlib_units adler32 compress crc32 deflate gzclose gzlib gzread gzwrite
    infback inffast inflate inftrees trees uncompr zutil)
set(zlib_private_headers crc32.h deflate.h gzguts.h inffast.h inffixed.h inflate.h
    inftrees.h trees.h zutil.h)

set(zlib_needed zlib.h zconf.h.in ${zlib_private_headers} test/example.c test/minigzip.c
    test/infcover.c)
foreach(unit IN LISTS zlib_units)
  list(APPEND zlib_needed ${unit}.c)
endforeach()
set(zlib_missing)
foreach(file IN LISTS zlib_needed)
  if(NOT EXISTS ${TARN_ZLIB_SOURCE}/${file})
    list(APPEND zlib_missing ${file})
  endif()
endforeach()
if(zlib_missing)
  if(EXISTS ${TARN_ZLIB_SOURCE}/zlib.h)
    list(JOIN zlib_missing " " zlib_missing)
    set(zlib_missing " (it lacks ${zlib_missing})")
  else()
    set(zlib_missing "")
  endif()
  message(FATAL_ERROR
    "zlib's source is not in ${TARN_ZLIB_SOURCE}${zlib_missing}.\n"
    "  tarn compiles zlib from Debian's 'zlib' source package. Fetch it with\n"
    "      sh scripts/fetch-zlib    (make build runs it through scripts/bootstrap)\n"
    "  which needs apt-get, a deb-src entry for the Debian archive (it adds one if\n"
    "  missing) and dpkg-source: apt-get install dpkg-dev.\n"
    "  Or name an unpacked zlib source package with -DTARN_ZLIB_SOURCE=DIR.")
endif()

# The sources are copied beside each other without zlib.h and zconf.h: a
# quoted include searches the including file's folder first, and must fall
# through to the staged headers rather than find the unconfigured ones.
set(TARN_ZLIB_BUILD ${CMAKE_BINARY_DIR}/zlib)
set(zlib_sources)
foreach(file IN LISTS zlib_private_headers)
  configure_file(${TARN_ZLIB_SOURCE}/${file} ${TARN_ZLIB_BUILD}/src/${file} COPYONLY)
endforeach()
foreach(unit IN LISTS zlib_units)
  configure_file(${TARN_ZLIB_SOURCE}/${unit}.c ${TARN_ZLIB_BUILD}/src/${unit}.c COPYONLY)
  list(APPEND zlib_sources ${TARN_ZLIB_BUILD}/src/${unit}.c)
endforeach()

add_custom_command(
  OUTPUT ${TARN_ZLIB_BUILD}/include/zconf.h ${TARN_ZLIB_BUILD}/include/zlib.h
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TARN_ZLIB_BUILD}/include
  COMMAND sh ${CMAKE_SOURCE_DIR}/zlib/make-zconf.sh ${TARN_ZLIB_SOURCE}/zconf.h.in
          ${TARN_ZLIB_BUILD}/include/zconf.h
  COMMAND ${CMAKE_COMMAND} -E copy ${TARN_ZLIB_SOURCE}/zlib.h ${TARN_ZLIB_BUILD}/include/zlib.h
  DEPENDS ${TARN_ZLIB_SOURCE}/zconf.h.in ${TARN_ZLIB_SOURCE}/zlib.h
          ${CMAKE_SOURCE_DIR}/zlib/make-zconf.sh
  COMMENT "Configuring zlib's headers")

# Small rather than fast: zlib is most of the image, and the image is kept
# within its size budget.
set_source_files_properties(${zlib_sources} PROPERTIES COMPILE_OPTIONS "-Os")

list(APPEND TARN_EXTRA_SOURCES ${zlib_sources})
list(APPEND TARN_EXTRA_HEADERS ${TARN_ZLIB_BUILD}/include/zconf.h ${TARN_ZLIB_BUILD}/include/zlib.h)
