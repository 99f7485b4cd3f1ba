#pragma once

#include <gtest/gtest.h>

#include "core/exception_handle.h"
#include "graphics/matrix4.h"

// After a traversal every Push has been popped: the stack is empty and the current matrix the identity.
inline void ExpectDrawStateRestored() {
  EXPECT_THROW(CurrentMatrix.Pop(), ExceptionHandle);
  const Matrix4 identity;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(CurrentMatrix.m[r][c], identity.m[r][c]) << "m" << r << c;
}
