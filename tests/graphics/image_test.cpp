/*
 * Tests what images of both depths share, such as creation, reference counts, cloning and the
 * dirty rectangle, and then drawing on 16-bit images. Drawing is checked through three things
 * together: the returned number, the pixels and the dirty rectangle. In these pixels bit 15 is the
 * transparency flag and the lower 15 bits hold the colour. Tests of the Images suite run with the
 * MMX routines off and on; the plain Image tests run once.
 */
#include "graphics/image.h"

#include <gtest/gtest.h>

#include "graphics/image16.h"
#include "graphics/image32.h"
#include "tests/graphics/image_fixture.h"
#include "tests/graphics/rect_compare.h"

namespace {

// An image that tells when it goes and can be given a count of 0, as an embedding holder does.
class ProbeImage : public Image16 {
 public:
  // The flag belongs to the test and must outlive the image, because the destructor writes to it.
  explicit ProbeImage(bool* gone) : gone_(gone) {}
  ~ProbeImage() override { *gone_ = true; }
  // Sets the count directly, without the deletion that Release does on reaching 0.
  void ZeroCount() { refCount_ = 0; }

 private:
  bool* gone_;
};

// Starts at 0x100, so no painted pixel looks like a blank one. Values are distinct up to 16
// columns, and bit 15 stays clear at the sizes used here.
uint32_t Tell(int x, int y) { return static_cast<uint32_t>(0x100 + y * 16 + x); }

using Images = PlainAndMmxTest;

TEST(Image, CreateImageMakesTheTwoDepthsOnly) {
  for (int bits : {16, 32}) {
    const ImageRef image(CreateImage(bits));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Depth(), bits);
    // A new image comes with a count of 1, and ImageRef takes over that reference without adding
    // another.
    EXPECT_EQ(image->RefCount(), 1);
    EXPECT_TRUE(IsRectEmpty(image->Bounds()));
    EXPECT_TRUE(IsRectEmpty(image->DirtyRect()));
    ASSERT_EQ(image->Create(7, 5), 1);
    EXPECT_EQ(image->Bounds(), (RECT{0, 0, 7, 5}));
    EXPECT_GT(image->GetHeight(), 0) << "images are bottom-up";
  }
  // Other depths give null and no image.
  EXPECT_EQ(CreateImage(24), nullptr);
  EXPECT_EQ(CreateImage(8), nullptr);
}

TEST(Image, ReleaseDeletesWithTheLastReferenceOnly) {
  bool gone = false;
  // A raw pointer, so that the test alone decides when the count falls.
  auto* image = new ProbeImage(&gone);
  image->AddRef();
  EXPECT_EQ(image->Release(), 1);
  EXPECT_FALSE(gone);
  // This call deletes the image; the pointer must not be used afterwards.
  EXPECT_EQ(image->Release(), 0);
  EXPECT_TRUE(gone);

  bool embeddedGone = false;
  ProbeImage embedded(&embeddedGone);
  embedded.ZeroCount();
  // A count already at 0 is neither lowered nor taken as the last reference. Deleting here would
  // free an object on the stack.
  EXPECT_EQ(embedded.Release(), 0);
  EXPECT_FALSE(embeddedGone);
}

TEST(Image, CloneModes) {
  const ImageRef image = MakeImage(16, 4, 3, Tell);
  // Mode 0 returns the same image with one more reference, which the caller has to release.
  Image* same = image->Clone(0, nullptr);
  EXPECT_EQ(same, image.get());
  EXPECT_EQ(image->RefCount(), 2);
  same->Release();

  // Mode 1 gives a new image of the same size with all pixels zero.
  const ImageRef blank(image->Clone(1, nullptr));
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->Bounds(), (RECT{0, 0, 4, 3}));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Get16(*blank, x, y), 0);

  const RECT part{1, 1, 3, 3};
  // Mode 2 copies the pixels of the rectangle and moves its top-left corner to (0, 0), so (1, 1)
  // of the copy was (2, 2).
  const ImageRef copy(image->Clone(2, &part));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Bounds(), (RECT{0, 0, 2, 2}));
  EXPECT_EQ(Get16(*copy, 0, 0), Tell(1, 1));
  EXPECT_EQ(Get16(*copy, 1, 1), Tell(2, 2));

  // An unknown mode and an empty rectangle both give null.
  EXPECT_EQ(image->Clone(3, nullptr), nullptr);
  const RECT empty{2, 2, 2, 3};
  EXPECT_EQ(image->Clone(2, &empty), nullptr);
}

