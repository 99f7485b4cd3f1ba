#pragma once

#include <cstddef>
#include <utility>

#include "graphics/blit_tables.h"

// Builds a routine table at compile time from a family of routines:
//   struct Family {
//     static constexpr bool Has(uint32_t mode);
//     template <uint32_t Mode, uint32_t Variant> static constexpr BlitFunc routine = ...;
//   };
// Entry variant + mode is routine<mode, variant> for every mode the family has, null elsewhere.
template <class Family, size_t I>
constexpr BlitFunc FamilyEntry() {
  constexpr uint32_t mode = I & BLEND_MODE_MASK;
  if constexpr (Family::Has(mode))
    return Family::template routine<mode, I & BLIT_VARIANT_MASK>;
  else
    return nullptr;
}

template <class Family, size_t... I>
constexpr BlitTable MakeBlitTable(std::index_sequence<I...>) {
  return {{FamilyEntry<Family, I>()...}};
}

template <class Family>
constexpr BlitTable MakeBlitTable() {
  return MakeBlitTable<Family>(std::make_index_sequence<kBlitTableSize>());
}
