/*
 * Keeps the catalogue of declaration headers in one table, where FICHERO and TIPO_FICHERO pick a
 * row. abrir checks the table and builds the UPDATE, INSERT and DELETE texts; guardar and borrar
 * refuse to work while their text is empty, so abrir must succeed first. Column lists,
 * placeholders and values all follow the order of CabeceraDeclaracion::campos(), which ties them
 * together by position.
 */
#include "store/tablacabeceras.h"

#include "common/textosprograma.h"
#include "sibling/identificadorsql.h"

namespace quelt {
namespace {

// Columns in record order; every one is text except TAMAÑO.
QString listaColumnas() {
  QStringList r;
  for (const QString& c : CabeceraDeclaracion::campos()) r << strIdentificadorSql(c);
  return r.join(QStringLiteral(", "));
}

}  // namespace

const QString TablaCabeceras::kNombre = QStringLiteral("T_CABECERAS_DECLARACION");

bool TablaCabeceras::abrir(const QString& rutaNativa) {
  error_.clear();
  // Clearing the texts first means that a failed reopening leaves guardar and borrar refusing, not
  // working with statements of an earlier file.
  actualizar_.clear();
  insertar_.clear();
  borrar_.clear();
  if (!conexion_.booConectar(rutaNativa, ConexionBD::Acceso::Escritura)) return false;
  const QString tabla = strIdentificadorSql(kNombre);
  const QString clave = QStringLiteral(" WHERE \"FICHERO\" = ? AND \"TIPO_FICHERO\" = ?");
  QStringList marcas;
  QStringList asignaciones;
  for (const QString& c : CabeceraDeclaracion::campos()) {
    marcas << QStringLiteral("?");
    asignaciones << strIdentificadorSql(c) + QStringLiteral(" = ?");
  }
  // A table without every column of a row is no catalogue.
  if (!conexion_.booEjecutar(QStringLiteral("SELECT ") + listaColumnas() + QStringLiteral(" FROM ") + tabla +
                             QStringLiteral(" LIMIT 0"))) {
    // The query with LIMIT 0 returns no rows but fails when a column is missing.
    conexion_.Cerrar();
    return false;
  }
  actualizar_ = QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + asignaciones.join(QStringLiteral(", ")) + clave;
  insertar_ = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + listaColumnas() +
              QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")");
  borrar_ = QStringLiteral("DELETE FROM ") + tabla + clave;
  return true;
}

bool TablaCabeceras::cargar(const QString& tipoFichero, QList<CabeceraDeclaracion>& filas) {
  error_.clear();
  // The list is emptied before the query, so after an error it holds no old rows.
  filas.clear();
  FilasBD leidas;
  if (!conexion_.booConsultar(QStringLiteral("SELECT ") + listaColumnas() + QStringLiteral(" FROM ") +
                                  strIdentificadorSql(kNombre) +
                                  QStringLiteral(" WHERE \"TIPO_FICHERO\" = ? ORDER BY \"FICHERO\""),
                              {tipoFichero}, leidas)) {
    return false;
  }
  const QStringList& campos = CabeceraDeclaracion::campos();
  for (const QVariantList& valores : std::as_const(leidas.filas)) {
    CabeceraDeclaracion fila;
    for (int i = 0; i < campos.size(); ++i) {
      // Position i fits field i because the SELECT list was built from the same campos().
      const QVariant v = valores.value(i);
      fila.establecerValor(campos.at(i), v.isNull() ? QString() : v.toString());
    }
    filas.append(fila);
  }
  return true;
}

bool TablaCabeceras::guardar(const CabeceraDeclaracion& fila) {
  error_.clear();
  if (actualizar_.isEmpty()) {
    error_ = strTextoPrograma(QStringLiteral("DECLARACIONES"), 31);
    return false;
  }
  // The row of the file is updated, or inserted when there is none.
  QVariantList valores;
  // TAMAÑO is bound as a number from its own member, the other fields as text.
  for (const QString& campo : CabeceraDeclaracion::campos())
    valores.append(campo == QStringLiteral("TAMAÑO") ? QVariant(fila.lngTamano) : QVariant(fila.strValor(campo)));
  // The two key values come last, since the WHERE placeholders follow those of SET.
  if (!conexion_.booEjecutar(actualizar_, valores + QVariantList{fila.strFichero, fila.strTipoFichero})) return false;
  // No row changed means the file has no entry yet, so the same values are inserted.
  if (conexion_.intFilasAfectadas() > 0) return true;
  return conexion_.booEjecutar(insertar_, valores);
}

bool TablaCabeceras::borrar(const QString& fichero, const QString& tipoFichero) {
  error_.clear();
  if (borrar_.isEmpty()) {
    error_ = strTextoPrograma(QStringLiteral("DECLARACIONES"), 31);
    return false;
  }
  // The number of rows removed is not checked.
  return conexion_.booEjecutar(borrar_, {fichero, tipoFichero});
}

}  // namespace quelt
