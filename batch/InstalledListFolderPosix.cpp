#include "batch/ListFolder.h"

std::string InstalledListFolder() { return VARNEX_INSTALLED_WORDLISTS; }
