/*
 * Decodes GIF bytes into a TGifImage with the Windows Imaging Component. COM is started for the
 * call, and a stream is laid over the caller's memory. The logical screen size is read, then for
 * each frame its delay, transparent index, position, palette and one palette index per pixel. Each
 * failing HRESULT that goes through Check throws, and Com wrappers release their interfaces as the
 * stack unwinds.
 */
#include "classlib/widgetsets/win32/Win32Gif.h"

#include "classlib/core/Exception.h"
#include "classlib/widgets/GifFrames.h"

#include <objbase.h>
#include <wincodec.h>

#include <vector>

namespace {

// Releases a COM interface at the end of its scope.
template <class T> class Com {
public:
  Com() = default;
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  ~Com() {
    if (pointer_ != nullptr) {
      pointer_->Release();
    }
  }
  // Returns the slot itself so IID_PPV_ARGS and out-parameters can fill it. It releases nothing
  // already held, so each Com is filled only once.
  T** operator&() { return &pointer_; }
  T* operator->() const { return pointer_; }
  T* get() const { return pointer_; }

private:
  T* pointer_ = nullptr;
};

// Every failure gets the same message, whichever step failed.
void Check(HRESULT result) {
  if (FAILED(result)) {
    throw Exception("The picture is not a readable GIF");
  }
}

// A number from the frame's metadata, or fallback where it has none.
unsigned Number(IWICMetadataQueryReader* reader, const wchar_t* name, unsigned fallback) {
  PROPVARIANT value;
  PropVariantInit(&value);
  // Types other than VT_UI1, VT_UI2 and VT_BOOL, and names that are not found, leave the fallback.
  unsigned number = fallback;
  if (reader != nullptr && SUCCEEDED(reader->GetMetadataByName(name, &value))) {
    switch (value.vt) {
    case VT_UI1:
      number = value.bVal;
      break;
    case VT_UI2:
      number = value.uiVal;
      break;
    case VT_BOOL:
      number = value.boolVal != 0 ? 1u : 0u;
      break;
    default:
      break;
    }
  }
  // Clears whatever GetMetadataByName allocated; the earlier PropVariantInit keeps this valid when
  // nothing was read.
  PropVariantClear(&value);
  return number;
}

// Lets a caller tell a missing entry from one whose value is zero.
bool Has(IWICMetadataQueryReader* reader, const wchar_t* name) {
  PROPVARIANT value;
  PropVariantInit(&value);
  const bool found = reader != nullptr && SUCCEEDED(reader->GetMetadataByName(name, &value));
  PropVariantClear(&value);
  return found;
}

// COM for this thread, for as long as the decoding takes.
class ComThread {
public:
  // started_ is true only on S_OK or S_FALSE, so CoUninitialize balances only successful calls. A
  // thread already in the other apartment model fails with RPC_E_CHANGED_MODE and keeps its
  // existing COM initialisation.
  ComThread() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
  ComThread(const ComThread&) = delete;
  ComThread& operator=(const ComThread&) = delete;
  ~ComThread() {
    if (started_) {
      CoUninitialize();
    }
  }

private:
  bool started_;
};

} // namespace

TGifImage DecodeGifImage(std::string_view data) {
  // Declared first so it is destroyed last, after every Com below has released its interface.
  const ComThread com;
  Com<IWICImagingFactory> factory;
  Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_PPV_ARGS(&factory)));
  Com<IWICStream> stream;
  Check(factory->CreateStream(&stream));
  // InitializeFromMemory takes a non-const pointer. The stream reads the caller's buffer directly,
  // which stays valid for the whole call.
  Check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(data.data())),
                                     static_cast<DWORD>(data.size())));
  Com<IWICBitmapDecoder> decoder;
  Check(factory->CreateDecoderFromStream(stream.get(), &GUID_ContainerFormatGif,
                                         WICDecodeMetadataCacheOnLoad, &decoder));
  Com<IWICMetadataQueryReader> screen;
  Check(decoder->GetMetadataQueryReader(&screen));
  // A missing logical screen descriptor gives 0 for either dimension.
  const int width = static_cast<int>(Number(screen.get(), L"/logscrdesc/Width", 0));
  const int height = static_cast<int>(Number(screen.get(), L"/logscrdesc/Height", 0));
  UINT count = 0;
  Check(decoder->GetFrameCount(&count));
  TGifImage image{width, height, {}};
  for (UINT i = 0; i < count; ++i) {
    Com<IWICBitmapFrameDecode> source;
    Check(decoder->GetFrame(i, &source));
    Com<IWICMetadataQueryReader> reader;
    // Unchecked: when this fails, reader stays null and Has and Number return their fallbacks.
    source->GetMetadataQueryReader(&reader);
    TGifImage::Frame frame;
    // A frame with no delay entry gets an empty delays list rather than a delay of 0.
    if (Has(reader.get(), L"/grctlext/Delay")) {
      frame.delays.push_back(static_cast<int>(Number(reader.get(), L"/grctlext/Delay", 0)));
    }
    const bool hasTransparent = Number(reader.get(), L"/grctlext/TransparencyFlag", 0) != 0;
    // -1 marks a frame without a transparent colour.
    frame.transparent =
        hasTransparent
            ? static_cast<int>(Number(reader.get(), L"/grctlext/TransparentColorIndex", 0))
            : -1;
    const int left = static_cast<int>(Number(reader.get(), L"/imgdesc/Left", 0));
    const int top = static_cast<int>(Number(reader.get(), L"/imgdesc/Top", 0));

    UINT boxWidth = 0;
    UINT boxHeight = 0;
    Check(source->GetSize(&boxWidth, &boxHeight));
    Com<IWICPalette> palette;
    Check(factory->CreatePalette(&palette));
    Check(source->CopyPalette(palette.get()));
    WICColor colours[256] = {};
    UINT colourCount = 0;
    Check(palette->GetColors(256, colours, &colourCount));
    for (UINT c = 0; c < colourCount; ++c) {
      // Drops the alpha byte of the 0xAARRGGBB colour, so 0xFF123456 becomes 0x123456.
      frame.colours.push_back(colours[c] & 0xFFFFFFu);
    }
    CheckPictureSize(static_cast<int>(boxWidth), static_cast<int>(boxHeight), 1);
    frame.box = {left, top, static_cast<int>(boxWidth), static_cast<int>(boxHeight)};
    // One palette index per pixel, rows boxWidth apart: a 10 x 4 frame needs 40 entries.
    frame.indexes.resize(static_cast<std::size_t>(boxWidth) * boxHeight);
    Check(source->CopyPixels(nullptr, boxWidth, static_cast<UINT>(frame.indexes.size()),
                             frame.indexes.data()));
    image.frames.push_back(std::move(frame));
  }
  return image;
}
