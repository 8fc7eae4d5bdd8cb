#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quelt {

// A column of a definitions table as the schema declares it.
struct ColumnaEsquema {
  QString nombre;
  QString tipo = QStringLiteral("TEXTO");  // TEXTO, ENTERO, REAL or TIPODATO
  bool obligatorio = false;
  bool clave = false;   // part of the table's unique key (a unique index)
  bool indice = false;  // looked up often (a plain index)
};

// One table of the generated databases (or of the text sources) held in
// memory: its columns, its rows as texts and, for each row, where it came
// from ("definitions/Mensajes/general.tsv:12"), so that every complaint can
// point at the line to fix.
class TablaDefiniciones {
 public:
  QString strNombre;
  QString strBase;  // QUELTR03, QUELTW03, NEW, or FUENTE for text-only sources
  QList<ColumnaEsquema> colColumnas;
  QList<QStringList> colFilas;
  QStringList colOrigenes;

  int intColumna(const QString& columna) const;  // -1 when absent
  QString strValor(int fila, const QString& columna) const;
  void AgregarFila(const QStringList& valores, const QString& origen);
  // Adds a row given by column name; columns not named stay empty.
  void AgregarFila(const QList<QPair<QString, QString>>& valores, const QString& origen);
};

}  // namespace quelt
