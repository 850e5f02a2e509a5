# Builds the two images from one set of sources.

set(TARN_SUBSYSTEMS startup syscall malloc string ctype stdlib stdio process signal env services)
set(TARN_SOURCES)
foreach(dir IN LISTS TARN_SUBSYSTEMS)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.S)
  list(SORT found)
  list(APPEND TARN_SOURCES ${found})
endforeach()
# Extra sources (zlib's) come in through TARN_EXTRA_SOURCES, set by includes
# made before this one; they follow the library's own in both images alike.

# The calendar-time code is on no hot path and is compiled for size.
file(GLOB time_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/services/time/*.cpp)
set_source_files_properties(${time_sources} PROPERTIES COMPILE_OPTIONS -Os)

# The convention flags come from tools/images (TARN_IMAGE_FLAGS_common); the
# library adds what makes it freestanding.  Hidden visibility: only what a
# public header declares (between __TARN_BEGIN_DECLS and __TARN_END_DECLS)
# stays a global symbol of the image; the rest becomes local in the link.
set(TARN_COMMON_FLAGS ${TARN_IMAGE_FLAGS_common} -fvisibility=hidden
  -ffreestanding -fno-tree-loop-distribute-patterns -nostdlib -nostdinc -O2)
set(TARN_CXX_FLAGS -std=c++20 -nostdinc++ -fno-exceptions -fno-rtti -fno-threadsafe-statics
  -Wall -Wextra)

execute_process(COMMAND ${CMAKE_C_COMPILER} -print-file-name=include
                OUTPUT_VARIABLE TARN_GCC_INCLUDE OUTPUT_STRIP_TRAILING_WHITESPACE)

# Headers are staged (copied) so that generated ones join them and the
# library and its programs read the very same files.  Generated headers
# (zlib's, through TARN_EXTRA_HEADERS) land at the top of the staged tree.
file(GLOB_RECURSE TARN_HEADERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/include/*.h)
set(TARN_HEADER_STAMP ${CMAKE_BINARY_DIR}/headers.stamp)
set(extra_header_copy)
if(TARN_EXTRA_HEADERS)
  set(extra_header_copy COMMAND ${CMAKE_COMMAND} -E copy ${TARN_EXTRA_HEADERS} ${TARN_STAGE_INCLUDE}/)
endif()
add_custom_command(
  OUTPUT ${TARN_HEADER_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TARN_STAGE_INCLUDE}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/include ${TARN_STAGE_INCLUDE}
  ${extra_header_copy}
  COMMAND ${CMAKE_COMMAND} -E touch ${TARN_HEADER_STAMP}
  DEPENDS ${TARN_HEADERS} ${TARN_EXTRA_HEADERS}
  COMMENT "Staging public headers")
add_custom_target(tarn_headers DEPENDS ${TARN_HEADER_STAMP})

file(MAKE_DIRECTORY ${TARN_STAGE_LIB} ${TARN_MAPS})

foreach(image IN LISTS TARN_IMAGES)
  set(objs ${image}_objects)
  add_library(${objs} OBJECT ${TARN_SOURCES} ${TARN_EXTRA_SOURCES})
  add_dependencies(${objs} tarn_headers)
  target_include_directories(${objs} SYSTEM PRIVATE ${TARN_STAGE_INCLUDE})
  target_include_directories(${objs} PRIVATE ${CMAKE_SOURCE_DIR})
  # The compiler's own headers (<stdarg.h>, <stddef.h>) come after tarn's.  They
  # go in as an option: CMake drops the compiler's implicit include directories
  # from include_directories, and -nostdinc has taken them off the search path.
  target_compile_options(${objs} PRIVATE ${TARN_COMMON_FLAGS} ${TARN_IMAGE_FLAGS_${image}}
    $<$<COMPILE_LANGUAGE:CXX>:${TARN_CXX_FLAGS}> -isystem ${TARN_GCC_INCLUDE})

  set(out ${TARN_STAGE_LIB}/${image})
  set(full ${TARN_MAPS}/${image}.unstripped)
  add_custom_command(
    OUTPUT ${out} ${full} ${TARN_STAGE_LIB}/${image}.map ${TARN_MAPS}/${image}.full.map
           ${TARN_MAPS}/${image}.declared ${TARN_MAPS}/${image}.exported
    COMMAND ld -m elf_i386 -T ${CMAKE_SOURCE_DIR}/cmake/image.ld --build-id=none
            -z max-page-size=0x1000 -o ${full} $<TARGET_OBJECTS:${objs}>
    COMMAND ld -m elf_i386 -T ${CMAKE_SOURCE_DIR}/cmake/image.ld --build-id=none
            -z max-page-size=0x1000 -s -o ${out} $<TARGET_OBJECTS:${objs}>
    COMMAND ${CMAKE_COMMAND} -E env CC=${CMAKE_C_COMPILER}
            sh ${CMAKE_SOURCE_DIR}/cmake/link-maps.sh ${full} ${TARN_STAGE_INCLUDE}
            ${TARN_STAGE_LIB}/${image}.map ${TARN_MAPS}/${image}.full.map
            ${TARN_MAPS}/${image}.declared ${TARN_MAPS}/${image}.exported
            ${TARN_IMAGE_FLAGS_common} ${TARN_IMAGE_FLAGS_${image}}
    COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/image-record.sh ${TARN_STAGE_LIB}/${image}.map ${out}
    COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/image-size.sh ${image} ${full} ${out}
    DEPENDS ${objs} $<TARGET_OBJECTS:${objs}> ${CMAKE_SOURCE_DIR}/cmake/image.ld
            ${CMAKE_SOURCE_DIR}/cmake/link-maps.sh ${CMAKE_SOURCE_DIR}/cmake/image-record.sh
            ${TARN_HEADER_STAMP}
    COMMAND_EXPAND_LISTS
    COMMENT "Linking image ${image}")
  add_custom_target(${image}_image ALL DEPENDS ${out})
endforeach()
