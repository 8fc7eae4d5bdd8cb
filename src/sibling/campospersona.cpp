/*
 * Loads from the definitions which fields of a record hold a person's data, grouped by record and
 * then by person number. Agregar and colPersonas build the record key with claveTexto, so both
 * find the same group.
 */
#include "sibling/campospersona.h"

#include "common/clavetexto.h"
#include "sibling/conexionbd.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString CamposPersona::kTabla = u"DefPersonas"_s;
const QString CamposPersona::kNumero = u"NIF"_s;

bool CamposPersona::booCargar(ConexionBD& definiciones, QString& error) {
  // Emptied first, so loading again replaces the mapping. Without the table it stays empty, and
  // that counts as success.
  porRegistro_.clear();
  if (!definiciones.booAbierta() || !definiciones.booExisteTabla(kTabla)) return true;
  FilasBD filas;
  if (!definiciones.booLeerTabla({.tabla = kTabla}, filas)) {
    error = definiciones.strUltimoError();
    return false;
  }
  for (qsizetype i = 0; i < filas.filas.size(); ++i) {
    const auto f = filas.porNombre(i);
    // A person number that is blank, not numeric or below 1 becomes 1, so such rows all describe
    // the record's first person.
    const int persona = f.value(u"PERSONA"_s).toString().trimmed().toInt();
    Agregar({f.value(u"REGISTRO"_s).toString().trimmed(), persona > 0 ? persona : 1,
             f.value(u"DATO"_s).toString().trimmed(), f.value(u"CAMPO"_s).toString().trimmed(),
             f.value(u"VALOR_SI"_s).toString().trimmed(), f.value(u"VALOR_NO"_s).toString().trimmed()});
  }
  return true;
}

void CamposPersona::Agregar(const Campo& campo) { porRegistro_[claveTexto(campo.registro)][campo.persona].append(campo); }

QList<QList<CamposPersona::Campo>> CamposPersona::colPersonas(const QString& registro) const {
  return porRegistro_.value(claveTexto(registro)).values();
}

}  // namespace quelt
