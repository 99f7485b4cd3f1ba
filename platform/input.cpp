#include "platform/input.h"

// The devices come with InputInit; until then there is nothing to acquire.
void InputAcquire() {}
