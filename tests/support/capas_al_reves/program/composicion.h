#pragma once

#include "shell/marco.h"
#include "store/lectura.h"
