#include "graphics/image.h"

namespace {

// The image as the shape blits see it; no pixels give a view of none.
PixelView ShapeView(const Image& image) {
  if (image.Section() == nullptr) return PixelView{nullptr, 0, 0, 0, image.Depth()};
  return PixelView{image.PixelAddress(0, 0), image.GetPitch(), RectWidth(image.Bounds()), RectHeight(image.Bounds()),
                   image.Depth()};
}

// Calls draw(destination view, source view or null, rule view or null, dirty) and adds the dirty part.
template <class Draw>
int DrawShape(Image& image, const Image* source, const BlitParams* params, Draw draw) {
  const PixelView destination = ShapeView(image);
  PixelView sourceView, ruleView;
  if (source != nullptr) sourceView = ShapeView(*source);
  const Image* rule = params != nullptr ? params->ruleImage : nullptr;
  if (rule != nullptr) ruleView = ShapeView(*rule);
  RECT dirty{};
  if (!draw(destination, source != nullptr ? &sourceView : nullptr, rule != nullptr ? &ruleView : nullptr, &dirty))
    return 0;
  image.AddDirty(&dirty);
  return 1;
}

}  // namespace

int Image::BlitQuad(const ShapeVertex destVertices[4], Image* source, const ShapeVertex sourceVertices[4],
                    const RECT* clip, const BlitParams* params) {
  return DrawShape(*this, source, params, [&](const PixelView& d, const PixelView* s, const PixelView* r, RECT* dirty) {
    return BlitQuadPixels(d, destVertices, s, sourceVertices, r, clip, params, dirty);
  });
}

int Image::BlitTriangle(const ShapeVertex destVertices[3], Image* source, const ShapeVertex sourceVertices[3],
                        const RECT* clip, const BlitParams* params) {
  return DrawShape(*this, source, params, [&](const PixelView& d, const PixelView* s, const PixelView* r, RECT* dirty) {
    return BlitTrianglePixels(d, destVertices, s, sourceVertices, r, clip, params, dirty);
  });
}