TEST(Image, DirtyRectangleGrowsInsideTheBounds) {
  const ImageRef image = MakeImage(16, 10, 8, Tell);
  struct Step {
    const char* what;
    bool whole;
    RECT add, dirty;
  } steps[] = {
      {"first rectangle", false, {2, 2, 4, 4}, {2, 2, 4, 4}},
      {"an empty one adds nothing", false, {6, 6, 6, 9}, {2, 2, 4, 4}},
      {"the union", false, {5, 1, 6, 3}, {2, 1, 6, 4}},
      {"past the image: only the part inside", false, {8, 6, 20, 20}, {2, 1, 10, 8}},
      {"null: the whole image", true, {}, {0, 0, 10, 8}},
  };
  // The steps build on one another, so their order matters: {8,6,20,20} is first cut to {8,6,10,8}
  // and then joined with {2,1,6,4} to give {2,1,10,8}.
  for (const Step& s : steps) {
    image->AddDirty(s.whole ? nullptr : &s.add);
    EXPECT_EQ(image->DirtyRect(), s.dirty) << s.what;
  }
  image->ClearDirty();
  const RECT outside{-5, -5, -1, -1};
  image->AddDirty(&outside);
  EXPECT_TRUE(IsRectEmpty(image->DirtyRect()));
}

TEST_P(Images, FillAndOpacityAreClippedAndMarkDirty) {
  const ImageRef image = MakeImage(16, 5, 4, Tell);
  // Opacity 0 sets bit 15: 0x1234 | 0x8000 = 0x9234.
  image->FillRect(nullptr, 0x1234, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) ASSERT_EQ(Get16(*image, x, y), 0x9234);
  EXPECT_EQ(image->DirtyRect(), (RECT{0, 0, 5, 4}));

  image->ClearDirty();
  // The rectangle {-2,2,2,12} is cut to {0,2,2,4}. Opacity 255 clears bit 15, so 0xFFFF is stored
  // as 0x7FFF.
  image->FillRectXYWH(-2, 2, 4, 10, 0xFFFF, 255);  // past the left and bottom edges
  EXPECT_EQ(image->DirtyRect(), (RECT{0, 2, 2, 4}));
  EXPECT_EQ(Get16(*image, 1, 3), 0x7FFF);
  EXPECT_EQ(Get16(*image, 2, 3), 0x9234);
  EXPECT_EQ(Get16(*image, 1, 1), 0x9234);

  image->ClearDirty();
  const RECT band{3, -1, 9, 1};
  image->SetOpacity(&band, 7);  // any nonzero opacity clears the flag; colours stay
  EXPECT_EQ(Get16(*image, 4, 0), 0x1234);
  EXPECT_EQ(Get16(*image, 2, 0), 0x9234);
  EXPECT_EQ(image->DirtyRect(), (RECT{3, 0, 5, 1}));
  // The flag is set again, and the 0x7FFF written before becomes 0xFFFF.
  image->SetOpacity(nullptr, 0x100);  // only the low byte counts: 0
  EXPECT_EQ(Get16(*image, 1, 3), 0xFFFF);

  // An empty rectangle and one beyond the right edge must leave the dirty rectangle empty.
  image->ClearDirty();
  const RECT none{2, 2, 2, 4};
  image->FillRect(&none, 0, 255);
  const RECT outside{6, 0, 9, 4};
  image->FillRect(&outside, 0, 255);
  image->SetOpacity(&outside, 255);
  EXPECT_TRUE(IsRectEmpty(image->DirtyRect()));
}

