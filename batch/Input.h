#pragma once

#include "engine/mask/Mask.h"

#include <cstdio>
#include <string>

// Where rows to mask or keys come from: a file, a pipe, or standard input ("-"), read as bytes.
class Input : public ByteSource {
public:
  // Raises EFOpenError where the file cannot be opened.
  explicit Input(const std::string& fileName);
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input() override;

  // Raises EStreamError where the system fails to read.
  std::size_t Read(char* buffer, std::size_t size) override;
  // All the bytes up to the end; raises EStreamError as Read does.
  std::string ReadToEnd();
  // "standard input" or the file's name, for messages.
  const std::string& Name() const { return name_; }

private:
  std::FILE* file_;
  std::string name_; // for messages
};

// Makes standard input give its bytes as they are (Windows would turn CR LF into LF).
void ReadStandardInputAsBytes();
