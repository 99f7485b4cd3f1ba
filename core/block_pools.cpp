#include "core/block_pools.h"

// Before every default-priority static object and destroyed after them, so that the global tables of the
// script may give their elements back at exit. In the order 24, 12, 16, 32.
__attribute__((init_priority(200))) BlockPool BlockPool24(kBlockPool24ElementSize, kBlockPoolElementsPerBlock);
__attribute__((init_priority(201))) BlockPool BlockPool12(kBlockPool12ElementSize, kBlockPoolElementsPerBlock);
__attribute__((init_priority(202))) BlockPool BlockPool16(kBlockPool16ElementSize, kBlockPoolElementsPerBlock);
__attribute__((init_priority(203))) BlockPool BlockPool32(kBlockPool32ElementSize, kBlockPoolElementsPerBlock);
