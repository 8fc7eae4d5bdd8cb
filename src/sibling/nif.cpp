/*
 * Normalises Spanish tax numbers, classifies them and works out their control characters. Both
 * clasificar and caracterControl normalise first and then choose by the leading character: the
 * letter modulo 23 for natural persons, the sum over seven digits for legal entities. The two
 * share the tables and helpers below, so that a number completed by one is accepted by the other.
 * Nothing is kept between calls.
 */
#include "sibling/nif.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt::nif {

namespace {

// The tables of control letters and the foreign prefixes are read by position, so the order of
// their characters is part of the calculation.
constexpr QStringView kLetrasDni = u"TRWAGMYFPDXBNJZSQVHLCKE";
constexpr QStringView kLetrasEntidad = u"JABCDEFGHI";
constexpr QStringView kPrefijosExtranjero = u"XYZ";
constexpr QStringView kPersonasEspeciales = u"KLM";
constexpr QStringView kEntidadesConLetra = u"NPQRSW";
constexpr QStringView kEntidadesConDigito = u"ABEH";
constexpr QStringView kEntidadesConCualquiera = u"CDFGJUV";

// Accepts only 0 to 9, because numeroDe subtracts the code of '0' and digits of other scripts
// would give wrong values. An empty text is not a number.
bool sonDigitos(QStringView texto) {
  if (texto.isEmpty()) return false;
  for (QChar c : texto) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

// The number must not be negative. For 12345678 the remainder is 14, which gives Z.
QChar letraDni(qint64 numero) { return kLetrasDni.at(static_cast<qsizetype>(numero % 23)); }

// The number the digits write (at most eight, checked by the caller): read
// straight, as every tax number of a declaration is read many times.
qint64 numeroDe(QStringView digitos) {
  qint64 n = 0;
  for (QChar c : digitos) n = n * 10 + (c.unicode() - u'0');
  return n;
}

// The control digit of the seven digits of a legal entity.
int digitoEntidad(QStringView siete) {
  int suma = 0;
  for (qsizetype i = 0; i < 7; ++i) {
    const int d = siete.at(i).digitValue();
    // The index counts from 0, so an odd index is an even place.
    if (i % 2 == 1) {
      suma += d;  // places 2, 4, 6
    } else {
      const int doble = 2 * d;  // places 1, 3, 5, 7
      suma += doble / 10 + doble % 10;
    }
  }
  // The outer modulo turns 10 into 0 when the sum ends in 0. For 1234567 the even places add 12
  // and the doubled odd ones 2 + 6 + 1 + 5 = 14; the sum 26 gives 4, or the letter D.
  return (10 - suma % 10) % 10;
}

bool esLetraEntidad(QChar c) {
  return kEntidadesConLetra.contains(c) || kEntidadesConDigito.contains(c) ||
         kEntidadesConCualquiera.contains(c);
}

// Letter and seven digits, as a legal entity, a foreigner or a special
// natural person has them before the control character.
bool esLetraYSiete(QStringView texto) {
  // The size is tested first, so at(0) is never read from an empty text.
  return texto.size() == 8 && texto.at(0).isLetter() && sonDigitos(texto.mid(1));
}

QChar letraExtranjero(QStringView ocho) {
  const qint64 prefijo = kPrefijosExtranjero.indexOf(ocho.at(0));
  // Y1234567 becomes 11234567, whose remainder 10 gives X.
  return letraDni(prefijo * 10000000 + numeroDe(ocho.mid(1)));
}

}  // namespace

QString Clasificacion::strTipo() const {
  switch (clase) {
    case Clase::Ninguna: return {};
    case Clase::Entidad: return u"CIF"_s;
    default: return u"NIF"_s;
  }
}

QString normalizar(const QString& texto) {
  // Numbers are mostly stored as they are written: nothing to take away.
  if (std::all_of(texto.begin(), texto.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'); }))
    return texto;
  QString limpio;
  limpio.reserve(texto.size());
  for (QChar c : texto) {
    if (c.isSpace() || c == u'-' || c == u'.') continue;
    limpio.append(c.toUpper());
  }
  return limpio;
}

std::optional<QString> caracterControl(const QString& numeroSinControl, bool extranjera) {
  const QString n = normalizar(numeroSinControl);
  // A short number needs no padding, since leading zeros do not change the remainder.
  if (sonDigitos(n) && n.size() <= 8) return QString(letraDni(n.toLongLong()));
  if (!esLetraYSiete(n)) return std::nullopt;
  const QChar primera = n.at(0);
  if (kPrefijosExtranjero.contains(primera)) return QString(letraExtranjero(n));
  if (kPersonasEspeciales.contains(primera)) return QString(letraDni(n.mid(1).toLongLong()));
  if (!esLetraEntidad(primera)) return std::nullopt;
  const int digito = digitoEntidad(QStringView(n).mid(1));
  const bool conLetra = kEntidadesConLetra.contains(primera) ||
                        (kEntidadesConCualquiera.contains(primera) && extranjera);
  return conLetra ? QString(kLetrasEntidad.at(digito)) : QString::number(digito);
}

Clasificacion clasificar(const QString& numero) {
  const QString n = normalizar(numero);
  Clasificacion r;
  // Any other length stays Ninguna. Further down, a number of a known form with a wrong control
  // character keeps its class and only valido stays false.
  if (n.size() != 9) return r;
  // A view into n, which has to stay alive and unchanged while cuerpo is used.
  const QStringView cuerpo = QStringView(n).left(8);
  const QChar control = n.at(8);
  if (sonDigitos(cuerpo)) {
    r.clase = Clase::Dni;
    r.valido = control == letraDni(numeroDe(cuerpo));
    return r;
  }
  if (!esLetraYSiete(cuerpo)) return r;
  const QChar primera = cuerpo.at(0);
  if (kPrefijosExtranjero.contains(primera)) {
    r.clase = Clase::Extranjero;
    r.valido = control == letraExtranjero(cuerpo);
  } else if (kPersonasEspeciales.contains(primera)) {
    r.clase = Clase::PersonaEspecial;
    r.valido = control == letraDni(numeroDe(cuerpo.mid(1)));
  } else if (esLetraEntidad(primera)) {
    r.clase = Clase::Entidad;
    const int digito = digitoEntidad(cuerpo.mid(1));
    const bool letraValida = control == kLetrasEntidad.at(digito);
    const bool digitoValido = control == QChar(static_cast<char16_t>(u'0' + digito));
    if (kEntidadesConLetra.contains(primera)) {
      r.valido = letraValida;
    } else if (kEntidadesConDigito.contains(primera)) {
      r.valido = digitoValido;
    } else {
      r.valido = letraValida || digitoValido;
    }
  }
  return r;
}

}  // namespace quelt::nif
