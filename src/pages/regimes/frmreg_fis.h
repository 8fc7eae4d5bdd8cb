#pragma once

#include "pages/regimes/logic/vistaregimenes.h"
#include "pages/template/ganchopagina.h"

#include <memory>

namespace quelt {

class RegimenesFiscales;
class clsCompatibilidadCaracteres;

// The regimes and characters page (frmREG_FIS, key REG_FIS): its check
// boxes keep to the compatibility matrix and to the rules of
// RegimenesFiscales after every change; "Desmarcar todas" (Cmd 2) unticks
// them; the options of collective investment carry the rates of the tax
// parameters, captions and values alike; and accepting a declarant that is
// no longer of a kind with partners offers to delete the partners and
// taxation-percentage sections first.
class frmREG_FIS final : public GanchoPagina, public VistaRegimenes {
 public:
  static const QString kVentana;
  // The tax parameters of options opb1(0) and opb1(1).
  static const QString kTipoInversion;
  static const QString kTipoGeneral;

  frmREG_FIS();
  ~frmREG_FIS() override;

  void Construida(PantallaApartado& pagina) override;
  void INICIALIZAR_VALORES(PantallaApartado& pagina) override;
  void Pintado(PantallaApartado& pagina) override;
  void Leido(PantallaApartado& pagina) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;

  bool booMarcada(const QString& control, int indice) const override;
  void Marcar(const QString& control, int indice, bool marcada) override;
  void Habilitar(const QString& control, int indice, bool habilitado) override;
  bool booHabilitado(const QString& control, int indice) const override;
  void Mostrar(const QString& control, int indice, bool visible) override;
  void VaciarCaja(int indice) override;

 private:
  void compatibilizar();
  void aceptar(PantallaApartado& pagina);

  PantallaApartado* pagina_ = nullptr;
  std::unique_ptr<clsCompatibilidadCaracteres> matriz_;
  std::unique_ptr<RegimenesFiscales> reglas_;
  QString tasas_[2];  // the rates of opb1(0) and opb1(1), database form
  bool pintando_ = false;
};

}  // namespace quelt
