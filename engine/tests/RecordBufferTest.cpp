// The buffers that carry stretches of records from the threads to the output.
#include "engine/common/RecordBuffer.h"

#include <gtest/gtest.h>

#include <utility>

TEST(RecordBuffer, ABufferMovedFromIsEmptyAndUsable) {
  RecordBuffer first;
  first.Reserve(64);
  first += "Smith,John";
  RecordBuffer second(std::move(first));
  EXPECT_EQ(second.View(), "Smith,John");
  EXPECT_EQ(first.Size(), 0u); // NOLINT(bugprone-use-after-move): it is reused as a spare
  first.Reserve(8);
  first += 'x';
  EXPECT_EQ(first.View(), "x");

  RecordBuffer third;
  third = std::move(second);
  EXPECT_EQ(third.View(), "Smith,John");
  EXPECT_EQ(second.Size(), 0u); // NOLINT(bugprone-use-after-move)
  second.Reserve(4);
  second += "ab";
  EXPECT_EQ(second.View(), "ab");
}
