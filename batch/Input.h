#pragma once

#include "engine/mask/Mask.h"

#include <cstdio>
#include <string>

// Where rows to mask come from: a file, or standard input ("-"), read as bytes.
class Input : public ByteSource {
public:
  // Raises EFOpenError where the file cannot be opened.
  explicit Input(const std::string& fileName);
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input() override;

  // Raises EStreamError where the system fails to read.
  std::size_t Read(char* buffer, std::size_t size) override;

private:
  std::FILE* file_;
  std::string name_; // for messages
};

// Makes standard input give its bytes as they are (Windows would turn CR LF into LF).
void ReadStandardInputAsBytes();
