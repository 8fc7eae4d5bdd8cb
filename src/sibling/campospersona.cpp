#include "sibling/campospersona.h"

#include "sibling/conexionbd.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace quelt {

const QString CamposPersona::kTabla = u"DefPersonas"_s;
const QString CamposPersona::kNumero = u"NIF"_s;

bool CamposPersona::booCargar(ConexionBD& definiciones, QString& error) {
  campos_.clear();
  if (!definiciones.booAbierta() || !definiciones.booExisteTabla(kTabla)) return true;
  FilasBD filas;
  if (!definiciones.booLeerTabla({.tabla = kTabla}, filas)) {
    error = definiciones.strUltimoError();
    return false;
  }
  for (qsizetype i = 0; i < filas.filas.size(); ++i) {
    const auto f = filas.porNombre(i);
    const int persona = f.value(u"PERSONA"_s).toString().trimmed().toInt();
    Agregar({f.value(u"REGISTRO"_s).toString().trimmed(), persona > 0 ? persona : 1,
             f.value(u"DATO"_s).toString().trimmed(), f.value(u"CAMPO"_s).toString().trimmed(),
             f.value(u"VALOR_SI"_s).toString().trimmed(), f.value(u"VALOR_NO"_s).toString().trimmed()});
  }
  return true;
}

QList<QList<CamposPersona::Campo>> CamposPersona::colPersonas(const QString& registro) const {
  QMap<int, QList<Campo>> porPersona;
  for (const Campo& c : campos_)
    if (c.registro.compare(registro.trimmed(), Qt::CaseInsensitive) == 0) porPersona[c.persona].append(c);
  return porPersona.values();
}

}  // namespace quelt
