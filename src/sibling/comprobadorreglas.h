#pragma once

#include "sibling/tablareglas.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quelt {

// Checks rule tables against the record definitions they name, as the
// definitions generator does before it writes the definitions database:
// every field a rule reads or computes exists, computed and summed fields
// are numbers, list totals name a list, checks name a record, the
// messages of the checks exist; besides the faults the rule engine finds
// itself (unknown parameters, circular formulas).
class ComprobadorReglas {
 public:
  struct Campo {
    QString tipo;        // type code (TX, IM, ..., RG, LS)
    QString definicion;  // RG and LS: the child record's or the rows' definition
    QString filtro;      // LS in a shared table: "FIELD=VALUE" (see DefinicionCampo)
  };
  // "RECORD.FIELD" (upper case) -> the field.
  using Campos = QHash<QString, Campo>;
  // "GROUP|NUMBER" (group upper case, number without leading zeros) of the
  // messages of MENSAJES_VALIDACION.
  using Mensajes = QSet<QString>;
  static QString strClaveMensaje(const QString& grupo, const QString& numero);

  // Without `mensajes`, the messages are not looked for; without `avisos`
  // (the same keys, of table Mensajes), neither are the notices' messages.
  // The deduction configuration's master records must hold its list and its
  // totals record; with `filtros`, each list must be filtered by CLAVE.
  static QStringList Comprobar(const TablaReglas& tabla, const Campos& campos, const Mensajes* mensajes = nullptr,
                               const Mensajes* avisos = nullptr, bool filtros = false);
};

}  // namespace quelt
