/*
 * TRxGIFAnimator keeps its GIF bytes until first use, then decodes them once, keeping frames or
 * failure. A native timer posts each Tick through Application's dispatcher; Tick advances
 * frameIndex_, redraws and restarts the timer with the next frame's display time.
 */
#include "classlib/widgets/GifAnimator.h"

#include "classlib/widgets/Application.h"
#include "classlib/widgets/ResourceBytes.h"

#include <algorithm>

// Delays {3, 7} give 70 ms; no delays or only zeros give 1.
int DisplayTime(const std::vector<int>& delays) {
  const int largest = delays.empty() ? 0 : *std::max_element(delays.begin(), delays.end());
  return std::max(1, 10 * largest);
}

TRxGIFAnimator::TRxGIFAnimator(TControl& parent) : TControl(&parent) {
  WidgetSet& widgets = Application->Widgets();
  SetHandle(widgets.CreatePaintBox(*this, parent.Handle()));
  // A tick is an event like any other: a failure in it reaches the failure dialog, and the
  // animation stops rather than fail again at every tick.
  timer_ = widgets.CreateTimer([this] {
    // On failure the timer stops and animate_ clears before the exception goes on to the
    // dispatcher.
    Application->Dispatch([this] {
      try {
        Tick();
      } catch (...) {
        timer_->Stop();
        animate_ = false;
        throw;
      }
    });
  });
}

const std::vector<TGifFrame>& TRxGIFAnimator::Frames() {
  if (undecoded_) {
    // Moving the bytes out first means a failed decode is never retried; its exception is kept and
    // rethrown on every later call.
    const std::string gif = std::move(*undecoded_);
    undecoded_.reset();
    try {
      frames_ = ComposeGifFrames(Application->Widgets().DecodeGif(gif));
    } catch (...) {
      failure_ = std::current_exception();
    }
  }
  if (failure_) {
    std::rethrow_exception(failure_);
  }
  return frames_;
}

int TRxGIFAnimator::FrameDisplayTime(int index) {
  const std::vector<TGifFrame>& frames = Frames();
  // With no frames the wait is 1 ms; otherwise index must lie within the frames.
  return frames.empty() ? 1 : DisplayTime(frames[static_cast<std::size_t>(index)].delays);
}

void TRxGIFAnimator::StartTimer(int interval) {
  interval_ = interval;
  timer_->Start(interval);
}

void TRxGIFAnimator::SetAnimate(bool animate) {
  if (animate == animate_) {
    return;
  }
  // Starting decodes the picture; a decode failure throws here, leaving animate_ false.
  if (animate) {
    StartTimer(FrameDisplayTime(frameIndex_));
  } else {
    timer_->Stop();
  }
  animate_ = animate;
  Handle().Invalidate();
}

void TRxGIFAnimator::SetFrameIndex(int index) {
  if (index == frameIndex_ || index < 0 || index >= FrameCount()) {
    return;
  }
  frameIndex_ = index;
  // The interval follows the new frame even while stopped; the timer restarts only while
  // animating.
  interval_ = FrameDisplayTime(frameIndex_);
  if (animate_) {
    timer_->Start(interval_);
  }
  Handle().Invalidate();
}

void TRxGIFAnimator::Tick() {
  if (!Visible() || FrameCount() < 2) {
    return;
  }
  // With three frames, index 2 moves to 0; with Loop off animation then stops showing frame 0.
  frameIndex_ = (frameIndex_ + 1) % FrameCount();
  Handle().Invalidate();
  if (frameIndex_ == 0 && !loop_) {
    SetAnimate(false);
    return;
  }
  StartTimer(FrameDisplayTime(frameIndex_));
}

bool TRxGIFAnimator::SetProperty(const FormProperty& property, const FormReading&) {
  const std::string& name = property.name;
  if (name == "Image") {
    undecoded_ = ReadResource(StringValue(property), "Picture");
  } else if (name == "Center") {
    center_ = BooleanValue(property);
  } else if (name == "Transparent") {
    transparent_ = BooleanValue(property);
  } else if (name == "Loop") {
    loop_ = BooleanValue(property);
  } else if (name == "Color") {
    colour_ = ColourValue(property);
  } else {
    return false;
  }
  return true;
}

void TRxGIFAnimator::Paint(TCanvas& canvas) {
  const TRect box{0, 0, BoundsRect().width, BoundsRect().height};
  if (!transparent_) {
    canvas.FillRect(box, colour_);
  }
  const std::vector<TGifFrame>* frames = nullptr;
  try {
    frames = &Frames();
  } catch (...) {
    return; // a picture that cannot be decoded shows nothing; starting it reports why
  }
  if (frames->empty()) {
    return;
  }
  const TPicture& frame = (*frames)[static_cast<std::size_t>(frameIndex_)].picture;
  // A 100 x 50 box and a 40 x 20 frame give (30, 15); a frame larger than the box gets negative
  // offsets.
  const TPoint offset = center_
                            ? TPoint{(box.width - frame.width) / 2, (box.height - frame.height) / 2}
                            : TPoint{0, 0};
  canvas.Draw(offset, frame);
}
