# Compares the staged tests' inputs and descriptions with the stored SHA-256 of each (in sha256sum's format, so
# that `sha256sum -c` reads it too):
#   cmake -DDATA=DIR -DMANIFEST=FILE [-DUPDATE=ON] -P data_manifest.cmake
# UPDATE writes the manifest instead, after a deliberate change of the generator.
cmake_minimum_required(VERSION 3.25)

cmake_path(ABSOLUTE_PATH DATA NORMALIZE)
cmake_path(ABSOLUTE_PATH MANIFEST NORMALIZE)
file(GLOB_RECURSE inputs RELATIVE "${DATA}" "${DATA}/*.in" "${DATA}/*.desc")
list(SORT inputs)
set(manifest "")
foreach(input IN LISTS inputs)
  file(SHA256 "${DATA}/${input}" sum)
  string(APPEND manifest "${sum}  ${input}\n")
endforeach()

if(UPDATE)
  file(WRITE "${MANIFEST}" "${manifest}")
  return()
endif()
file(READ "${MANIFEST}" stored)
if(NOT manifest STREQUAL stored)
  string(SHA256 made_sum "${manifest}")
  string(SHA256 stored_sum "${stored}")
  message(FATAL_ERROR "The generated tests differ from ${MANIFEST} (its SHA-256 ${stored_sum}, "
    "the generated set's ${made_sum}). Made now:\n${manifest}")
endif()
