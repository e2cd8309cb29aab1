# The packaged Polygon check.cpp and validator.cpp built as Polygon builds them, with g++ alone,
# into a folder beside links to the other front ends, for the front ends' and the validators'
# tables; the package speaks LANGUAGE:
#   cmake -DPACKAGE=problem-package -DGXX=g++ -DPROGRAMS=DIR -DWORK=DIR -DLANGUAGE=en|ru
#         -P polygon_source.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${PACKAGE}" polygon "${WORK}/package" --language "${LANGUAGE}"
  COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY "${WORK}/programs")
foreach(source check validator)
  set(program check-polygon)
  if(source STREQUAL validator)
    set(program validate-polygon)
  endif()
  execute_process(COMMAND "${GXX}" -std=c++20 -O2 ${source}.cpp -o "${WORK}/programs/${program}"
    WORKING_DIRECTORY "${WORK}/package/pathcover" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(program check check-kattis check-cms check-ejudge)
  file(CREATE_LINK "${PROGRAMS}/${program}" "${WORK}/programs/${program}" SYMBOLIC)
endforeach()
