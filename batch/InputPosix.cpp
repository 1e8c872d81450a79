#include "batch/Input.h"

void ReadStandardInputAsBytes() {} // bytes already
