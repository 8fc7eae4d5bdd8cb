/*
 * Turns a report file into lines and lines back into one text block. colLeerFichero reads in
 * blocks and builds the current line character by character, so a line may span several blocks.
 */
#include "declaration_window/logic/lineasinforme.h"

#include "common/rutas.h"

#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace quelt {

QStringList LineasInforme::colLeerFichero(const QString& ruta) {
  if (ruta.trimmed().isEmpty()) return {};
  QFile fichero(rutaNativa(ruta));
  if (!fichero.open(QIODevice::ReadOnly)) return {};
  QStringDecoder decodificador("windows-1252");
  QStringList lineas;
  QString actual;
  // Lives outside the read loop because a pair can be split: the carriage return may be the last
  // byte of one block and the line feed the first of the next.
  bool retornoPendiente = false;  // a carriage return that a line feed may complete
  char bloque[8192];
  for (;;) {
    const qint64 leidos = fichero.read(bloque, sizeof bloque);
    if (leidos <= 0) break;  // the end, or a failure: the lines read so far stay
    const QString texto = decodificador.decode(QByteArrayView(bloque, leidos));
    for (const QChar c : texto) {
      if (c == u'\n' && retornoPendiente) {
        retornoPendiente = false;
        continue;
      }
      retornoPendiente = false;
      if (c == u'\r' || c == u'\n') {
        lineas.append(actual);
        actual.clear();
        retornoPendiente = c == u'\r';
        continue;
      }
      actual.append(c);
    }
  }
  // Only a last line without a break is still pending here.
  if (!actual.isEmpty()) lineas.append(actual);
  return lineas;
}

QString LineasInforme::strBloque(const QStringList& lineas) {
  QString texto;
  for (const QString& l : lineas) texto += l + u"\r\n"_s;
  return texto;
}

}  // namespace quelt
