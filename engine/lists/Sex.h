/*
 * Names a run's sex: male, female or both mixed.
 */
#pragma once

enum class Sex { Male, Female, Mixed };
