#pragma once

#include "pages/template/logic/paginaseccion.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace quelt {

class GanchoPagina;
class ReglasLista;

// Which windows have behaviour of their own: a hook on the engine's page,
// the rules of a list page, or a window class of their own (a page that is
// not built by the engine).
// Window names are compared without regard to letter case.
class RegistroGanchos {
 public:
  using FabricaGancho = std::function<std::unique_ptr<GanchoPagina>()>;
  using FabricaVentana = std::function<std::unique_ptr<PaginaSeccion>(const QString& clave)>;
  using FabricaReglas = std::function<std::unique_ptr<ReglasLista>()>;

  void RegistrarGancho(const QString& ventana, FabricaGancho fabrica);
  void RegistrarVentana(const QString& ventana, FabricaVentana fabrica);
  void RegistrarReglasLista(const QString& ventana, FabricaReglas fabrica);
  void Quitar(const QString& ventana);

  std::unique_ptr<GanchoPagina> objNuevoGancho(const QString& ventana) const;
  std::unique_ptr<ReglasLista> objNuevasReglasLista(const QString& ventana) const;
  bool booTieneVentana(const QString& ventana) const { return ventanas_.contains(ventana.trimmed().toUpper()); }
  std::unique_ptr<PaginaSeccion> objNuevaVentana(const QString& ventana, const QString& clave) const;

 private:
  QHash<QString, FabricaGancho> ganchos_;
  QHash<QString, FabricaVentana> ventanas_;
  QHash<QString, FabricaReglas> reglas_;
};

}  // namespace quelt
