#pragma once

#include "sibling/iformesperaactiva.h"
#include "sibling/punterosdatos.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace quelt {

class ColeccionRegistros;

// A section page as its opener handles it, whatever window it is: created
// without being loaded, handed its records, shown, waited for, read back.
class PaginaSeccion : public iFormEsperaActiva {
 public:
  // The page's records: its colRegistros.
  virtual ColeccionRegistros& colRegistros() = 0;
  // Makes the page work on the caller's own collection (the same object).
  virtual void colRegistros(std::shared_ptr<ColeccionRegistros> registros) = 0;
  // Hands the page a record, kept under the key (empty: the record's
  // definition name). A key already taken is refused with a message titled
  // "Agregar Registro: " and the name; false then.
  virtual bool AgregarRegistro(const RegistroPtr& registro, const QString& clave = {}) = 0;
  // Members that some pages take from their opener (strPantalla, strCB,
  // intElemento, strDeduccion, booDiferimiento), by name.
  virtual void Propiedad(const QString& nombre, const QVariant& valor) = 0;
  virtual QVariant Propiedad(const QString& nombre) const = 0;
  // The window's name ("frm200_BAL").
  virtual QString strNombre() const = 0;
  // Shows the page: it loads now. Without `modal` the call returns at once
  // and the opener waits for the state to leave 4; with it the call returns
  // when the page has closed.
  virtual void Mostrar(bool modal) = 0;

  // What the program uses to end a page it must not pull down from under
  // its opener (see PaginasAbiertas).
  // The page's title as shown.
  virtual QString strTitulo() const { return strNombre(); }
  // Reads into the page's records what the user typed and the page has not
  // read yet.
  virtual void LeerPantalla() {}
  // Ends the page as its accept button (`aceptar`: validated first, and kept
  // open with its message when it does not pass) or its cancel button would;
  // false when the page is still open afterwards. A page that cannot be ended
  // from outside answers false.
  virtual bool booTerminar(bool aceptar) { return false; }
  // Whether the user is asked, before the page is ended from outside, whether
  // to accept its changes; a page that ends in one way of its own is not.
  virtual bool booPreguntarAlTerminar() const { return true; }
};

}  // namespace quelt
