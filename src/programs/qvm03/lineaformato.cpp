/*
 * Makes one record as text, field by field through its layout, and gives its bytes and a bitwise
 * CRC-32.
 */
#include "lineaformato.h"

#include "common/textoansi.h"
#include "sibling/gestorficheros.h"

using namespace Qt::StringLiterals;

namespace quelt {

LineaFormato::LineaFormato(GestorFicheros& formato, const QString& tipo)
    : formato_(formato), tipo_(tipo), texto_(formato.strNuevaLinea(tipo)) {}

LineaFormato& LineaFormato::campo(const QString& nombre, const QString& valor) {
  // Once a field is refused the rest of the chain is skipped, so fallo_ names the first failure,
  // as type, field and quoted value.
  if (bien_ && !formato_.booEscribirCampo(texto_, valor, nombre, tipo_)) {
    bien_ = false;
    fallo_ = tipo_ + u'.' + nombre + u": '"_s + valor + u'\'';
  }
  return *this;
}

QByteArray LineaFormato::bytes() const { return bytesAnsi(texto_) + "\r\n"; }

quint32 LineaFormato::lngSumaControl(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char b : bytes) {
    crc ^= static_cast<quint8>(b);
    for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace quelt
