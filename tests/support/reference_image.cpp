/*
 * Compares a drawn grey image with a PGM file under the tests folder, or writes that file when the
 * environment asks for it. MatchesReferenceImage chooses between the two: in writing mode it
 * succeeds without comparing anything, otherwise it loads the reference, checks the size and then
 * each pixel. The failure message gives the number of differing pixels and the first of them in
 * row order.
 */
#include "tests/support/reference_image.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string PathOf(const std::string& relative) { return std::string(SORVIND_TESTS_DIR) + "/" + relative; }

bool ReadPgm(const std::string& path, GreyImage* image) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  in >> magic >> image->width >> image->height >> maxval;
  // Only the plain header WritePgm makes is understood: a # comment would make the number
  // extraction fail and the file be refused.
  if (!in || magic != "P5" || maxval != 255 || image->width <= 0 || image->height <= 0) return false;
  in.get();  // the one whitespace byte before the pixels
  image->pixels.resize(static_cast<size_t>(image->width) * image->height);
  in.read(reinterpret_cast<char*>(image->pixels.data()), static_cast<std::streamsize>(image->pixels.size()));
  // A file with too few pixels leaves the stream failed, so it answers false.
  return static_cast<bool>(in);
}

bool WritePgm(const std::string& path, const GreyImage& image) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "P5\n" << image.width << ' ' << image.height << "\n255\n";
  out.write(reinterpret_cast<const char*>(image.pixels.data()), static_cast<std::streamsize>(image.pixels.size()));
  return static_cast<bool>(out);
}

}  // namespace

::testing::AssertionResult MatchesReferenceImage(const std::string& relative, const GreyImage& image) {
  const std::string path = PathOf(relative);
  const char* write = std::getenv("SORVIND_WRITE_REFERENCES");
  // Only the exact value 1 switches to writing; 0 or an empty value still compares.
  if (write != nullptr && std::string(write) == "1") {
    if (!WritePgm(path, image)) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess() << "wrote " << path;
  }

  GreyImage reference;
  if (!ReadPgm(path, &reference)) return ::testing::AssertionFailure() << "cannot read the reference " << path;
  // Sizes are compared first because the loop below uses one index for both pixel arrays.
  if (reference.width != image.width || reference.height != image.height)
    return ::testing::AssertionFailure() << "size " << image.width << "x" << image.height << ", reference "
                                         << reference.width << "x" << reference.height;
  int differing = 0;
  std::ostringstream first;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const size_t i = static_cast<size_t>(y) * image.width + x;
      if (image.pixels[i] == reference.pixels[i]) continue;
      // Only the first difference is described, while the count goes on. int{} makes the grey
      // value print as a number and not as a character.
      if (differing++ == 0)
        first << "first at (" << x << ", " << y << "): " << int{image.pixels[i]} << ", reference "
              << int{reference.pixels[i]};
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ from " << relative << "; " << first.str();
}
