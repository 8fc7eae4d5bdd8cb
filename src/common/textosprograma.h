#pragma once

#include <QString>

namespace quelt {

// The program's own texts: those shown by windows and start-up steps that do
// not reach the definitions database, or that must show when it cannot be
// read. The build puts the sources of definitions/TEXTOS_PROGRAMA into the
// program itself (resource ":/textos"). The text of group and number in a
// language ("CAS", "EUS"; empty: the current one); "" when it does not exist.
QString strTextoPrograma(const QString& grupo, int numero, const QString& idioma = {});

}  // namespace quelt
