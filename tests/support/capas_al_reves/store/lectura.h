#pragma once

#include "common/base.h"
#include "shell/logic/controlador.h"

#include <QSqlQuery>
