#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace quelt {

// The error log of one run of the print module, in the layout
// MODIMP\_TAB\F_LOG_200.TXT: one line per event with its date and time,
// its kind (TIPO_ERROR), the number of its text and the text. "GRV" marks an
// event that makes the output unusable; the program then presents nothing.
class RegistroModulo {
 public:
  enum class Tipo { Grave, Aviso, Informacion };

  void Agregar(Tipo tipo, int codigo, const QString& texto);
  bool booGrave() const;
  int intLineas() const { return int(lineas_.size()); }

  // TIPO_ERROR of a kind: "GRV", "AVISO", "INFO".
  static QString strTipo(Tipo tipo);

  // Writes the log at `ruta` with the layout at `formato` (program paths),
  // whole or not at all; false, with the reason, when it cannot.
  bool booEscribir(const QString& ruta, const QString& formato, QString& error) const;

 private:
  struct Linea {
    QDateTime momento;
    Tipo tipo;
    int codigo;
    QString texto;
  };
  QList<Linea> lineas_;
};

}  // namespace quelt
