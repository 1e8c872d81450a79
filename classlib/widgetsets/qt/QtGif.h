#pragma once

#include "classlib/widgets/WidgetSet.h"

#include <string_view>

// Decodes with giflib; raises Exception for data that is not a readable GIF.
TGifImage DecodeGifImage(std::string_view data);
