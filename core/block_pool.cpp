/*
 * Keeps elements in equal blocks and threads the free ones into one chain. Its links are 32-bit
 * numbers, not addresses, so dividing by per_block_ turns a link into a block and a place in it.
 * Alloc pops the front of the chain, adding a block when the chain is empty, and Free pushes onto
 * it. Both keep free_count_ and in_use_ in step under lock_, and the private helpers rely on a
 * caller that already holds that lock.
 */
#include "core/block_pool.h"

#include <functional>
#include <limits>

namespace {

// Links are element numbers + 1 in 32 bits.
constexpr size_t kMaxElements = std::numeric_limits<uint32_t>::max() - 1;

// Keeps the next header on a 4-byte boundary: 13 becomes 16, and 16 stays 16.
size_t RoundUp4(size_t size) { return (size + 3) & ~static_cast<size_t>(3); }

}  // namespace

BlockPool::BlockPool(size_t element_size, size_t per_block) { Setup(element_size, per_block); }

BlockPool::~BlockPool() { ReleaseAll(); }

void BlockPool::Setup(size_t element_size, size_t per_block) {
  std::lock_guard<std::mutex> hold(lock_);
  ReleaseAllLocked();
  per_block_ = per_block;
  element_size_ = RoundUp4(element_size);
  in_use_ = 0;
  blocks_.reserve(8);
  free_list_ = NewBlock(per_block_);
}

// With 4096 elements to a block, link 4097 is number 4096: block 1, element 0. A link of 0 must
// not come here, because the subtraction would wrap.
BlockPool::Header* BlockPool::HeaderAt(uint32_t link) const {
  const size_t number = link - 1;
  return reinterpret_cast<Header*>(blocks_[number / per_block_].get() + number % per_block_ * Stride());
}

void BlockPool::ChainBlock(uint8_t* block, size_t first, size_t n) const {
  for (size_t i = 0; i < n; ++i) {
    // For 4096 elements numbered from 4096, the first header gets 4098, the link of element 4097,
    // and the last gets 0.
    const uint32_t next = i + 1 < n ? static_cast<uint32_t>(first + i + 2) : 0;
    new (block + i * Stride()) Header{next, 0};
  }
}

uint32_t BlockPool::NewBlock(size_t n) {
  if (n == 0) return 0;
  const size_t first = blocks_.size() * per_block_;
  // Both tests subtract or divide so that neither the sum nor the product can overflow on the way.
  if (n > kMaxElements - first || n > std::numeric_limits<size_t>::max() / Stride()) return 0;
  std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[n * Stride()]);
  if (block == nullptr) return 0;
  ChainBlock(block.get(), first, n);
  blocks_.push_back(std::move(block));
  free_count_ += n;
  return static_cast<uint32_t>(first + 1);
}

void* BlockPool::Alloc(size_t size) {
  if (size > element_size_) return nullptr;
  std::lock_guard<std::mutex> hold(lock_);
  if (free_list_ == 0) {
    free_list_ = NewBlock(per_block_);
    if (free_list_ == 0) return nullptr;
  }
  Header* header = HeaderAt(free_list_);
  free_list_ = header->next;
  header->next = 0;
  header->in_use = 1;
  --free_count_;
  ++in_use_;
  return reinterpret_cast<uint8_t*>(header) + kHeaderSize;
}

void* BlockPool::New(size_t size) {
  if (void* element = Alloc(size)) return element;
  return ::operator new(size);
}

ptrdiff_t BlockPool::BlockOf(const void* pointer) const {
  const auto* byte = static_cast<const uint8_t*>(pointer);
  const size_t size = per_block_ * Stride();
  for (size_t i = 0; i < blocks_.size(); ++i) {
    const uint8_t* start = blocks_[i].get();
    // std::less orders pointers into unrelated arrays, which the plain operators do not promise.
    if (std::less_equal<const uint8_t*>()(start, byte) && std::less<const uint8_t*>()(byte, start + size))
      return static_cast<ptrdiff_t>(i);
  }
  return -1;
}

bool BlockPool::Owns(const void* pointer) const {
  std::lock_guard<std::mutex> hold(lock_);
  return BlockOf(pointer) >= 0;
}

void BlockPool::Free(void* pointer) {
  if (pointer == nullptr) return;
  std::unique_lock<std::mutex> hold(lock_);
  const ptrdiff_t block = BlockOf(pointer);
  if (block < 0) {
    hold.unlock();
    ::operator delete(pointer);
    return;
  }
  const size_t offset = static_cast<size_t>(static_cast<uint8_t*>(pointer) - blocks_[block].get());
  // With a stride of 24, element 1 starts at offset 32, and 32 % 24 leaves the header's 8.
  if (offset % Stride() != kHeaderSize) return;  // not an element's start
  Header* header = reinterpret_cast<Header*>(static_cast<uint8_t*>(pointer) - kHeaderSize);
  if ((header->in_use & 1) == 0) return;  // freed twice
  header->in_use = 0;
  header->next = free_list_;
  free_list_ = static_cast<uint32_t>(block * per_block_ + offset / Stride() + 1);
  ++free_count_;
  if (in_use_ > 0) --in_use_;
  if (in_use_ != 0 || blocks_.size() < 2) return;

  // Nothing is in use any more: keep the first block only, its chain in address order again.
  blocks_.resize(1);
  // The old chain may lead into the blocks just released, so it has to be written anew.
  ChainBlock(blocks_.front().get(), 0, per_block_);
  free_list_ = 1;
  free_count_ = per_block_;
}

void BlockPool::GetUsage(size_t* bytes_in_use, size_t* bytes_free, size_t* bytes_total, size_t* blocks) const {
  std::lock_guard<std::mutex> hold(lock_);
  const size_t total = Stride() * per_block_ * blocks_.size();
  const size_t free = free_count_ * Stride();
  if (bytes_in_use != nullptr) *bytes_in_use = total - free;
  if (bytes_free != nullptr) *bytes_free = free;
  if (bytes_total != nullptr) *bytes_total = total;
  if (blocks != nullptr) *blocks = blocks_.size();
}

void BlockPool::ReleaseAll() {
  std::lock_guard<std::mutex> hold(lock_);
  ReleaseAllLocked();
}

// Separate from ReleaseAll because Setup calls it with lock_ held, and one thread cannot lock a
// std::mutex twice.
void BlockPool::ReleaseAllLocked() {
  blocks_.clear();
  blocks_.shrink_to_fit();
  free_list_ = 0;
  free_count_ = 0;
}
