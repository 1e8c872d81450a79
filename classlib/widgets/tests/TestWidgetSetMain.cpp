// GoogleTest's main with the application object on the in-memory test widget set, which
// holds the test forms and two pictures in its own GIF stand-in: LOGO, fifteen frames of
// 150 ms, and SINGLE, one frame of 50 ms.
#include "classlib/widgets/Application.h"
#include "classlib/widgets/tests/TestForms.h"
#include "testsupport/TestWidgetSet.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto widgets = std::make_unique<TestWidgetSet>();
  for (const auto& [name, text] : TestForms()) {
    widgets->resources[name] = text;
  }
  widgets->resources["LOGO"] = "TESTGIF 101 91 15 15 15 15 15 15 15 15 15 15 15 15 15 15 15";
  widgets->resources["SINGLE"] = "TESTGIF 20 20 5";
  int result = 0;
  {
    TApplication application(std::move(widgets));
    Application = &application;
    result = RUN_ALL_TESTS();
  }
  Application = nullptr;
  return result;
}
