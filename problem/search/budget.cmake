# Writes OUTPUT: SOURCE with its budget (the one `constexpr long CONSTANT = N;`) divided by
# DIVISOR, so that a climb can feel how near the graph brings the kind to failing for less work.
file(READ "${SOURCE}" text)
string(REGEX MATCH "constexpr long ${CONSTANT} = ([0-9]+);" found "${text}")
if(NOT found)
  message(FATAL_ERROR "${SOURCE} has no budget ${CONSTANT} to divide")
endif()
math(EXPR budget "${CMAKE_MATCH_1} / ${DIVISOR}")
string(REPLACE "${found}" "constexpr long ${CONSTANT} = ${budget};" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
