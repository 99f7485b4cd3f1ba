#pragma once

#include <string>
#include <vector>

class Image;

// The picture files a GRP code of 7 or 9 characters is composed of, in drawing order: the prefix (its first
// three characters) with a "0" for every position, then one overlay for each position whose character is
// not "0", named by the prefix with that character at its own position among zeros. A code of any other
// length is composed of nothing.
std::vector<std::string> PictureLayerNames(const char* code);

// Loads the picture quietly and composes it onto the target at (x, 0) where it is not transparent. A missing
// picture is reported in a box, "<kind>:画像ファイル <name> がありません。" captioned "エラー", and the
// composition goes on without it.
void ComposePictureLayer(Image& target, const std::string& name, int x, const char* kind);
