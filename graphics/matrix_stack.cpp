/*
 * Keeps the one fixed-size stack shared by every Matrix4; Push and Pop copy whole matrices and
 * throw at its limits.
 */
#include "graphics/matrix_stack.h"

#include <memory>

#include "core/exception_handle.h"

namespace {

struct MatrixStack {
  std::unique_ptr<Matrix4[]> entries;
  int size = 0;
  int depth = 0;
};

MatrixStack matrix_stack;

}  // namespace

void MatrixStackInit(int size) {
  if (size < 0) size = 0;
  matrix_stack.entries = std::make_unique<Matrix4[]>(size);
  matrix_stack.size = size;
  matrix_stack.depth = 0;
}

// Size returns to 0, so a later Push throws instead of writing through null entries.
void MatrixStackFree() { matrix_stack = MatrixStack{}; }

void Matrix4::Push() const {
  if (matrix_stack.depth >= matrix_stack.size)
    throw ExceptionHandle().SetSource("matrix", __LINE__).Format(0, nullptr, "Matrix stack overflow (%d deep)",
                                                                  matrix_stack.size);
  // depth is the next free index: with size 128, entry 127 is the last filled.
  matrix_stack.entries[matrix_stack.depth++] = *this;
}

void Matrix4::Pop() {
  if (matrix_stack.depth <= 0)
    throw ExceptionHandle().SetSource("matrix", __LINE__).Format(0, nullptr, "Matrix stack underflow");
  *this = matrix_stack.entries[--matrix_stack.depth];
}
