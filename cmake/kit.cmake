# The application kit, staged as it is installed.

# pkg-config files: tarn's own, and zlib's for projects that ask for zlib.
set(TARN_VERSION 0.1)
list(JOIN TARN_IMAGES " " TARN_IMAGE_NAMES)
file(STRINGS ${TARN_ZLIB_SOURCE}/zlib.h zlib_version_line REGEX "^#define ZLIB_VERSION ")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" TARN_ZLIB_VERSION "${zlib_version_line}")
foreach(pc tarn zlib)
  configure_file(${CMAKE_SOURCE_DIR}/tools/pkgconfig/${pc}.pc.in ${CMAKE_BINARY_DIR}/kit/${pc}.pc @ONLY)
endforeach()

set(kit_tools tarn-cc tarn-run tarn-check)
list(TRANSFORM kit_tools PREPEND ${CMAKE_SOURCE_DIR}/tools/)
# -lc, -lm, -lrt and -lz name these empty archives: the image holds it all.
set(kit_archives)
set(kit_make_archives)
foreach(name c m rt z)
  list(APPEND kit_archives ${TARN_STAGE_LIB}/lib${name}.a)
  list(APPEND kit_make_archives COMMAND ar rc ${TARN_STAGE_LIB}/lib${name}.a)
endforeach()
set(TARN_KIT_STAMP ${CMAKE_BINARY_DIR}/kit.stamp)
add_custom_command(
  OUTPUT ${TARN_KIT_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TARN_STAGE}/bin ${TARN_STAGE_LIB}/pkgconfig
  COMMAND ${CMAKE_COMMAND} -E copy ${kit_tools} ${TARN_STAGE}/bin/
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tools/app.ld
          ${CMAKE_SOURCE_DIR}/tools/toolchain.cmake ${TARN_IMAGE_LIST} ${TARN_STAGE_LIB}/
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/kit/tarn.pc ${CMAKE_BINARY_DIR}/kit/zlib.pc
          ${TARN_STAGE_LIB}/pkgconfig/
  COMMAND ${CMAKE_COMMAND} -E rm -f ${kit_archives}
  ${kit_make_archives}
  COMMAND ${CMAKE_COMMAND} -E touch ${TARN_KIT_STAMP}
  DEPENDS ${kit_tools} ${CMAKE_SOURCE_DIR}/tools/app.ld ${CMAKE_SOURCE_DIR}/tools/toolchain.cmake ${TARN_IMAGE_LIST}
          ${CMAKE_BINARY_DIR}/kit/tarn.pc ${CMAKE_BINARY_DIR}/kit/zlib.pc
  COMMENT "Staging the application kit")

# Everything a program needs before tarn-cc can build it.
list(TRANSFORM TARN_IMAGES APPEND _image OUTPUT_VARIABLE image_targets)
add_custom_target(tarn_kit ALL DEPENDS ${TARN_KIT_STAMP} ${image_targets})

set(TARN_PROBE ${TARN_STAGE_LIB}/native-probe)
add_custom_command(
  OUTPUT ${TARN_PROBE}
  COMMAND ${TARN_CC} -Os -o ${TARN_PROBE} ${CMAKE_SOURCE_DIR}/tools/native-probe.c
  DEPENDS tarn_kit ${CMAKE_SOURCE_DIR}/tools/native-probe.c ${TARN_KIT_STAMP}
          ${TARN_STAGE_LIB}/tarn ${TARN_STAGE_LIB}/tarn.map
  COMMENT "Building the native-run probe")
add_custom_target(tarn_probe ALL DEPENDS ${TARN_PROBE})
add_dependencies(tarn_probe tarn_kit)

install(DIRECTORY ${TARN_STAGE}/ DESTINATION . USE_SOURCE_PERMISSIONS)
