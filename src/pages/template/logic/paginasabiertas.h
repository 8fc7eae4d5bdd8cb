#pragma once

#include "sibling/punterosdatos.h"

#include <functional>

namespace quelt {

class PaginaSeccion;

// The section pages open now, each from the moment its opener shows it until
// the opener has taken its records back, in opening order (a page opened
// from another one comes after it), each with the declaration it was opened
// for. Whatever would pull a page or its declaration from under its opener
// (closing the declaration, opening another one, restoring a backup,
// changing the language, quitting) asks them to end first and goes on only
// once they have ended and every wait has returned.
class PaginasAbiertas {
 public:
  // Counts a page as open for as long as it lives. `cambios` tells whether
  // the page's records hold what its declaration has not taken yet; it is
  // asked once the page has read its screen.
  class Abierta {
   public:
    Abierta(PaginaSeccion& pagina, RegistroPtr raiz, std::function<bool()> cambios);
    ~Abierta();
    Abierta(const Abierta&) = delete;
    Abierta& operator=(const Abierta&) = delete;
  };

  static int intNumero();
  // Whether a page is open for the declaration of that root record.
  static bool booAbiertaPara(const RegistroPtr& raiz);

  // True when no page is open and no wait is running: the caller goes on at
  // once. Otherwise false, and the open pages are asked to end, the innermost
  // first: a page with changes asks the user whether to accept them (Yes
  // accepts it, which validates first; No cancels it; Cancel keeps it), a
  // page without changes is cancelled, and a page that ends in a way of its
  // own (a list page accepts) ends so without a question. Once every page has ended and every
  // wait has returned, `seguir` runs; it never runs when a page stays open
  // (the user kept it, or it did not validate). A later request replaces one
  // still pending.
  static bool booTerminarAntes(std::function<void()> seguir);
};

}  // namespace quelt
