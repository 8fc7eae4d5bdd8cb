#include "store/tablacabeceras.h"

#include <QSqlError>
#include <QSqlRecord>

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
  actualizar_.reset();
  insertar_.reset();
  borrar_.reset();
  if (!conexion_.abrir(rutaNativa, ConexionSqlite::Acceso::Escritura)) return false;
  const QString tabla = strIdentificadorSql(kNombre);
  const QString clave = QStringLiteral(" WHERE \"FICHERO\" = ? AND \"TIPO_FICHERO\" = ?");
  QStringList marcas;
  QStringList asignaciones;
  for (const QString& c : CabeceraDeclaracion::campos()) {
    marcas << QStringLiteral("?");
    asignaciones << strIdentificadorSql(c) + QStringLiteral(" = ?");
  }
  if (!preparar(actualizar_, QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") +
                                 asignaciones.join(QStringLiteral(", ")) + clave) ||
      !preparar(insertar_, QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + listaColumnas() +
                               QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) +
                               QStringLiteral(")")) ||
      !preparar(borrar_, QStringLiteral("DELETE FROM ") + tabla + clave)) {
    actualizar_.reset();
    insertar_.reset();
    borrar_.reset();
    conexion_.cerrar();
    return false;
  }
  return true;
}

bool TablaCabeceras::preparar(std::unique_ptr<QSqlQuery>& consulta, const QString& sql) {
  consulta = std::make_unique<QSqlQuery>(conexion_.bd());
  if (consulta->prepare(sql)) return true;
  error_ = strErrorSql(consulta->lastError());
  return false;
}

bool TablaCabeceras::cargar(const QString& tipoFichero, QList<CabeceraDeclaracion>& filas) {
  error_.clear();
  filas.clear();
  QSqlQuery q;
  if (!conexion_.consultar(q,
                           QStringLiteral("SELECT ") + listaColumnas() + QStringLiteral(" FROM ") +
                               strIdentificadorSql(kNombre) +
                               QStringLiteral(" WHERE \"TIPO_FICHERO\" = ? ORDER BY \"FICHERO\""),
                           {tipoFichero})) {
    return false;
  }
  const QStringList& campos = CabeceraDeclaracion::campos();
  while (q.next()) {
    CabeceraDeclaracion fila;
    for (int i = 0; i < campos.size(); ++i) {
      const QVariant v = q.value(i);
      fila.establecerValor(campos.at(i), v.isNull() ? QString() : v.toString());
    }
    filas.append(fila);
  }
  if (q.lastError().isValid()) {
    error_ = strErrorSql(q.lastError());
    return false;
  }
  return true;
}

bool TablaCabeceras::guardar(const CabeceraDeclaracion& fila) {
  error_.clear();
  if (!actualizar_) {
    error_ = QStringLiteral("La base de datos de trabajo no está abierta.");
    return false;
  }
  // The row of the file is updated, or inserted when there is none.
  const QStringList& campos = CabeceraDeclaracion::campos();
  for (int i = 0; i < campos.size(); ++i) {
    const QVariant valor = campos.at(i) == QStringLiteral("TAMAÑO") ? QVariant(fila.lngTamano)
                                                                    : QVariant(fila.strValor(campos.at(i)));
    actualizar_->bindValue(i, valor);
    insertar_->bindValue(i, valor);
  }
  actualizar_->bindValue(static_cast<int>(campos.size()), fila.strFichero);
  actualizar_->bindValue(static_cast<int>(campos.size()) + 1, fila.strTipoFichero);
  if (!actualizar_->exec()) {
    error_ = strErrorSql(actualizar_->lastError());
    return false;
  }
  if (actualizar_->numRowsAffected() > 0) return true;
  if (insertar_->exec()) return true;
  error_ = strErrorSql(insertar_->lastError());
  return false;
}

bool TablaCabeceras::borrar(const QString& fichero, const QString& tipoFichero) {
  error_.clear();
  if (!borrar_) {
    error_ = QStringLiteral("La base de datos de trabajo no está abierta.");
    return false;
  }
  borrar_->bindValue(0, fichero);
  borrar_->bindValue(1, tipoFichero);
  if (borrar_->exec()) return true;
  error_ = strErrorSql(borrar_->lastError());
  return false;
}

}  // namespace quelt
