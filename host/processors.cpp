/*
 * Counts the processors in this process's affinity mask, else the machine's, else one.
 */
#include "host/processors.h"

#include <sched.h>

#include <thread>

int usableProcessors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  unsigned all = std::thread::hardware_concurrency();
  return all > 0 ? static_cast<int>(all) : 1;
}
