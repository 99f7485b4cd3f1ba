#pragma once

class Archive;
class Image;

// A game picture by its base name: the first of base + ".jpg", ".tif", ".png" and ".bmp" that the archive
// holds, as a new image the caller releases (16 bits for a JPEG, else 32). None of them: null when quiet,
// else ExceptionHandle "Script Error: file not found". A file that is there but does not decode throws
// ExceptionHandle whatever the quiet flag says.
Image* LoadScriptImage(Archive* archive, const char* base, int quiet);
