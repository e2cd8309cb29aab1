// How many processors the host programs may run side by side on: those this process may run on,
// as taskset or a container's CPU set leaves them, not every processor of the machine.
#pragma once

// At least 1.
int usableProcessors();
