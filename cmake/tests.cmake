# Test programs are i386 programs built with the kit and run with tarn-run.
#
# tarn_program(NAME SOURCES src... [IMAGES tarn tarn-a4] [FLAGS ...] [PUBLIC_MAP])
#   builds NAME-IMAGE for each image (both by default) into tests' binary dir;
#   tests link against the full map (internal names included) unless PUBLIC_MAP.
# tarn_test(NAME SOURCES ... [IMAGES ...] [FLAGS ...] [ARGS ...] [STATUS n] [ENV ...]
#           [EMULATOR_ONLY "reason"] [KERNEL_TIMEOUT seconds])
#   also registers NAME/IMAGE with CTest: passes when the program exits with
#   STATUS (default 0); and kernel/NAME/IMAGE, the same program with the same
#   arguments, environment, working directory and expected status on a real
#   i386 kernel, unless EMULATOR_ONLY says why not (say so in the README too).
#
# The real kernel (cmake/kernel.cmake): one machine per image, Debian's i386
# kernel under qemu-system-i386 (2 GiB, no network device), booted by the
# test kernel-boot/IMAGE from an initramfs made at test time.  Its process 1
# is busybox's shell (tests/kernel/support/guest-init.sh), which runs every
# item of the image in turn, each under a time limit (TARN_KERNEL_TIMEOUT,
# 120 s by default; KERNEL_TIMEOUT or TIMEOUT for one item), and reports it
# over the second serial port; kernel/NAME then shows the item's output and
# passes when its status is the one expected.  Without the kernel, busybox,
# qemu-system-i386 or cpio every kernel test is skipped, saying why.
# Inside the machine a test runs as root in its ctest working directory
# (created empty in the initramfs), with ctest's environment, standard input
# from /dev/null, and finds: /proc, /sys, devtmpfs /dev with /dev/pts
# (ptmx mode 0666), tmpfs /dev/shm and /tmp, /dev/fd, the loopback
# interface up, /etc/passwd and /etc/group with root alone, and busybox's
# tools for every host program a test execs (/bin/sh, /bin/echo,
# /usr/bin/env, sleep, ...).  Files from the host are there only when an
# item lists them: they keep their host paths (the images sit at the paths
# programs name, under stage/).
#
# tarn_kernel_test(NAME SOURCES ... [IMAGES ...] [FLAGS ...] [PUBLIC_MAP] [DEPENDS ...]
#                  [ARGS ...] [ENV ...] [FILES path...] [STATUS n] [TIMEOUT s])
#   a program for the kernel only: kernel/NAME/IMAGE.
# tarn_kernel_script(NAME SCRIPT file [IMAGES ...] [ARGS ...] [ENV ...]
#                    [FILES path...] [STATUS n] [TIMEOUT s])
#   a shell script run by busybox's sh in the machine: kernel/NAME/IMAGE.
#   tests/support/lib.sh is there for it.
# In both, @IMAGE@ in ARGS, ENV and FILES stands for the image, and FILES
# lists absolute host paths of files or whole folders to copy in (programs
# the build made, a program's own test data); they must be built by `all`.
# tarn_kernel_item(NAME ... IMAGE ... COMMAND ...) underlies all three.
# TARN_KERNEL_ONLY='pattern' in the environment of ctest runs only the items
# whose names match (a shell pattern), while working on a few of them.

add_custom_target(tarn_test_programs ALL)

