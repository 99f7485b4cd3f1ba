#pragma once

#include "graphics/matrix4.h"

// The stack behind Matrix4::Push and Matrix4::Pop: made once at program start with room for `size` matrices
// (128), depth 0; freed at the end. Making it again drops what it held.
void MatrixStackInit(int size);
void MatrixStackFree();
