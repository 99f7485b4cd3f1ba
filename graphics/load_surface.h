#pragma once

class Archive;
class Image;

// A 32-bit image loaded by DibImage::Load from the archive (from disk when null); the caller owns it.
// Throws ExceptionHandle when the data are of no format it takes (an absent entry throws in the archive).
Image* LoadSurfaceArchive_Dx(Archive* archive, const char* name);
