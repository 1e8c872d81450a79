/*
 * Decodes GIF bytes held in memory into a TGifImage using giflib. DGifOpen reads through
 * ReadFromMemory, which moves a Source cursor over the bytes, and DGifSlurp loads every frame at
 * once. GifCloser closes the handle on every way out, including a throw. Each frame then takes its
 * delays and transparent index from its graphics control extensions, its colours from its own
 * colour map or else the global one, and its box and raster indexes.
 */
#include "classlib/widgetsets/qt/QtGif.h"

#include "classlib/core/Exception.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace {

struct Source {
  std::string_view data;
  std::size_t position = 0;
};

// Hands giflib no more than what is left of the bytes, so near the end it gets short reads and
// then zero.
int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
  auto* source = static_cast<Source*>(gif->UserData);
  const std::size_t count =
      std::min(static_cast<std::size_t>(length), source->data.size() - source->position);
  std::memcpy(buffer, source->data.data() + source->position, count);
  source->position += count;
  return static_cast<int>(count);
}

struct GifCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

} // namespace

TGifImage DecodeGifImage(std::string_view data) {
  Source source{data};
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, ReadFromMemory, &error));
  if (gif == nullptr || DGifSlurp(gif.get()) != GIF_OK) {
    throw Exception("The picture is not a readable GIF");
  }
  TGifImage image{gif->SWidth, gif->SHeight, {}};
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& saved = gif->SavedImages[i];
    TGifImage::Frame frame;
    for (int e = 0; e < saved.ExtensionBlockCount; ++e) {
      GraphicsControlBlock control{};
      const ExtensionBlock& block = saved.ExtensionBlocks[e];
      if (block.Function == GRAPHICS_EXT_FUNC_CODE &&
          DGifExtensionToGCB(block.ByteCount, block.Bytes, &control) == GIF_OK) {
        // Every control extension adds its delay, but the transparent index is taken from the last
        // one; a frame without any keeps -1.
        frame.delays.push_back(control.DelayTime);
        frame.transparent = control.TransparentColor;
      }
    }
    const ColorMapObject* map =
        saved.ImageDesc.ColorMap ? saved.ImageDesc.ColorMap : gif->SColorMap;
    if (map == nullptr) {
      throw Exception("The picture has a frame without colours");
    }
    for (int c = 0; c < map->ColorCount; ++c) {
      const GifColorType& colour = map->Colors[c];
      // Packs red, green and blue into 0xRRGGBB, so 0x11, 0x22 and 0x33 give 0x112233.
      frame.colours.push_back(TColor{colour.Red} << 16 | TColor{colour.Green} << 8 | colour.Blue);
    }
    const GifImageDesc& box = saved.ImageDesc;
    frame.box = {box.Left, box.Top, box.Width, box.Height};
    frame.indexes.assign(saved.RasterBits,
                         saved.RasterBits + static_cast<std::size_t>(box.Width) *
                                                static_cast<std::size_t>(box.Height));
    image.frames.push_back(std::move(frame));
  }
  return image;
}
