# Makes one C++ source from a program's sources, for judges that take a checker as one file:
#   cmake -DROOT=DIR -DSOURCES=a.cpp;b.cpp -DGROUPS=CONDITION|FILE|...|FILE;...
#         [-DPROLOGUE=FILE] -DPURPOSE=TEXT -DOUTPUT=FILE -DDEPFILE=FILE -P amalgamate.cmake
# SOURCES are relative to ROOT, where the project's quoted includes are found too. Each project
# header is put in place of its include, inside an include guard, so that it also works inside a
# preprocessor branch. A group holds the files of which the build picks one (for the system or
# the processor): its conditions, each followed by its file, then the file for every other case.
# When the program uses any of them, all go in, as "#if / #elif / #else / #endif"; those come
# last, as their system headers define macros that no other source expects. The PROLOGUE (the
# program's compile definitions) goes first, after a comment that starts with the PURPOSE and
# says how to build the file.

cmake_minimum_required(VERSION 3.25)

foreach(required ROOT SOURCES GROUPS PURPOSE OUTPUT DEPFILE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "amalgamate.cmake needs -D${required}=...")
  endif()
endforeach()

set(read_files "")

# The text of one file with its project includes replaced, recursively. A header is written once
# outside the branches; one that first appears in a branch is written wherever it is included,
# as the branch that held it before may have been left out.
set(written_headers "")
function(expand path in_branch result)
  if(NOT EXISTS "${ROOT}/${path}")
    message(FATAL_ERROR "amalgamate.cmake: ${path} is not in ${ROOT}")
  endif()
  file(READ "${ROOT}/${path}" text)
  set(read_files "${read_files};${ROOT}/${path}")
  string(REGEX REPLACE "#pragma once\n" "" text "${text}")
  set(text "\n${text}")
  set(done "")
  while(TRUE)
    string(REGEX MATCH "\n#include \"([^\"]+)\"[^\n]*\n" include "${text}")
    if(include STREQUAL "")
      break()
    endif()
    set(header "${CMAKE_MATCH_1}")
    string(FIND "${text}" "${include}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(LENGTH "${include}" length)
    math(EXPR after_start "${at} + ${length}")
    string(SUBSTRING "${text}" ${after_start} -1 text)
    if(header IN_LIST written_headers)
      string(APPEND done "${before}")
      set(text "\n${text}")
      continue()
    endif()
    if(NOT in_branch)
      list(APPEND written_headers "${header}")
    endif()
    expand("${header}" ${in_branch} inner)
    string(MAKE_C_IDENTIFIER "PATHCOVER_${header}" guard)
    string(TOUPPER "${guard}" guard)
    string(APPEND done "${before}\n#ifndef ${guard}\n#define ${guard}\n${inner}#endif  // ${header}\n")
    set(text "\n${text}")
  endwhile()
  string(APPEND done "${text}")
  string(SUBSTRING "${done}" 1 -1 done)
  set(${result} "${done}" PARENT_SCOPE)
  set(read_files "${read_files}" PARENT_SCOPE)
  set(written_headers "${written_headers}" PARENT_SCOPE)
endfunction()

# The groups some of whose files the program uses, taken out of the sources.
set(active_groups "")
foreach(group IN LISTS GROUPS)
  string(REPLACE "|" ";" parts "${group}")
  set(active FALSE)
  foreach(part IN LISTS parts)
    if(part IN_LIST SOURCES)
      set(active TRUE)
      list(REMOVE_ITEM SOURCES "${part}")
    endif()
  endforeach()
  if(active)
    list(APPEND active_groups "${group}")
  endif()
endforeach()

set(body "")
if(DEFINED PROLOGUE)
  file(READ "${PROLOGUE}" body)
endif()
foreach(source IN LISTS SOURCES)
  expand("${source}" FALSE source_text)
  string(APPEND body "\n// ${source}\n${source_text}")
endforeach()
foreach(group IN LISTS active_groups)
  string(REPLACE "|" ";" parts "${group}")
  list(POP_BACK parts otherwise)
  set(keyword "#if")
  set(names "")
  while(parts)
    list(POP_FRONT parts condition file)
    expand("${file}" TRUE file_text)
    string(APPEND branches_text "${keyword} ${condition}\n${file_text}")
    string(APPEND names "${file}, ")
    set(keyword "#elif")
  endwhile()
  expand("${otherwise}" TRUE otherwise_text)
  string(APPEND body "\n// ${names}or else ${otherwise}\n${branches_text}#else\n"
    "${otherwise_text}#endif\n")
  set(branches_text "")
endforeach()

cmake_path(GET OUTPUT FILENAME file_name)
cmake_path(GET OUTPUT STEM program_name)
file(WRITE "${OUTPUT}.new"
  "// ${PURPOSE}, as one source made by the build\n"
  "// from the project's own sources. Build: g++ -std=c++20 -O2 ${file_name} -o ${program_name}\n"
  "${body}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")

list(REMOVE_DUPLICATES read_files)
list(REMOVE_ITEM read_files "")
set(depends "")
foreach(file IN LISTS read_files)
  string(REPLACE " " "\\ " file "${file}")
  string(APPEND depends " ${file}")
endforeach()
file(WRITE "${DEPFILE}" "${OUTPUT}:${depends}\n")
