#pragma once

// Keyboard and mouse.

// Acquires both devices, each when present; the window calls it whenever it is activated.
void InputAcquire();
