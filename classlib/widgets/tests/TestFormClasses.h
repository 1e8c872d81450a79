#pragma once

#include "classlib/core/Exception.h"
#include "classlib/widgets/Application.h"
#include "classlib/widgets/Form.h"
#include "classlib/widgets/GifAnimator.h"

#include <string>

// The forms of tests/forms as classes, for the tests on every widget set.

// TSCALED and the forms with faults in their data; "Clicked" notes its sender.
class TestForm : public TForm {
public:
  explicit TestForm(const std::string& resource) {
    LoadForm(resource, {{"Clicked", [this](TObject* sender) { clickedBy = sender; }}});
  }
  template <class T> T* Get(const std::string& name) {
    T* component = nullptr;
    Bind(component, name);
    return component;
  }
  TObject* clickedBy = nullptr;
};

// TANIMATED: the logo, and a picture of one frame.
class AnimatedForm : public TForm {
public:
  AnimatedForm() {
    LoadForm("TANIMATED", {});
    Bind(logo, "RxGIFAnimator1");
    Bind(single, "RxGIFAnimator2");
  }
  TRxGIFAnimator* logo = nullptr;
  TRxGIFAnimator* single = nullptr;
};

// A main window that fails to build, as a missing form resource makes one fail.
class FailingForm : public TForm {
public:
  FailingForm() { throw EFOpenError("TFORM9"); }
};

// Start-up as the program's own, with a failing main window; loopRan tells whether it got as
// far as the message loop.
inline void StartWithAFailingMainWindow(bool& loopRan) {
  static FailingForm* failing = nullptr;
  Application->SetTitle("Varnex");
  Application->CreateForm(failing);
  loopRan = true;
  Application->Run();
}
