#pragma once

#include "sibling/lectorreglas.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace quelt::pruebas {

// A definitions database written for a test: record definitions, messages,
// value lists, screens and the rule tables, in the tables and columns the
// application server reads.
class BaseDefinicionesPrueba {
 public:
  explicit BaseDefinicionesPrueba(const QString& ruta);
  ~BaseDefinicionesPrueba();

  // Rows of a table, made with text columns when it is not there yet.
  void tabla(const QString& nombre, const QStringList& columnas, const QList<QStringList>& filas);
  // DefRegistros and DefRegistros_Campos from records as registrosDeclaracion gives them.
  void registros(const QList<QPair<QString, QStringList>>& registros);
  // Messages of a table: group, number, Spanish text, Basque text.
  void mensajes(const QString& tabla, const QList<QStringList>& filas);
  // The rule tables, with their rows written compactly (see filasDe).
  void reglas(const std::function<QString(LectorReglas::Clase)>& filas);

 private:
  QString conexion_;
};

}  // namespace quelt::pruebas
