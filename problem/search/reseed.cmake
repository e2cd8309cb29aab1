# Writes OUTPUT: SOURCE with the fixed seed of its random numbers (the one `state = 0x...u;`)
# replaced by SEED, so that the search can try the same heuristic on other random choices.
file(READ "${SOURCE}" text)
string(REGEX MATCH "state = 0x[0-9A-Fa-f]+u;" found "${text}")
if(NOT found)
  message(FATAL_ERROR "${SOURCE} has no seed to replace")
endif()
string(REGEX REPLACE "state = 0x[0-9A-Fa-f]+u;" "state = ${SEED}u;" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
