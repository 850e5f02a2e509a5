# Test programs are i386 programs built with the kit and run with tarn-run.
#
# tarn_program(NAME SOURCES src... [IMAGES tarn tarn-a4] [FLAGS ...] [PUBLIC_MAP])
#   builds NAME-IMAGE for each image (both by default) into tests' binary dir;
#   tests link against the full map (internal names included) unless PUBLIC_MAP.
# tarn_test(NAME SOURCES ... [IMAGES ...] [FLAGS ...] [ARGS ...] [STATUS n] [ENV ...])
#   also registers NAME/IMAGE with CTest: passes when the program exits with
#   STATUS (default 0).

add_custom_target(tarn_test_programs ALL)

function(tarn_program name)
  cmake_parse_arguments(T "PUBLIC_MAP" "" "SOURCES;IMAGES;FLAGS;DEPENDS" ${ARGN})
  if(NOT T_IMAGES)
    set(T_IMAGES ${TARN_IMAGES})
  endif()
  set(sources)
  foreach(s IN LISTS T_SOURCES)
    get_filename_component(abs ${s} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sources ${abs})
  endforeach()
  foreach(image IN LISTS T_IMAGES)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}-${image})
    if(T_PUBLIC_MAP)
      set(map ${TARN_STAGE_LIB}/${image}.map)
    else()
      set(map ${TARN_MAPS}/${image}.full.map)
    endif()
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${TARN_CC} --image=${image} --map=${map} -O2 -Wall
              -I${CMAKE_SOURCE_DIR}/tests ${T_FLAGS} -o ${out} ${sources}
      DEPENDS ${sources} ${map} ${TARN_STAGE_LIB}/${image} ${TARN_KIT_STAMP}
              ${CMAKE_SOURCE_DIR}/tests/check.h ${T_DEPENDS}
      COMMAND_EXPAND_LISTS
      COMMENT "Building test program ${name} for ${image}")
    add_custom_target(${name}-${image}_program DEPENDS ${out})
    # The image and map are made in another directory: order the targets so
    # they exist before this rule looks at them (the file dependency then
    # relinks the program whenever they change).
    add_dependencies(${name}-${image}_program tarn_kit)
    add_dependencies(tarn_test_programs ${name}-${image}_program)
  endforeach()
endfunction()

function(tarn_test name)
  cmake_parse_arguments(T "PUBLIC_MAP" "STATUS" "SOURCES;IMAGES;FLAGS;ARGS;ENV;DEPENDS" ${ARGN})
  if(NOT T_IMAGES)
    set(T_IMAGES ${TARN_IMAGES})
  endif()
  if(NOT DEFINED T_STATUS)
    set(T_STATUS 0)
  endif()
  set(pass_map)
  if(T_PUBLIC_MAP)
    set(pass_map PUBLIC_MAP)
  endif()
  tarn_program(${name} SOURCES ${T_SOURCES} IMAGES ${T_IMAGES} FLAGS ${T_FLAGS}
               DEPENDS ${T_DEPENDS} ${pass_map})
  foreach(image IN LISTS T_IMAGES)
    add_test(NAME ${name}/${image}
             COMMAND sh ${CMAKE_SOURCE_DIR}/tests/expect-status.sh ${T_STATUS}
                     ${TARN_RUN} ${CMAKE_CURRENT_BINARY_DIR}/${name}-${image} ${T_ARGS}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    if(T_ENV)
      set_tests_properties(${name}/${image} PROPERTIES ENVIRONMENT "${T_ENV}")
    endif()
  endforeach()
endfunction()

# Host builds of the pure engines run under the sanitizers where the host
# compiler has them: TARN_HOST_SANITIZE holds the compile and link flags.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -fsanitize=address,undefined)
set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=address,undefined)
check_cxx_source_compiles("int main() { return 0; }" TARN_HOST_SANITIZERS)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
set(TARN_HOST_SANITIZE)
if(TARN_HOST_SANITIZERS)
  set(TARN_HOST_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# tarn_lacks(VAR name...): sets VAR to those of the names that no public
# header declares yet.  Programs that wait on functions still being added
# (tini, the init example) are built once their last one is in.
function(tarn_lacks var)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/include/*.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
  set(text "")
  foreach(header IN LISTS headers)
    file(READ ${header} content)
    string(APPEND text "${content}")
  endforeach()
  set(missing)
  foreach(name IN LISTS ARGN)
    if(NOT text MATCHES "[^A-Za-z0-9_]${name}\\(")
      list(APPEND missing ${name})
    endif()
  endforeach()
  set(${var} ${missing} PARENT_SCOPE)
  list(JOIN missing ", " text)
  set(${var}_text "${text}" PARENT_SCOPE)
endfunction()
# What the init example (examples/init.c, tested in tests/kit) needs beyond
# the core.
set(TARN_INIT_EXAMPLE_NEEDS execvp sigwaitinfo syslog)
