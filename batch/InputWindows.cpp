/*
 * Puts standard input into binary mode, so CR LF arrives unchanged.
 */
#include "batch/Input.h"

#include <fcntl.h>
#include <io.h>

void ReadStandardInputAsBytes() { _setmode(_fileno(stdin), _O_BINARY); }
