#pragma once

#include <QString>
#include <QStringList>

namespace quelt::pruebas {

// The text of a PDF file page by page, as pdftotext lays it out; empty when
// the file cannot be read.
QStringList textoPaginasPdf(const QString& ruta);

}  // namespace quelt::pruebas
