#pragma once

#include "programalistas.h"

#include <QString>

namespace quelt::pruebas {

// The running program with a new model 200 declaration, for the pages of the
// special regimes: the ship list of the maritime transport regime and the
// tax-haven lists.
class ProgramaBuquesParaisos : public ProgramaListas {
 public:
  // The ship list, the operations and the holdings related to tax havens,
  // as a user fills them (the rows: see each page).
  static const PaginaLista& buques();
  static const PaginaLista& operaciones();
  static const PaginaLista& valores();
  // The four lists of other deductions, in the order of the items of the
  // declaration window's popup of "* Otras deducciones" (item 1 first), and
  // how many marks each page has.
  static const QList<PaginaLista>& otrasDeducciones();
  static int intMarcas(const PaginaLista& p);

 protected:
  // The whole declaration calculated, as after a page.
  static void calcular();
  // A field of a record of the open declaration, in database form.
  static QString valor(const QString& registro, const QString& campo);
  // Ticks a mark of the regimes record.
  static void marcar(const QString& marca);

  // The user's road to a list of other deductions: the declaration window's
  // button "* Otras deducciones" and item `item` of its popup, which opens
  // the page once the popup has closed.
  bool abrirOtraDeduccion(int item, const std::function<void(PantallaApartado&)>& accion);

  // The user's road to the ship list: the maritime transport regime ticked,
  // the declaration window's effective-quota button, the button of the
  // regime's base on that page, then its button of the ship list; `accion`
  // runs on the ship list, `enBase` on the base's page once the ship list
  // has closed, before that page is accepted. False when a page never showed.
  bool abrirBuques(const std::function<void(PantallaApartado&)>& accion,
                   const std::function<void(PantallaApartado&)>& enBase = {});
};

}  // namespace quelt::pruebas
