#pragma once

#include <QList>
#include <QString>

namespace quelt {

class ServidorAplicaciones;

// The printable sheets of a declaration model (table HOJAS_IMPRESO), as the
// loose-sheets window lists them and hands the marked ones to the print
// module.
struct HojaImpreso {
  QString strPagina;  // as the print module knows it (OPCIONES)
  QString strDesCas;
  QString strDesEus;
};

// The sheets of a model ("200", "200A", "200B", "201") by their order;
// empty when the model has none or the table cannot be read.
QList<HojaImpreso> colHojasImpreso(ServidorAplicaciones& servidor, const QString& modelo);

// A line of the list: the sheet, " - ", its description in the program's
// language ("EUS" Basque, otherwise Spanish).
QString strLineaHoja(const HojaImpreso& hoja, const QString& idioma);

// The page list of the marked sheets: their PAGINA values in the list's
// order, joined by single commas; "" when none is marked.
QString strPaginas(const QList<HojaImpreso>& hojas, const QList<bool>& marcadas);

}  // namespace quelt
