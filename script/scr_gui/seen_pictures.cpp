/*
 * Holds the seen picture codes and searches them one by one, answering false without a list.
 */
#include "script/scr_gui/seen_pictures.h"

#include "script/script_util.h"

std::unique_ptr<PictureCodeList> g_SeenPictures;

bool IsPictureSeen(const char* code) {
  if (!g_SeenPictures || code == nullptr) return false;
  for (const std::string& seen : *g_SeenPictures)
    if (EqualsIgnoreCase(seen.c_str(), code)) return true;
  return false;
}
