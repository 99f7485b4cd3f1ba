#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

// The first three operations of every counted interface (Archive, SoundStream, Reader).
class RefInterface {
 public:
  // Always 1; nothing passes meaningful values.
  virtual int QueryInterface(intptr_t, intptr_t) = 0;
  // The count after adding 1.
  virtual int32_t AddRef() = 0;
  // The count after the release; 0 when the object was deleted, or when it was already 0.
  virtual int32_t Release() = 0;

 protected:
  ~RefInterface() = default;
};

// The counted part of every shared object: its second base. Made with a count of 1 (the maker's reference).
// The count is atomic: the sound thread shares readers and streams with the main thread.
class RefObject {
 public:
  RefObject() = default;
  virtual ~RefObject() = default;
  RefObject(const RefObject&) = delete;
  RefObject& operator=(const RefObject&) = delete;

  int32_t AddRef() { return count_.fetch_add(1, std::memory_order_relaxed) + 1; }
  int32_t Release();

 private:
  std::atomic<int32_t> count_{1};
};

// An interface with its count: class FileReader : public Counted<Reader> { ... }.
template <class Interface>
class Counted : public Interface, public RefObject {
 public:
  using Interface::Interface;
  int QueryInterface(intptr_t, intptr_t) override { return 1; }
  int32_t AddRef() override { return RefObject::AddRef(); }
  int32_t Release() override { return RefObject::Release(); }
};

// Holds one reference and releases it at the end of the scope.
struct RefReleaser {
  void operator()(RefInterface* object) const {
    if (object != nullptr) object->Release();
  }
};
template <class T>
using RefPtr = std::unique_ptr<T, RefReleaser>;
