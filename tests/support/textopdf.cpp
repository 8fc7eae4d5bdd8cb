/*
 * Turns a PDF into one string per page by running pdftotext and splitting its output.
 */
#include "textopdf.h"

#include <QProcess>

namespace quelt::pruebas {

QStringList textoPaginasPdf(const QString& ruta) {
  QProcess proceso;
  proceso.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
  if (!proceso.waitForFinished(30000) || proceso.exitCode() != 0) return {};
  QStringList paginas = QString::fromUtf8(proceso.readAllStandardOutput()).split(u'\f');
  // Each page ends in a form feed, so "A\fB\f" splits into "A", "B" and an empty piece, dropped
  // here.
  if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
  return paginas;
}

}  // namespace quelt::pruebas
