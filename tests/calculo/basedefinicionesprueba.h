#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace quelt::pruebas {

// A definitions database written for a test: record definitions, messages,
// value lists, screens and the rule tables, in the tables and columns the
// application server reads.
class BaseDefinicionesPrueba {
 public:
  explicit BaseDefinicionesPrueba(const QString& ruta);
  ~BaseDefinicionesPrueba();

  // A table with text columns and its rows.
  void tabla(const QString& nombre, const QStringList& columnas, const QList<QStringList>& filas);
  // DefRegistros and DefRegistros_Campos from records as registrosDeclaracion gives them.
  void registros(const QList<QPair<QString, QStringList>>& registros);
  // Messages of a table: group, number, Spanish text, Basque text.
  void mensajes(const QString& tabla, const QList<QStringList>& filas);
  // The rule files of a folder, through the rule writer.
  void reglas(const QString& carpeta);

 private:
  QString conexion_;
};

}  // namespace quelt::pruebas
