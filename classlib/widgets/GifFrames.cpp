/*
 * Turns a decoded GIF into frames that each cover the whole canvas in 32-bit pixels.
 * CheckPictureSize limits the pixels held across all frames before any canvas is allocated. Each
 * frame then gets a fresh canvas of zeros, and only the opaque, in-range, on-canvas pixels of its
 * box are written onto it, so no frame carries pixels over from the one before.
 */
#include "classlib/widgets/GifFrames.h"

#include "classlib/core/Exception.h"
#include "classlib/core/Text.h"

#include <algorithm>

namespace {

// Every frame is a whole canvas of four bytes a pixel: 256 MiB of them at most.
constexpr std::size_t kMostPixels = std::size_t{1} << 26;

} // namespace

// The limit is divided by the frame count rather than the size multiplied by it, so the test
// cannot overflow, and a count of zero is taken as one. A 4096 x 4096 picture has 2^24 pixels: it
// passes with 4 frames (2^26 / 4 = 2^24) and fails with 5.
void CheckPictureSize(int width, int height, std::size_t copies) {
  if (width < 0 || height < 0 ||
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) >
          kMostPixels / std::max<std::size_t>(copies, 1)) {
    throw Exception("The picture is too large: " + IntToStr(width) + " x " + IntToStr(height) +
                    " pixels in " + IntToStr(static_cast<std::int64_t>(copies)) + " frames");
  }
}

std::vector<TGifFrame> ComposeGifFrames(const TGifImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.frames.empty()) {
    throw Exception("The picture is not a readable GIF");
  }
  CheckPictureSize(image.width, image.height, image.frames.size());
  const auto width = static_cast<std::size_t>(image.width);
  const auto height = static_cast<std::size_t>(image.height);
  std::vector<TGifFrame> frames;
  for (const TGifImage::Frame& source : image.frames) {
    const TRect& box = source.box;
    // A frame whose indexes are fewer than its box's area is refused here, before the loop below
    // reads them.
    if (box.width < 0 || box.height < 0 ||
        source.indexes.size() <
            static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height)) {
      throw Exception("The picture is not a readable GIF");
    }
    TGifFrame frame{{image.width, image.height, std::vector<std::uint32_t>(width * height, 0u)},
                    source.delays};
    for (int y = 0; y < box.height; ++y) {
      for (int x = 0; x < box.width; ++x) {
        const int index =
            source.indexes[static_cast<std::size_t>(y) * static_cast<std::size_t>(box.width) +
                           static_cast<std::size_t>(x)];
        const int cx = box.left + x;
        const int cy = box.top + y;
        // Indexes come from bytes, so a transparent index of -1 never matches one. Indexes beyond
        // the colour table and pixels outside the canvas stay zero, which is transparent.
        if (index == source.transparent || index >= static_cast<int>(source.colours.size()) ||
            cx < 0 || cy < 0 || cx >= image.width || cy >= image.height) {
          continue;
        }
        // Full alpha goes over the low 24 colour bits, so colour 0x112233 gives 0xFF112233.
        frame.picture.pixels[static_cast<std::size_t>(cy) * width + static_cast<std::size_t>(cx)] =
            0xFF000000u | (source.colours[static_cast<std::size_t>(index)] & 0xFFFFFFu);
      }
    }
    frames.push_back(std::move(frame));
  }
  return frames;
}
