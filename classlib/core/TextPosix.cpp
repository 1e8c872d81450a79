/*
 * Treats 8-bit text as UTF-8 on every POSIX build.
 */
#include "classlib/core/Text.h"

bool SystemCodePageIsUtf8() { return true; }
