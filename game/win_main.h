#pragma once

#include "host/module.h"

// The process entry, once the run-time start-up has made the static objects: 0 after a normal run or when
// another instance runs, 1 when an error escaped the run (shown in a box unless its type is 1). The
// command line and the show command are not used: the run reads the process command line itself, and the
// window is always shown normally.
int WinMain(host::InstanceHandle instance, host::InstanceHandle previous, const char* command_line, int show);
