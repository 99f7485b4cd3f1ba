/*
 * Loads an archive picture into a new 32-bit image; if loading throws, ImageRef releases the image
 * during unwinding.
 */
#include "graphics/load_surface.h"

#include "core/exception_handle.h"
#include "graphics/image_ref.h"

Image* LoadSurfaceArchive_Dx(Archive* archive, const char* name) {
  ImageRef image(CreateImage(32));
  if (!image->Load(archive, name))
    throw ExceptionHandle().SetSource("dxdraw/dxdraw", 1638).Format(0, nullptr, "LoadSurfaceArchive_Dx: file not found '%s'.\n", name);
  return image.release();
}
