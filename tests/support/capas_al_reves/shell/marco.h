#pragma once

#include "shell/logic/controlador.h"
#include "program/composicion.h"
