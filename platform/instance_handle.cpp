#include "platform/instance_handle.h"

namespace {

host::InstanceHandle kept_instance = nullptr;

}  // namespace

// The common controls of the dialogs need no initialisation here.
void SetInstanceHandle(host::InstanceHandle instance) { kept_instance = instance; }

host::InstanceHandle GetInstanceHandle() { return kept_instance; }
