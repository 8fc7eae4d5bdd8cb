/*
 * Reads and writes the header's fields by name through one table that pairs each name with a
 * pointer to its member, so the list of names and both accessors follow the same rows. The file
 * length is a number and stays outside the table: the accessors test for its name first, and
 * campos puts it in its column.
 */
#include "store/cabeceradeclaracion.h"

#include <array>

namespace quelt {
namespace {

using Miembro = QString CabeceraDeclaracion::*;

struct CampoTexto {
  const char16_t* nombre;
  Miembro miembro;
};

// TAMAÑO is the one field that is not a text; it is handled apart.
const QString kTamano = QStringLiteral("TAMAÑO");

// The order of the rows is the column order that campos gives.
const std::array<CampoTexto, 15> kCamposTexto = {{
    {u"FICHERO", &CabeceraDeclaracion::strFichero},
    {u"TIPO_FICHERO", &CabeceraDeclaracion::strTipoFichero},
    {u"FECHA", &CabeceraDeclaracion::strFecha},
    {u"HORA", &CabeceraDeclaracion::strHora},
    {u"NIF", &CabeceraDeclaracion::strNif},
    {u"NOMBRE", &CabeceraDeclaracion::strNombre},
    {u"MODELO", &CabeceraDeclaracion::strModelo},
    {u"TIPO_MODELO", &CabeceraDeclaracion::strTipoModelo},
    {u"PERIODO_INICIO", &CabeceraDeclaracion::strPeriodoInicio},
    {u"PERIODO_FIN", &CabeceraDeclaracion::strPeriodoFin},
    {u"EJERCICIO", &CabeceraDeclaracion::strEjercicio},
    {u"PRINT_FECHA", &CabeceraDeclaracion::strPrintFecha},
    {u"PRINT_HORA", &CabeceraDeclaracion::strPrintHora},
    {u"PRINT_TIPO", &CabeceraDeclaracion::strPrintTipo},
    {u"FICHERO_ANTERIOR", &CabeceraDeclaracion::strFicheroAnterior},
}};

// Gives a null member pointer for an unknown name; the callers test for it before using it.
Miembro buscar(const QString& campo) {
  const QString nombre = campo.trimmed();
  for (const CampoTexto& c : kCamposTexto) {
    if (nombre.compare(QString::fromUtf16(c.nombre), Qt::CaseInsensitive) == 0) return c.miembro;
  }
  return nullptr;
}

}  // namespace

const QStringList& CabeceraDeclaracion::campos() {
  static const QStringList nombres = [] {
    QStringList r;
    for (const CampoTexto& c : kCamposTexto) {
      r << QString::fromUtf16(c.nombre);
      // True once, after FICHERO and TIPO_FICHERO, which makes the length the third name; the next
      // pass already finds four.
      if (r.size() == 2) r << kTamano;
    }
    return r;
  }();
  return nombres;
}

QString CabeceraDeclaracion::strValor(const QString& campo) const {
  if (campo.trimmed().compare(kTamano, Qt::CaseInsensitive) == 0) return QString::number(lngTamano);
  const Miembro m = buscar(campo);
  return m ? this->*m : QString();
}

bool CabeceraDeclaracion::establecerValor(const QString& campo, const QString& valor) {
  if (campo.trimmed().compare(kTamano, Qt::CaseInsensitive) == 0) {
    bool ok = false;
    const qint64 n = valor.trimmed().toLongLong(&ok);
    // The result tells whether the field exists, not whether the text was a number: " 120 " stores
    // 120, "12a" stores 0, and both give true.
    lngTamano = ok ? n : 0;
    return true;
  }
  const Miembro m = buscar(campo);
  if (!m) return false;
  this->*m = valor;
  return true;
}

}  // namespace quelt
