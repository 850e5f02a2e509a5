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

set(TARN_COMMON_FLAGS
  -m32 -march=i686 -mregparm=3 -ffreestanding -fno-pic -fno-pie
  -fno-stack-protector -fcf-protection=none -fno-asynchronous-unwind-tables
  -fno-tree-loop-distribute-patterns -nostdlib -nostdinc -O2)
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

set(TARN_VARIANT_FLAGS_tarn -mpreferred-stack-boundary=4)
set(TARN_VARIANT_FLAGS_tarn-a4 -mpreferred-stack-boundary=2 -mincoming-stack-boundary=2)
set(TARN_VARIANT_DEFS_tarn)
set(TARN_VARIANT_DEFS_tarn-a4 TARN_A4)

file(MAKE_DIRECTORY ${TARN_STAGE_LIB} ${TARN_MAPS})

foreach(image IN LISTS TARN_IMAGES)
  set(objs ${image}_objects)
  add_library(${objs} OBJECT ${TARN_SOURCES} ${TARN_EXTRA_SOURCES})
  add_dependencies(${objs} tarn_headers)
  target_include_directories(${objs} SYSTEM PRIVATE ${TARN_STAGE_INCLUDE})
  target_include_directories(${objs} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${objs} PRIVATE ${TARN_VARIANT_DEFS_${image}})
  # The compiler's own headers (<stdarg.h>, <stddef.h>) come after tarn's.  They
  # go in as an option: CMake drops the compiler's implicit include directories
  # from include_directories, and -nostdinc has taken them off the search path.
  target_compile_options(${objs} PRIVATE ${TARN_COMMON_FLAGS} ${TARN_VARIANT_FLAGS_${image}}
    $<$<COMPILE_LANGUAGE:CXX>:${TARN_CXX_FLAGS}> -isystem ${TARN_GCC_INCLUDE})

  set(out ${TARN_STAGE_LIB}/${image})
  set(full ${TARN_MAPS}/${image}.unstripped)
  add_custom_command(
    OUTPUT ${out} ${full} ${TARN_STAGE_LIB}/${image}.map ${TARN_MAPS}/${image}.full.map
    COMMAND ld -m elf_i386 -T ${CMAKE_SOURCE_DIR}/cmake/image.ld --build-id=none
            -z max-page-size=0x1000 -o ${full} $<TARGET_OBJECTS:${objs}>
    COMMAND ld -m elf_i386 -T ${CMAKE_SOURCE_DIR}/cmake/image.ld --build-id=none
            -z max-page-size=0x1000 -s -o ${out} $<TARGET_OBJECTS:${objs}>
    COMMAND ${CMAKE_COMMAND} -E env CC=${CMAKE_C_COMPILER}
            sh ${CMAKE_SOURCE_DIR}/cmake/link-maps.sh ${full} ${TARN_STAGE_INCLUDE}
            ${TARN_STAGE_LIB}/${image}.map ${TARN_MAPS}/${image}.full.map
            $<$<STREQUAL:${image},tarn-a4>:-D__TARN_A4__>
    COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/image-record.sh ${TARN_STAGE_LIB}/${image}.map ${out}
    COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/image-size.sh ${image} ${full} ${out}
    DEPENDS ${objs} $<TARGET_OBJECTS:${objs}> ${CMAKE_SOURCE_DIR}/cmake/image.ld
            ${CMAKE_SOURCE_DIR}/cmake/link-maps.sh ${CMAKE_SOURCE_DIR}/cmake/image-record.sh
            ${TARN_HEADER_STAMP}
    COMMAND_EXPAND_LISTS
    COMMENT "Linking image ${image}")
  add_custom_target(${image}_image ALL DEPENDS ${out})
endforeach()