TEST_P(Images, BlitClipsToTheDestinationAndTheSource) {
  struct Case {
    const char* what;
    int x, y;
    bool wholeSource;
    RECT source;
    bool withClip;
    RECT clip;
    // 0 when the source rectangle holds no pixel of the source; 1 when merely the destination or
    // the clip leaves nothing to draw.
    int result;
    RECT drawn;        // in the destination
    // Cutting at the left or top moves the start in the source too: drawn at (-1, -1), the source
    // begins with its pixel (1, 1). Cutting the source rectangle at its left moves the place drawn
    // to instead, from x = 2 to x = 3.
    int sourceX, sourceY;  // the source pixel at drawn's top-left
  } cases[] = {
      {"inside", 1, 1, true, {}, false, {}, 1, {1, 1, 4, 3}, 0, 0},
      {"partly left of and above", -1, -1, true, {}, false, {}, 1, {0, 0, 2, 1}, 1, 1},
      {"partly right of and below", 5, 4, true, {}, false, {}, 1, {5, 4, 6, 5}, 0, 0},
      {"missing the destination", 6, 0, true, {}, false, {}, 1, {}, 0, 0},
      {"a source rectangle", 0, 0, false, {1, 0, 3, 2}, false, {}, 1, {0, 0, 2, 2}, 1, 0},
      {"a source rectangle past the source's left edge", 2, 0, false, {-1, 0, 2, 1}, false, {}, 1, {3, 0, 5, 1}, 0, 0},
      {"a source rectangle missing the source", 0, 0, false, {3, 0, 5, 2}, false, {}, 0, {}, 0, 0},
      {"an empty source rectangle", 0, 0, false, {1, 1, 1, 2}, false, {}, 0, {}, 0, 0},
      {"a clip", 0, 0, true, {}, true, {1, 0, 2, 9}, 1, {1, 0, 2, 2}, 1, 0},
      {"a clip reaching past the bounds", 4, 3, true, {}, true, {-9, -9, 99, 99}, 1, {4, 3, 6, 5}, 0, 0},
      {"a clip outside the bounds", 0, 0, true, {}, true, {6, 0, 9, 5}, 1, {}, 0, 0},
  };
  // Bit 15 is set to show that a plain blit copies flagged pixels as well, flag included.
  const ImageRef source = MakeImage(16, 3, 2, [](int x, int y) { return Tell(x, y) | 0x8000; });
  for (const Case& c : cases) {
    // A fresh destination for each case, as both its pixels and its dirty rectangle are compared.
    const ImageRef dest = MakeImage(16, 6, 5, [](int, int) { return 0x0777u; });
    const int result = dest->Blit(c.x, c.y, source.get(), c.wholeSource ? nullptr : &c.source,
                                  c.withClip ? &c.clip : nullptr, nullptr);
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(dest->DirtyRect(), c.drawn) << c.what;
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 6; ++x) {
        // PointInRect leaves out the right and bottom edges, as the drawn area does.
        const bool inside = PointInRect(c.drawn, x, y);
        const uint32_t expected =
            inside ? Tell(c.sourceX + x - c.drawn.left, c.sourceY + y - c.drawn.top) | 0x8000 : 0x0777u;
        ASSERT_EQ(Get16(*dest, x, y), expected) << c.what << " at " << x << "," << y;
      }
    }
  }
}

TEST_P(Images, BlitCellPlacesTheOrigin) {
  const ImageRef source = MakeImage(16, 4, 4, Tell);
  const ImageRef dest = MakeImage(16, 4, 4, [](int, int) { return 0u; });
  // The origin (1, 1) of the cell is put at the given point, so the cell's top-left corner lands
  // at (0, 0).
  const SpriteCell cell{2, 2, 1, 1, {2, 2, 4, 4}};
  ASSERT_EQ(dest->BlitCell(1, 1, source.get(), &cell, nullptr, nullptr), 1);
  EXPECT_EQ(Get16(*dest, 0, 0), Tell(2, 2));
  EXPECT_EQ(Get16(*dest, 1, 1), Tell(3, 3));
  EXPECT_EQ(dest->DirtyRect(), (RECT{0, 0, 2, 2}));
}

