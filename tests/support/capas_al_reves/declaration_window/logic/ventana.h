#pragma once

#include "shell/logic/controlador.h"
