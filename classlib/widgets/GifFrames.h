#pragma once

#include "classlib/widgets/WidgetSet.h"

#include <vector>

// One frame of a GIF, composed alone on a transparent canvas of the picture's size, with the
// delays of the control extensions set before it.
struct TGifFrame {
  TPicture picture;
  std::vector<int> delays;
};

// Raises Exception for a picture too large to hold in memory this many times over.
void CheckPictureSize(int width, int height, std::size_t copies);

// The frames of a decoded GIF. Raises Exception for a picture without frames or one too
// large to hold in memory.
std::vector<TGifFrame> ComposeGifFrames(const TGifImage& image);
