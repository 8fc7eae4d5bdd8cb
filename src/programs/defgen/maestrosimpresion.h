#pragma once

#include "modelodefiniciones.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace quelt {

// What the print masters take from the page definitions, and the masters
// that follow from LST_MAESTRO once it is written:
// - a printed box (one whose MODELOS names a model) that the box dictionary
//   leaves without a section, a printed number or a declaration type gets
//   them here: its section is the page that holds its record (the first
//   screen whose REGISTROS names it), else the first page that shows the
//   box; its number is its counter; its declaration type that of its first
//   model (200A "A", 200B "B", else "N");
// - APARTADOS_PDF: one row per form, declaration type and section of the
//   boxes of LST_MAESTRO, titled and ordered like its page;
// - TRADUCCION_REGISTROS: the name under which the print data asks for a
//   deduction kind's rows (DED_CONFIGURACION.LISTA_IMPRESION) and the list
//   of the declaration that holds them (OBJ_LISTA).
class MaestrosImpresion {
 public:
  explicit MaestrosImpresion(const ModeloDefiniciones& modelo);

  // The declaration type of a box printed for the models of `modelos`
  // (comma-separated master keys).
  static QString strTipoDeclaracion(const QString& modelos);
  // The page that a box is printed in; "" when no page shows it.
  QString strApartado(const QString& registro, const QString& campo) const;

  // Writes APARTADOS_PDF and TRADUCCION_REGISTROS from the model's
  // LST_MAESTRO and DED_CONFIGURACION.
  void EscribirMaestros(ModeloDefiniciones& modelo, QStringList& errores) const;

 private:
  struct Pantalla {
    int orden = 0;
    QString desCas, desEus;
  };
  QHash<QString, QString> apartadoRegistro_;  // upper-cased record -> its page
  QHash<QString, QString> apartadoCampo_;     // upper-cased record + field -> first page showing it
  QHash<QString, Pantalla> pantallas_;        // upper-cased screen key -> order and title
};

}  // namespace quelt
