#pragma once

#include <map>
#include <string>

// The test forms of tests/forms, by name, built into the test program.
const std::map<std::string, std::string>& TestForms();
