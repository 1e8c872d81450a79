/*
 * Builds the messages of the failure classes and stores, in every Exception, the code address its
 * constructor will return to.
 */
#include "classlib/core/Exception.h"

#include "classlib/core/Text.h"

#include <utility>

// WebAssembly has no return address to take.
#if (defined(__GNUC__) || defined(__clang__)) && !defined(__EMSCRIPTEN__)
#define VARNEX_RETURN_ADDRESS() reinterpret_cast<std::uintptr_t>(__builtin_return_address(0))
#else
// Without the builtin the address is 0, which Address() reports as unknown.
#define VARNEX_RETURN_ADDRESS()                                                                    \
  std::uintptr_t { 0 }
#endif

Exception::Exception(std::string message)
    : message_(std::move(message)), address_(VARNEX_RETURN_ADDRESS()) {}

EFOpenError::EFOpenError(std::string_view fileName)
    : EFOpenError("Cannot open file " + std::string(fileName), fileName) {}

EFOpenError::EFOpenError(std::string message, std::string_view fileName)
    : EStreamError(std::move(message)), fileName_(fileName) {}

// An index of -1 gives "List index out of bounds (-1)".
EStringListError::EStringListError(std::int32_t index)
    : Exception("List index out of bounds (" + IntToStr(index) + ")") {}