TEST_P(Images, BlitRefusesWhatItCannotDraw) {
  const ImageRef source = MakeImage(16, 4, 4, Tell);
  const ImageRef rule = MakeImage(16, 4, 4, [](int x, int) { return x * 0x2000u; });
  // One column narrower than the source, so it cannot cover the blit.
  const ImageRef smallRule = MakeImage(16, 3, 4, Tell);
  ImageRef rule32(CreateImage(32));
  ASSERT_EQ(rule32->Create(4, 4), 1);
  ImageRef source32(CreateImage(32));
  ASSERT_EQ(source32->Create(4, 4), 1);
  // Never given a size, so it has no pixels to draw from.
  ImageRef noPixels(CreateImage(16));

  const ImageRef dest = MakeImage(16, 4, 4, [](int, int) { return 0u; });
  BlitParams p;
  p.flags = BLEND_RULE;
  p.level = 16;
  struct Case {
    const char* what;
    Image* source;
    Image* rule;
    uint32_t flags;
    int result;
  } cases[] = {
      {"no source", nullptr, nullptr, BLEND_COPY, 0},
      {"a 32-bit source", source32.get(), nullptr, BLEND_COPY, 0},
      {"a source without pixels", noPixels.get(), nullptr, BLEND_COPY, 0},
      {"no routine for mode 14", source.get(), nullptr, 14, 0},
      {"a table index past 64", source.get(), nullptr, 0x40 | BLEND_COPY, 0},
      {"rule mode without a rule", source.get(), nullptr, BLEND_RULE, 0},
      {"rule mode with a 32-bit rule", source.get(), rule32.get(), BLEND_RULECUT, 0},
      {"rule mode with a rule too small", source.get(), smallRule.get(), BLEND_RULE, 0},
      {"rule mode with a fitting rule", source.get(), rule.get(), BLEND_RULE, 1},
  };
  for (const Case& c : cases) {
    // Without this the area drawn by an earlier case would hide that a refused blit marks nothing.
    dest->ClearDirty();
    p.flags = c.flags;
    p.ruleImage = c.rule;
    EXPECT_EQ(dest->Blit(0, 0, c.source, nullptr, nullptr, &p), c.result) << c.what;
    EXPECT_EQ(IsRectEmpty(dest->DirtyRect()), c.result == 0) << c.what;
  }
}

TEST_P(Images, BlitReachesTheRoutineWithTheLevelClamped) {
  // BLEND_ALPHA at a level past 32 blends as at 32: the source replaces the destination.
  const ImageRef source = MakeImage(16, 3, 1, [](int, int) { return 0x7C00u; });
  const ImageRef dest = MakeImage(16, 3, 1, [](int, int) { return 0x001Fu; });
  BlitParams p;
  p.flags = BLEND_ALPHA;
  // The level is limited to 32 before it reaches the routine, so blue turns into pure red and
  // nothing overflows the channels.
  p.level = 500;
  ASSERT_EQ(dest->Blit(0, 0, source.get(), nullptr, nullptr, &p), 1);
  EXPECT_EQ(Get16(*dest, 2, 0), 0x7C00);
  EXPECT_EQ(p.level, 500) << "the caller's block is not changed";
}

TEST_P(Images, NothingIsDrawnOnAnImageWithoutPixels) {
  const ImageRef source = MakeImage(16, 2, 2, Tell);
  ImageRef empty(CreateImage(16));
  EXPECT_EQ(empty->Create(0, 0), 0);
  // Answers 1 although there is nothing to draw on, the same as a blit that misses the
  // destination.
  EXPECT_EQ(empty->Blit(0, 0, source.get(), nullptr, nullptr, nullptr), 1);
  empty->FillRect(nullptr, 0, 0);
  empty->SetOpacity(nullptr, 0);
  EXPECT_TRUE(IsRectEmpty(empty->DirtyRect()));
}

INSTANTIATE_TEST_SUITE_P(PlainAndMmx, Images, ::testing::Values(false, true),
                         PlainOrMmx);

}  // namespace
