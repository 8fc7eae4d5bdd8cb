/*
 * Keeps three tables of factories keyed by window name and builds a hook, a rule set or a window
 * when asked. Names are trimmed and put in upper case both on registering and on looking up, so "
 * frmRel_Emp" and "FRMREL_EMP" reach the same entry. A name without an entry gives nullptr.
 */
#include "pages/template/registroganchos.h"

#include "pages/template/ganchopagina.h"
#include "pages/template/logic/reglaslista.h"

namespace quelt {

void RegistroGanchos::RegistrarGancho(const QString& ventana, FabricaGancho fabrica) {
  // A second registration under the same name replaces the first.
  ganchos_.insert(ventana.trimmed().toUpper(), std::move(fabrica));
}

void RegistroGanchos::RegistrarVentana(const QString& ventana, FabricaVentana fabrica) {
  ventanas_.insert(ventana.trimmed().toUpper(), std::move(fabrica));
}

void RegistroGanchos::RegistrarReglasLista(const QString& ventana, FabricaReglas fabrica) {
  reglas_.insert(ventana.trimmed().toUpper(), std::move(fabrica));
}

void RegistroGanchos::Quitar(const QString& ventana) {
  ganchos_.remove(ventana.trimmed().toUpper());
  ventanas_.remove(ventana.trimmed().toUpper());
  reglas_.remove(ventana.trimmed().toUpper());
}

std::unique_ptr<GanchoPagina> RegistroGanchos::objNuevoGancho(const QString& ventana) const {
  const auto it = ganchos_.constFind(ventana.trimmed().toUpper());
  // The factory runs at each call and the caller owns the result; nothing built is kept here.
  return it == ganchos_.constEnd() ? nullptr : (*it)();
}

std::unique_ptr<ReglasLista> RegistroGanchos::objNuevasReglasLista(const QString& ventana) const {
  const auto it = reglas_.constFind(ventana.trimmed().toUpper());
  return it == reglas_.constEnd() ? nullptr : (*it)();
}

std::unique_ptr<PaginaSeccion> RegistroGanchos::objNuevaVentana(const QString& ventana, const QString& clave) const {
  const auto it = ventanas_.constFind(ventana.trimmed().toUpper());
  return it == ventanas_.constEnd() ? nullptr : (*it)(clave);
}

}  // namespace quelt
