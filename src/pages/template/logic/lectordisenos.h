#pragma once

#include "pages/template/logic/disenopagina.h"

#include <QHash>
#include <QString>

namespace quelt {

class ConexionBD;

// Reads page layouts from table DisenoPaginas of the definitions database
// and keeps each one read (the definitions never change while the program
// runs). A layout with faults is refused with a message listing them, so
// that no page is built from a half layout.
class LectorDisenos {
 public:
  static const QString kTabla;

  explicit LectorDisenos(ConexionBD& definiciones) : bd_(definiciones) {}

  // Whether the definitions hold rows for the window (no message).
  bool booExisteDiseno(const QString& ventana);
  // The layout of the window; an empty layout, after a message titled
  // "Diseño de página", when it has no rows, cannot be read or has faults.
  DisenoPagina objDiseno(const QString& ventana);

  void Olvidar() { disenos_.clear(); }

 private:
  // The rows of the window (empty when none); false when the table cannot
  // be read, with the reason in `error`.
  bool leer(const QString& ventana, QList<ControlDiseno>& filas, QStringList& errores, QString& error);

  ConexionBD& bd_;
  QHash<QString, DisenoPagina> disenos_;  // upper-cased window name -> checked layout
};

}  // namespace quelt
