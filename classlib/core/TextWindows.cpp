/*
 * UTF-8 only when the Windows ANSI code page is CP_UTF8.
 */
#include "classlib/core/Text.h"

#include <windows.h>

bool SystemCodePageIsUtf8() { return GetACP() == CP_UTF8; }
