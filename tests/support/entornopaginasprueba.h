#pragma once

#include "pages/template/logic/entornopaginas.h"
#include "sibling/calculadorapantalla.h"

#include <memory>

namespace quelt::pruebas {

// The pages' surroundings over a test fixture that holds the server, the
// control agent and the interface agent (servidor(), agente(), interfaz()):
// what every page test hands to its pages the same way.
template <typename Prueba>
class EntornoPaginasPrueba : public EntornoPaginas {
 public:
  explicit EntornoPaginasPrueba(Prueba& prueba) : p_(prueba) {}
  ServidorAplicaciones* objServidorAplicaciones() override { return &p_.servidor(); }
  RegistroPtr objRegistroRaiz() override { return p_.agente().objRegistroRaiz(); }
  void Inicializar(FormularioPagina& f, DefinicionPantalla& d, int m) override { p_.interfaz().Inicializar(f, d, m); }
  void Mem_Pan(FormularioPagina& f, DefinicionPantalla& d, const RegistroPtr& r, int m, const RegistroPtr& raiz,
               ColeccionRegistros& c) override {
    p_.interfaz().Mem_Pan(f, d, r, m, raiz, c);
  }
  void Pan_Mem(FormularioPagina& f, DefinicionPantalla& d, const RegistroPtr& r, ColeccionRegistros& c) override {
    p_.interfaz().Pan_Mem(f, d, r, c);
  }
  void EsperarFormulario(iFormEsperaActiva& f, qint32 s) override { p_.interfaz().EsperarFormulario(f, s); }
  std::unique_ptr<CalculadoraPantalla> objNuevaCalculadora(const QString& c) override {
    return p_.agente().objCalculadora(c);
  }

 protected:
  Prueba& p_;
};

}  // namespace quelt::pruebas
