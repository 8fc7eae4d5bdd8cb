#pragma once

#include "sibling/registrodatos.h"

#include <QString>
#include <QStringList>

namespace quelt::pruebas {

// Every value of the record and of the records and rows it holds, one line
// each: its path from the root and its database form.
void escribirValores(const RegistroPtr& registro, const QString& ruta, QStringList& lineas);

}  // namespace quelt::pruebas
