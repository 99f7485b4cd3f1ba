#pragma once

// The manual viewer, opened on its first page.
void ManualScreen();
