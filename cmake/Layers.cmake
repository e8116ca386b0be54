# wheelo_layer(<target> FOLDER <below src/> [WITHOUT <sub-folder>...] [USES <layer>...]
#              [LIBRARIES <library>...])
#
# Makes a library of one layer of the code. Its files may include only its own headers and those
# of the layers that it uses, directly or not; any other include fails the build.
function(wheelo_layer target)
  cmake_parse_arguments(arg "" "FOLDER" "WITHOUT;USES;LIBRARIES" ${ARGN})
  set(root "${PROJECT_SOURCE_DIR}/src")

  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${root}/${arg_FOLDER}/*.h" "${root}/${arg_FOLDER}/*.cpp")
  foreach(folder IN LISTS arg_WITHOUT)
    list(FILTER files EXCLUDE REGEX "/src/${arg_FOLDER}/${folder}")
  endforeach()

  set(visible ${files})
  foreach(layer IN LISTS arg_USES)
    get_target_property(below ${layer} WHEELO_VISIBLE)
    list(APPEND visible ${below})
  endforeach()
  list(REMOVE_DUPLICATES visible)

  set(lists "${CMAKE_CURRENT_BINARY_DIR}/${target}.files.cmake")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.checked")
  file(GENERATE OUTPUT "${lists}" CONTENT "set(files \"${files}\")\nset(visible \"${visible}\")\n")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-Droot=${root}" "-Dlayer=${target}" "-Dlists=${lists}"
            -P "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${files} "${lists}"
    COMMENT "Checking the includes of ${target}"
    VERBATIM)

  add_library(${target} STATIC ${files} "${stamp}")
  set_target_properties(${target} PROPERTIES WHEELO_VISIBLE "${visible}")
  target_include_directories(${target} PUBLIC "${root}")
  target_link_libraries(${target} PUBLIC ${arg_USES} ${arg_LIBRARIES})
endfunction()
