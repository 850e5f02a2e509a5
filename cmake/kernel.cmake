# The suite on a real i386 kernel (the interface is described at the top of
# cmake/tests.cmake).  Each image gets one machine: every item registered for
# it becomes a line of the manifest kernel/IMAGE/manifest, written when the
# configuration ends; the test kernel-boot/IMAGE turns the manifest into an
# initramfs, boots it, and leaves one result per item in kernel/IMAGE/results/,
# which the test kernel/NAME reports.

set(TARN_KERNEL_DIR ${CMAKE_SOURCE_DIR}/cache/kernel CACHE PATH
    "Debian's i386 kernel (vmlinuz) and busybox, as scripts/fetch-kernel leaves them")
set(TARN_KERNEL_TIMEOUT 120 CACHE STRING
    "Seconds a program may run in the test machine before it is stopped and reported")
set(TARN_KERNEL_SUPPORT ${CMAKE_SOURCE_DIR}/tests/kernel/support)

# 'text' with every single quote escaped: one word for the shell.
function(tarn_shell_quote out text)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

function(tarn_shell_words out)
  set(words "")
  foreach(word IN LISTS ARGN)
    tarn_shell_quote(q "${word}")
    string(APPEND words " ${q}")
  endforeach()
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

# tarn_kernel_item(NAME name IMAGE image COMMAND program args...
#                  [ENV K=V...] [FILES path...] [STATUS n] [TIMEOUT s]
#                  [WORKING_DIRECTORY dir])
# The one way an item enters a machine: registers kernel/NAME with CTest and
# adds its lines to the image's manifest.  FILES (absolute paths, the
# program's own included when it comes from the build) are copied in.
function(tarn_kernel_item)
  cmake_parse_arguments(K "" "NAME;IMAGE;STATUS;TIMEOUT;WORKING_DIRECTORY" "COMMAND;ENV;FILES" ${ARGN})
  if(NOT DEFINED K_STATUS)
    set(K_STATUS 0)
  endif()
  if(NOT K_TIMEOUT)
    set(K_TIMEOUT ${TARN_KERNEL_TIMEOUT})
  endif()
  if(NOT K_WORKING_DIRECTORY)
    set(K_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(lines "")
  foreach(path IN LISTS K_FILES)
    tarn_shell_quote(q "${path}")
    string(APPEND lines "place ${q}\n")
  endforeach()
  tarn_shell_words(head ${K_NAME} ${K_TIMEOUT} ${K_WORKING_DIRECTORY})
  tarn_shell_words(env ${K_ENV})
  tarn_shell_words(command ${K_COMMAND})
  string(APPEND lines "item${head}${env}${command}\n")
  set_property(GLOBAL APPEND_STRING PROPERTY TARN_KERNEL_MANIFEST_${K_IMAGE} "${lines}")
  set_property(GLOBAL APPEND PROPERTY TARN_KERNEL_MACHINES ${K_IMAGE})

  set(results ${CMAKE_BINARY_DIR}/kernel/${K_IMAGE}/results)
  add_test(NAME kernel/${K_NAME}
           COMMAND sh ${TARN_KERNEL_SUPPORT}/result.sh ${results} ${K_NAME} ${K_STATUS})
  set_tests_properties(kernel/${K_NAME} PROPERTIES
                       FIXTURES_REQUIRED tarn-kernel-${K_IMAGE} SKIP_RETURN_CODE 77 LABELS kernel)
endfunction()

# tarn_kernel_test(NAME SOURCES src... [IMAGES ...] [FLAGS ...] [PUBLIC_MAP] [DEPENDS ...]
#                  [ARGS ...] [ENV ...] [FILES ...] [STATUS n] [TIMEOUT s])
# A program that runs on the kernel only: kernel/NAME/IMAGE.
function(tarn_kernel_test name)
  cmake_parse_arguments(T "PUBLIC_MAP" "STATUS;TIMEOUT" "SOURCES;IMAGES;FLAGS;ARGS;ENV;FILES;DEPENDS" ${ARGN})
  tarn_test_programs(${name})
  set(program ${CMAKE_CURRENT_BINARY_DIR}/${name}-@IMAGE@)
  tarn_kernel_items(${name} IMAGES ${T_IMAGES} STATUS ${T_STATUS} TIMEOUT ${T_TIMEOUT}
                    COMMAND ${program} ${T_ARGS} ENV ${T_ENV} FILES ${program} ${T_FILES})
endfunction()

# tarn_kernel_script(NAME SCRIPT file [IMAGES ...] [ARGS ...] [ENV ...] [FILES ...]
#                    [STATUS n] [TIMEOUT s])
# A shell script run by busybox sh in the machine: kernel/NAME/IMAGE.
function(tarn_kernel_script name)
  cmake_parse_arguments(T "" "SCRIPT;STATUS;TIMEOUT" "IMAGES;ARGS;ENV;FILES" ${ARGN})
  if(NOT T_IMAGES)
    set(T_IMAGES ${TARN_IMAGES})
  endif()
  get_filename_component(script ${T_SCRIPT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  tarn_kernel_items(${name} IMAGES ${T_IMAGES} STATUS ${T_STATUS} TIMEOUT ${T_TIMEOUT}
                    COMMAND /bin/sh ${script} ${T_ARGS} ENV ${T_ENV}
                    FILES ${script} ${TARN_TEST_SUPPORT}/lib.sh ${T_FILES})
endfunction()

# tarn_kernel_items(NAME IMAGES ... COMMAND ... [ENV ...] [FILES ...] [STATUS n] [TIMEOUT s])
# The item NAME/IMAGE for each image, @IMAGE@ in the command, environment
# and files replaced by the image's name.
function(tarn_kernel_items name)
  cmake_parse_arguments(T "" "STATUS;TIMEOUT" "IMAGES;COMMAND;ENV;FILES" ${ARGN})
  foreach(image IN LISTS T_IMAGES)
    foreach(list IN ITEMS COMMAND ENV FILES)
      set(${list})
      foreach(word IN LISTS T_${list})
        string(REPLACE "@IMAGE@" "${image}" word "${word}")
        list(APPEND ${list} "${word}")
      endforeach()
    endforeach()
    tarn_kernel_item(NAME ${name}/${image} IMAGE ${image} STATUS ${T_STATUS} TIMEOUT ${T_TIMEOUT}
                     COMMAND ${COMMAND} ENV ${ENV} FILES ${FILES})
  endforeach()
endfunction()

# Runs when the whole configuration has been read: one manifest and one
# booting test per image that has items.
function(tarn_kernel_machines)
  get_property(images GLOBAL PROPERTY TARN_KERNEL_MACHINES)
  list(REMOVE_DUPLICATES images)
  foreach(image IN LISTS images)
    get_property(lines GLOBAL PROPERTY TARN_KERNEL_MANIFEST_${image})
    set(dir ${CMAKE_BINARY_DIR}/kernel/${image})
    file(GENERATE OUTPUT ${dir}/manifest CONTENT "${lines}")
    add_test(NAME kernel-boot/${image}
             COMMAND sh ${TARN_KERNEL_SUPPORT}/machine.sh ${TARN_KERNEL_DIR} ${TARN_STAGE_LIB}/${image}
                     ${dir})
    # Started first: the items wait for it, and it is the longest test.
    set_tests_properties(kernel-boot/${image} PROPERTIES
                         FIXTURES_SETUP tarn-kernel-${image} SKIP_RETURN_CODE 77 COST 10000
                         TIMEOUT 1800 LABELS kernel)
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tarn_kernel_machines)
