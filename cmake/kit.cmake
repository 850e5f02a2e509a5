# The application kit, staged as it is installed.

set(TARN_KIT_STAMP ${CMAKE_BINARY_DIR}/kit.stamp)
add_custom_command(
  OUTPUT ${TARN_KIT_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TARN_STAGE}/bin
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tools/tarn-cc ${CMAKE_SOURCE_DIR}/tools/tarn-run
          ${TARN_STAGE}/bin/
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tools/app.ld ${TARN_IMAGE_LIST} ${TARN_STAGE_LIB}/
  COMMAND ${CMAKE_COMMAND} -E touch ${TARN_KIT_STAMP}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/tarn-cc ${CMAKE_SOURCE_DIR}/tools/tarn-run
          ${CMAKE_SOURCE_DIR}/tools/app.ld ${TARN_IMAGE_LIST}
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
