/*
 * Turns the print-data file back into an identification and a list of typed boxes. booLeer splits
 * the text into lines, lets the layout name each line's record type, and hands the "A03" lines to
 * booLeerCasilla, which checks and converts them by kind. A line that fails does not stop the
 * reading: it goes into erroneas_, and the caller has to look there, since booLeer returns false
 * only when the file itself cannot be read.
 */
#include "datosimpresion.h"

#include "common/ficherotexto.h"
#include "common/importes.h"
#include "common/rutas.h"
#include "sibling/gestorficheros.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

bool booDigitos(const QString& texto) {
  if (texto.isEmpty()) return false;
  for (const QChar c : texto)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// A whole number of digits only; false for anything else (or too long).
bool booNumero(const QString& texto, qint64& numero) {
  // The limit of 18 digits keeps toLongLong from overflowing, as a qint64 reaches about 9.2e18.
  if (!booDigitos(texto) || texto.size() > 18) return false;
  numero = texto.toLongLong();
  return true;
}

// Writes negativo only when the text is a sign, so a refused text leaves it unchanged.
bool booSigno(const QString& texto, bool& negativo) {
  if (texto != u"+" && texto != u"-") return false;
  negativo = texto == u"-";
  return true;
}

}  // namespace

bool CasillaImpresa::booNumerica() const {
  return strTipo == u"IM" || strTipo == u"N0" || strTipo == u"N3" || strTipo == u"PR";
}

QString CasillaImpresa::strValorPantalla() const {
  const QString signo = booNegativa ? u"-"_s : QString();
  if (strTipo == u"IM") {
    // A zero never shows a minus, even when the line carried one; the other numeric kinds below
    // keep the same rule.
    if (lngNumero == 0) return u"0,00"_s;
    return strCurrencyVAL_PAN(Moneda::desdeCentimos(booNegativa ? -lngNumero : lngNumero));
  }
  if (strTipo == u"N0") return (lngNumero == 0 ? QString() : signo) + QString::number(lngNumero);
  if (strTipo == u"N3" || strTipo == u"PR") {
    // Thousandths are padded to three places: 12345 shows as "12,345" and 5 as "0,005".
    const QString decimales = QString::number(lngNumero % 1000).rightJustified(3, u'0');
    return (lngNumero == 0 ? QString() : signo) + QString::number(lngNumero / 1000) + u',' + decimales;
  }
  return strTexto;
}

bool DatosImpresion::booLeer(const QString& ruta, const GestorFicheros& formato, QString& error) {
  *this = DatosImpresion();
  QString texto;
  if (!booLeerTextoAnsi(ruta, texto, error)) return false;
  QStringList lineas = texto.split(u"\r\n"_s);
  // The last line ends like the others.
  if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
  for (int n = 0; n < lineas.size(); ++n) {
    const QString& linea = lineas.at(n);
    const QString tipo = formato.strTipoLinea(linea);
    const RegistroFormato* registro = tipo.isEmpty() ? nullptr : formato.objRegistro(tipo);
    // The length must be exactly that of the record; a known type of another length is filed with
    // booDesconocida true as well.
    if (!registro || linea.size() != registro->intLongitud) {
      erroneas_.append({n + 1, tipo, true});
      continue;
    }
    if (tipo == u"A01") {
      auto campo = [&](const char* nombre) {
        return formato.strLeerCampo(linea, QString::fromLatin1(nombre), tipo).trimmed();
      };
      // A later "A01" line replaces the identification of an earlier one.
      identificada_ = true;
      identificacion_ = {campo("F1E_MODELO"), campo("F1E_EJERCICIO"), campo("F1E_DEC_CIF"), campo("F1E_RAZON_SOCIAL"),
                         campo("F1E_FECHA_FIN")};
    } else if (tipo.startsWith(u"A03"_s) && !booLeerCasilla(formato, linea, tipo)) {
      erroneas_.append({n + 1, tipo, false});
    }
  }
  return true;
}

bool DatosImpresion::booLeerCasilla(const GestorFicheros& formato, const QString& linea, const QString& tipo) {
  auto campo = [&](const char* nombre) {
    return formato.strLeerCampo(linea, QString::fromLatin1(nombre), tipo).trimmed();
  };
  CasillaImpresa c;
  // The kind is what follows "A03": "A03IM" gives "IM".
  c.strTipo = tipo.mid(3);
  qint64 partida = 0;
  // The range is checked before the cast, so the box number fits its qint32.
  if (!booNumero(campo("PARTIDA"), partida) || partida < 1 || partida > 32767) return false;
  c.lngPartida = static_cast<qint32>(partida);
  bool bien = true;
  if (c.strTipo == u"IM" || c.strTipo == u"N0") {
    bien = booSigno(campo("SIGNO"), c.booNegativa) && booNumero(campo("VALOR"), c.lngNumero);
  } else if (c.strTipo == u"N3" || c.strTipo == u"PR") {
    qint64 entero = 0, decimales = 0;
    const QString pdecimal = campo("PDECIMAL");
    // PR has no sign field and stays positive. PDECIMAL must have exactly three digits because it
    // is added as thousandths: 12 and 345 become 12345, while a lone "5" would be ambiguous and is
    // refused.
    bien = (c.strTipo == u"PR" || booSigno(campo("SIGNO"), c.booNegativa)) && booNumero(campo("PENTERA"), entero) &&
           entero < 1000000000000LL && pdecimal.size() == 3 && booNumero(pdecimal, decimales) &&
           campo("SEPARADOR") == u".";
    c.lngNumero = entero * 1000 + decimales;
  } else if (c.strTipo == u"MR") {
    c.strTexto = campo("MARCA");
    bien = c.strTexto.isEmpty() || c.strTexto == u"X";
  } else if (c.strTipo == u"FE") {
    c.strTexto = campo("FECHA");
    // A date must exist in the calendar: 31/02/2024 fails although its shape is right.
    bien = QDate::fromString(c.strTexto, u"dd/MM/yyyy"_s).isValid();
  } else if (c.strTipo == u"EP") {
    c.strTexto = campo("EPIGRAFE");
  } else if (c.strTipo == u"TX") {
    c.strTexto = campo("DESC_PARTIDA");
  } else {
    return false;
  }
  // The box joins the list only after its checks, so casillas_ holds no half-read values.
  if (!bien) return false;
  casillas_.append(c);
  return true;
}

}  // namespace quelt
