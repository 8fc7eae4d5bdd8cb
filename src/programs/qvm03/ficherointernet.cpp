#include "ficherointernet.h"

#include "common/rutas.h"
#include "common/textoansi.h"
#include "sibling/gestorficheros.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// One line of the layout, field by field; the first refused field is kept
// with its value.
class Linea {
 public:
  Linea(GestorFicheros& formato, const QString& tipo)
      : formato_(formato), tipo_(tipo), texto_(formato.strNuevaLinea(tipo)) {}

  Linea& campo(const QString& nombre, const QString& valor) {
    if (bien_ && !formato_.booEscribirCampo(texto_, valor, nombre, tipo_)) {
      bien_ = false;
      fallo_ = tipo_ + u'.' + nombre + u": '"_s + valor + u'\'';
    }
    return *this;
  }
  bool booBien() const { return bien_ && !texto_.isEmpty(); }
  QString strFallo() const { return texto_.isEmpty() ? tipo_ : fallo_; }
  QByteArray bytes() const { return bytesAnsi(texto_) + "\r\n"; }

 private:
  GestorFicheros& formato_;
  QString tipo_;
  QString texto_;
  bool bien_ = true;
  QString fallo_;
};

}  // namespace

quint32 FicheroInternet::lngSumaControl(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char b : bytes) {
    crc ^= static_cast<quint8>(b);
    for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

bool FicheroInternet::booComponer(GestorFicheros& formato, const IdentificacionImpresa& identificacion,
                                  const QList<CasillaImpresa>& casillas, QByteArray& bytes, QString& error) {
  QByteArray cuerpo;
  qint64 positivos = 0, negativos = 0;
  for (const CasillaImpresa& c : casillas) {
    Linea par(formato, u"PAR"_s);
    par.campo(u"PARTIDA"_s, QString::number(c.lngPartida)).campo(u"TIPO"_s, c.strTipo);
    if (c.booNumerica()) {
      par.campo(u"SIGNO"_s, c.booNegativa ? u"-"_s : u"+"_s).campo(u"NUMERO"_s, QString::number(c.lngNumero));
    } else {
      // A date goes as DDMMAAAA.
      par.campo(u"TEXTO"_s, c.strTipo == u"FE" ? QString(c.strTexto).remove(u'/') : c.strTexto);
    }
    if (!par.booBien()) {
      error = par.strFallo();
      return false;
    }
    cuerpo += par.bytes();
    if (c.strTipo == u"IM") (c.booNegativa ? negativos : positivos) += c.lngNumero;
  }
  Linea tot(formato, u"TOT"_s);
  tot.campo(u"NUM_PARTIDAS"_s, QString::number(casillas.size()))
      .campo(u"SUMA_POSITIVOS"_s, QString::number(positivos))
      .campo(u"SUMA_NEGATIVOS"_s, QString::number(negativos));
  if (!tot.booBien()) {
    error = tot.strFallo();
    return false;
  }
  cuerpo += tot.bytes();
  Linea cab(formato, u"CAB"_s);
  cab.campo(u"MODELO"_s, identificacion.strModelo)
      .campo(u"EJERCICIO"_s, identificacion.strEjercicio)
      .campo(u"NIF"_s, identificacion.strNif)
      .campo(u"RAZON_SOCIAL"_s, identificacion.strRazonSocial)
      .campo(u"NUM_REGISTROS"_s, QString::number(casillas.size() + 1))
      .campo(u"SUMA_CONTROL"_s, QString::number(lngSumaControl(cuerpo)));
  if (!cab.booBien()) {
    error = cab.strFallo();
    return false;
  }
  bytes = cab.bytes() + cuerpo;
  return true;
}

bool FicheroInternet::booEscribir(const QString& ruta, const QByteArray& bytes, QString& error) {
  QSaveFile fichero(rutaNativa(ruta));
  if (!fichero.open(QIODevice::WriteOnly) || fichero.write(bytes) != bytes.size() || !fichero.commit()) {
    error = fichero.errorString();
    return false;
  }
  return true;
}

}  // namespace quelt
