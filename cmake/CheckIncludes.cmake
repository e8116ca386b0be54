# Run by the build for each layer (see Layers.cmake): fails on an include that points the wrong way.
cmake_minimum_required(VERSION 3.25)
include("${lists}")

foreach(file IN LISTS files)
  file(STRINGS "${file}" includes REGEX "^#include ")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include [<\"]([^>\"]+).*" "\\1" header "${line}")
    if((EXISTS "${root}/${header}" AND NOT "${root}/${header}" IN_LIST visible)
       OR (header MATCHES "^SDL" AND NOT layer STREQUAL "desktop"))
      message(SEND_ERROR "${file}: the layer \"${layer}\" may not include ${header}")
    endif()
  endforeach()
endforeach()
