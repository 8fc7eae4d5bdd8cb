#include "common/textoansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace quelt {
namespace {

const char* const kCodigoWindows = "windows-1252";

}  // namespace

QByteArray bytesAnsi(const QString& texto) {
  QStringEncoder codificador(kCodigoWindows);
  return codificador.encode(texto);
}

bool booRepresentableAnsi(const QString& texto) {
  // The encoder puts "?" for what it cannot write: a text is representable
  // when it reads back unchanged.
  QStringDecoder decodificador(kCodigoWindows);
  const QByteArray bytes = bytesAnsi(texto);
  return bytes.size() == texto.size() && QString(decodificador.decode(bytes)) == texto;
}

}  // namespace quelt
