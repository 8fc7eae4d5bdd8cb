#pragma once

// Kept under this path for the code written against it; the texts live in
// the lowest layer, so that every layer can show them.
#include "common/textosprograma.h"
