# The packaged Polygon check.cpp built as Polygon builds it, with g++ alone, into a folder beside
# links to the other front ends, for the front ends' table; the package speaks LANGUAGE:
#   cmake -DPACKAGE=problem-package -DGXX=g++ -DPROGRAMS=DIR -DWORK=DIR -DLANGUAGE=en|ru
#         -P polygon_source.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${PACKAGE}" polygon "${WORK}/package" --language "${LANGUAGE}"
  COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY "${WORK}/programs")
execute_process(COMMAND "${GXX}" -std=c++20 -O2 check.cpp -o "${WORK}/programs/check-polygon"
  WORKING_DIRECTORY "${WORK}/package/pathcover" COMMAND_ERROR_IS_FATAL ANY)
foreach(program check check-kattis check-cms check-ejudge)
  file(CREATE_LINK "${PROGRAMS}/${program}" "${WORK}/programs/${program}" SYMBOLIC)
endforeach()
