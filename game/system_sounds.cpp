/*
 * Loads the system's two effects into sound slots and stops the streaming slots.
 */
#include "game/system_sounds.h"

#include <memory>

#include "core/archive_loading.h"
#include "game/archives.h"
#include "platform/sound_manager.h"
#include "platform/streaming.h"

void LoadSystemSounds() {
  if (SoundIsEnabled() == 0) return;
  // The position in this list is the slot number, so reordering it changes which sound each slot
  // holds.
  const char* const names[] = {"SUBMIT.WAV", "CANCEL.WAV"};
  for (int slot = 0; slot < 2; ++slot) {
    size_t size = 0;
    const std::unique_ptr<uint8_t[]> image = ArchiveLoad(g_SystemArchive, names[slot], &size);
    SoundLoad(slot, image.get(), static_cast<uint32_t>(size));
  }
}

void StopAllSounds() {
  for (int slot = 0; slot < kStreamSlotCount; ++slot) StreamStop(slot);
}
