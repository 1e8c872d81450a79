// Composing a decoded GIF's frames: the same for every widget set.
#include "classlib/widgets/GifFrames.h"
#include "classlib/core/Exception.h"

#include <gtest/gtest.h>

namespace {

// A 4 x 3 picture with one frame: a 2 x 2 box at (1, 1), index 1 transparent.
TGifImage OneFrame() {
  TGifImage image{4, 3, {}};
  TGifImage::Frame frame;
  frame.box = {1, 1, 2, 2};
  frame.indexes = {0, 1, 2, 0};
  frame.colours = {0x112233, 0x445566, 0x778899};
  frame.transparent = 1;
  frame.delays = {7};
  image.frames.push_back(frame);
  return image;
}

std::string Failure(const TGifImage& image) {
  try {
    ComposeGifFrames(image);
  } catch (const Exception& e) {
    return e.Message();
  }
  return "";
}

} // namespace

TEST(GifFrames, EachFrameLiesInItsBoxOnATransparentCanvas) {
  const std::vector<TGifFrame> frames = ComposeGifFrames(OneFrame());
  ASSERT_EQ(frames.size(), 1u);
  const TPicture& picture = frames[0].picture;
  EXPECT_EQ(picture.width, 4);
  EXPECT_EQ(picture.height, 3);
  EXPECT_EQ(picture.Pixel(0, 0), 0u);
  EXPECT_EQ(picture.Pixel(1, 1), 0xFF112233u);
  EXPECT_EQ(picture.Pixel(2, 1), 0u); // the transparent index
  EXPECT_EQ(picture.Pixel(1, 2), 0xFF778899u);
  EXPECT_EQ(frames[0].delays, std::vector<int>{7});
}

TEST(GifFrames, PixelsOutsideTheCanvasOrTheColoursAreLeftOut) {
  TGifImage image = OneFrame();
  image.frames[0].box = {3, 2, 2, 2}; // half of it beyond the right and bottom edges
  image.frames[0].indexes = {5, 0, 0, 0};
  const TPicture picture = ComposeGifFrames(image)[0].picture;
  EXPECT_EQ(picture.Pixel(3, 2), 0u); // index 5: no such colour
}

TEST(GifFrames, PicturesTooLargeOrEmptyAreRefused) {
  TGifImage huge = OneFrame();
  huge.width = huge.height = 65535; // its size would not fit in 32 bits
  EXPECT_EQ(Failure(huge), "The picture is too large: 65535 x 65535 pixels in 1 frames");
  TGifImage many = OneFrame();
  many.width = many.height = 4096;
  many.frames.resize(5, many.frames[0]);
  EXPECT_EQ(Failure(many), "The picture is too large: 4096 x 4096 pixels in 5 frames");
  EXPECT_EQ(Failure(TGifImage{4, 3, {}}), "The picture is not a readable GIF");
  TGifImage shortFrame = OneFrame();
  shortFrame.frames[0].indexes.pop_back();
  EXPECT_EQ(Failure(shortFrame), "The picture is not a readable GIF");
}
