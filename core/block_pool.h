#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

// Hands out elements of one size from blocks of a fixed number of elements, falls back to the heap for what it
// cannot serve, and shrinks back to one block whenever nothing is in use. Every operation takes the pool's own
// lock, so a pool may be used from any thread.
class BlockPool {
 public:
  BlockPool(size_t element_size, size_t per_block);
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  // Starts afresh with one block: every element handed out before is forgotten.
  void Setup(size_t element_size, size_t per_block);

  // An element, or null when size is larger than an element or no memory is left for a new block.
  void* Alloc(size_t size);
  // An element, or else a heap allocation of size bytes.
  void* New(size_t size);
  // Gives an element back (a heap allocation goes back to the heap). Null, an element already free and a
  // pointer into a block that is not an element's start are ignored.
  void Free(void* pointer);

  bool Owns(const void* pointer) const;

  // Bytes in use, bytes free and bytes in all blocks, headers included, and the number of blocks; each
  // through an optional out-pointer.
  void GetUsage(size_t* bytes_in_use, size_t* bytes_free, size_t* bytes_total, size_t* blocks) const;

  void ReleaseAll();

 private:
  // Eight bytes in front of every element. next links the free chain by element number + 1 (0 ends the
  // chain and is the value while in use), which keeps the header at 8 bytes whatever the pointer size.
  struct Header {
    uint32_t next = 0;
    uint32_t in_use = 0;  // bit 0 while handed out
  };
  static_assert(sizeof(Header) == 8);
  static constexpr size_t kHeaderSize = sizeof(Header);

  size_t Stride() const { return element_size_ + kHeaderSize; }
  Header* HeaderAt(uint32_t link) const;
  // Writes the headers of n elements numbered from first, each linked to the following one.
  void ChainBlock(uint8_t* block, size_t first, size_t n) const;
  // The first link of a fresh block of n elements chained in address order, or 0 when it cannot be made.
  uint32_t NewBlock(size_t n);
  // The index of the block holding pointer, or -1.
  ptrdiff_t BlockOf(const void* pointer) const;
  void ReleaseAllLocked();

  mutable std::mutex lock_;
  std::vector<std::unique_ptr<uint8_t[]>> blocks_;
  uint32_t free_list_ = 0;
  size_t free_count_ = 0;
  size_t element_size_ = 0;
  size_t per_block_ = 0;
  size_t in_use_ = 0;
};

// Builds a T in an element of pool (or of the heap when T does not fit); PoolDelete destroys it and gives the
// element back.
template <class T, class... Args>
T* PoolNew(BlockPool& pool, Args&&... args) {
  void* memory = pool.New(sizeof(T));
  try {
    return new (memory) T(std::forward<Args>(args)...);
  } catch (...) {
    pool.Free(memory);
    throw;
  }
}

template <class T>
void PoolDelete(BlockPool& pool, T* object) {
  if (object == nullptr) return;
  object->~T();
  pool.Free(object);
}
