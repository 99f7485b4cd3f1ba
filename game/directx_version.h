#pragma once

// The DirectX generation the display devices answer as: 0 when a display device cannot be made, set to the
// normal level or give a primary surface (with a trace line saying which); else 0x800. Start-up needs 0x700.
int DetectDirectXVersion();