# The harness and helpers every test program may use: tests/support/ is on
# the include path (#include "check.h", "guard.h", "interrupt.h"), as is the
# source root for the internal headers of the layouts tests inspect
# (#include "internal/heap_block.h"), and
# TARN_TEST_SIGRETURN is the signal-return routine to list among a program's
# sources when it installs a handler with SA_RESTORER.
set(TARN_TEST_SUPPORT ${CMAKE_SOURCE_DIR}/tests/support)
set(TARN_TEST_SIGRETURN ${TARN_TEST_SUPPORT}/sigreturn.S)
file(GLOB TARN_TEST_SUPPORT_HEADERS CONFIGURE_DEPENDS ${TARN_TEST_SUPPORT}/*.h)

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
              -I${TARN_TEST_SUPPORT} -iquote ${CMAKE_SOURCE_DIR} ${T_FLAGS} -o ${out} ${sources}
      DEPENDS ${sources} ${map} ${TARN_STAGE_LIB}/${image} ${TARN_KIT_STAMP}
              ${TARN_TEST_SUPPORT_HEADERS} ${T_DEPENDS}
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

# The programs of a tarn_test or tarn_kernel_test from its parsed arguments
# (T_SOURCES, T_IMAGES, T_FLAGS, T_DEPENDS, T_PUBLIC_MAP); a macro, so that
# the caller's T_IMAGES gets the default too.
macro(tarn_test_programs name)
  if(NOT T_IMAGES)
    set(T_IMAGES ${TARN_IMAGES})
  endif()
  set(pass_map)
  if(T_PUBLIC_MAP)
    set(pass_map PUBLIC_MAP)
  endif()
  tarn_program(${name} SOURCES ${T_SOURCES} IMAGES ${T_IMAGES} FLAGS ${T_FLAGS}
               DEPENDS ${T_DEPENDS} ${pass_map})
endmacro()

function(tarn_test name)
  cmake_parse_arguments(T "PUBLIC_MAP" "STATUS;EMULATOR_ONLY;KERNEL_TIMEOUT"
                        "SOURCES;IMAGES;FLAGS;ARGS;ENV;DEPENDS" ${ARGN})
  if(NOT DEFINED T_STATUS)
    set(T_STATUS 0)
  endif()
  tarn_test_programs(${name})
  foreach(image IN LISTS T_IMAGES)
    add_test(NAME ${name}/${image}
             COMMAND sh ${TARN_TEST_SUPPORT}/expect-status.sh ${T_STATUS}
                     ${TARN_RUN} ${CMAKE_CURRENT_BINARY_DIR}/${name}-${image} ${T_ARGS}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    if(T_ENV)
      set_tests_properties(${name}/${image} PROPERTIES ENVIRONMENT "${T_ENV}")
    endif()
  endforeach()
  # EMULATOR_ONLY is the reason, for the reader.
  if(NOT DEFINED T_EMULATOR_ONLY)
    set(program ${CMAKE_CURRENT_BINARY_DIR}/${name}-@IMAGE@)
    tarn_kernel_items(${name} IMAGES ${T_IMAGES} STATUS ${T_STATUS} TIMEOUT ${T_KERNEL_TIMEOUT}
                      COMMAND ${program} ${T_ARGS} ENV ${T_ENV} FILES ${program})
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/kernel.cmake)

# Tests built for the host run under AddressSanitizer and
# UndefinedBehaviorSanitizer wherever the host compiler has them.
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

# tarn_host_test(NAME SOURCES src... [ENGINE src...] [ENGINE_FREESTANDING]
#                [ENGINE_TARGET name] [DEFINITIONS ...] [INCLUDES dir...]
#                [OPTIONS ...] [LINK_OPTIONS ...] [ARGS ...])
#   the one way to build a test for the host: SOURCES (the test) and ENGINE
#   (library sources of pure code: no system calls, no assembly) become one
#   program, registered with CTest as NAME.  Everything compiles as C++20
#   (C sources as C) at -O2 with -g and warnings, under the sanitizers above;
#   tests/support/, the source root and INCLUDES are on the include path.
#   ENGINE_FREESTANDING compiles the engine against tarn's own headers,
#   freestanding, as in the image; DEFINITIONS apply to the engine alone.
#   The engine is an object library named ENGINE_TARGET (by default one
#   derived from NAME), which other host programs (fuzzers) may link.
function(tarn_host_test name)
  cmake_parse_arguments(T "ENGINE_FREESTANDING" "ENGINE_TARGET"
    "SOURCES;ENGINE;DEFINITIONS;INCLUDES;OPTIONS;LINK_OPTIONS;ARGS" ${ARGN})
  string(REGEX REPLACE "[^A-Za-z0-9_]" "_" target "host_${name}")
  if(NOT T_ENGINE_TARGET)
    set(T_ENGINE_TARGET ${target}_engine)
  endif()
  set(common -O2 -g -Wall -Wextra $<$<COMPILE_LANGUAGE:CXX>:-std=c++20> ${TARN_HOST_SANITIZE}
      ${T_OPTIONS})
  set(engine_objects)
  if(T_ENGINE)
    set(engine ${T_ENGINE_TARGET})
    add_library(${engine} OBJECT ${T_ENGINE})
    target_compile_options(${engine} PRIVATE ${common})
    target_compile_definitions(${engine} PRIVATE ${T_DEFINITIONS})
    target_include_directories(${engine} PRIVATE ${CMAKE_SOURCE_DIR} ${T_INCLUDES})
    if(T_ENGINE_FREESTANDING)
      target_compile_options(${engine} PRIVATE -ffreestanding -fno-exceptions -fno-rtti
        -nostdinc $<$<COMPILE_LANGUAGE:CXX>:-nostdinc++>)
      target_include_directories(${engine} SYSTEM PRIVATE
        ${CMAKE_SOURCE_DIR}/include ${TARN_GCC_INCLUDE})
    endif()
    set(engine_objects $<TARGET_OBJECTS:${engine}>)
  endif()
  add_executable(${target} ${T_SOURCES} ${engine_objects})
  target_compile_options(${target} PRIVATE ${common})
  target_include_directories(${target} PRIVATE ${TARN_TEST_SUPPORT} ${CMAKE_SOURCE_DIR} ${T_INCLUDES})
  target_link_options(${target} PRIVATE ${TARN_HOST_SANITIZE} ${T_LINK_OPTIONS})
  add_test(NAME ${name} COMMAND ${target} ${T_ARGS})
endfunction()
