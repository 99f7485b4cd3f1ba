#pragma once

#include "host/module.h"

// The application instance that classes, windows and dialogs are made for, kept at start-up.
void SetInstanceHandle(host::InstanceHandle instance);
host::InstanceHandle GetInstanceHandle();
