/*
 * Builds the filing file in memory, from the boxes outwards. Each box becomes a "PAR" line, the
 * totals gathered on the way make the "TOT" line, and the header is composed last because it
 * carries the check sum of what follows it. The first line that refuses a value ends the work, and
 * bytes is assigned only on success.
 */
#include "ficherointernet.h"

#include "lineaformato.h"

using namespace Qt::StringLiterals;

namespace quelt {

bool FicheroInternet::booComponer(GestorFicheros& formato, const IdentificacionImpresa& identificacion,
                                  const QList<CasillaImpresa>& casillas, QByteArray& bytes, QString& error) {
  QByteArray cuerpo;
  qint64 positivos = 0, negativos = 0;
  for (const CasillaImpresa& c : casillas) {
    LineaFormato par(formato, u"PAR"_s);
    par.campo(u"PARTIDA"_s, QString::number(c.lngPartida)).campo(u"TIPO"_s, c.strTipo);
    if (c.booNumerica()) {
      // The number goes without its sign, which has a field of its own: -25,00 is "-" and 2500.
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
    // Only amounts are summed, each side as a positive total: +100,50 and -25,00 give 10050 and
    // 2500.
    if (c.strTipo == u"IM") (c.booNegativa ? negativos : positivos) += c.lngNumero;
  }
  LineaFormato tot(formato, u"TOT"_s);
  tot.campo(u"NUM_PARTIDAS"_s, QString::number(casillas.size()))
      .campo(u"SUMA_POSITIVOS"_s, QString::number(positivos))
      .campo(u"SUMA_NEGATIVOS"_s, QString::number(negativos));
  if (!tot.booBien()) {
    error = tot.strFallo();
    return false;
  }
  cuerpo += tot.bytes();
  // The record count includes the totals line: three boxes give 4.
  LineaFormato cab(formato, u"CAB"_s);
  cab.campo(u"MODELO"_s, identificacion.strModelo)
      .campo(u"EJERCICIO"_s, identificacion.strEjercicio)
      .campo(u"NIF"_s, identificacion.strNif)
      .campo(u"RAZON_SOCIAL"_s, identificacion.strRazonSocial)
      .campo(u"NUM_REGISTROS"_s, QString::number(casillas.size() + 1))
      .campo(u"SUMA_CONTROL"_s, QString::number(LineaFormato::lngSumaControl(cuerpo)));
  if (!cab.booBien()) {
    error = cab.strFallo();
    return false;
  }
  bytes = cab.bytes() + cuerpo;
  return true;
}

}  // namespace quelt
