#pragma once

#include "pages/template/ganchopagina.h"
#include "pages/template/pantalladetalle.h"

#include <QString>

namespace quelt {

// The editors of one row of the tax-haven lists (operations, frmOP_PARA_FISC_DET,
// and holdings of securities, frmTEN_VAL_PARA_FISC_DET): the reduced detail
// template with the country rules of these pages. Leaving the country box
// rewrites it into the spelling of the tax-haven list LISTAPARAISOS; reading
// the screen sets the row's COD_PAIS from the country list LISTAPAISES, or
// "000" when the name is not there or has no code (an empty box keeps it).
// The holdings editor hides its percentage box, and the box's label, while
// the row's type is the one that has no percentage, and empties the
// percentage when the row is accepted with that type: a hidden value is
// never stored nor printed.
class GanchoParaFisc final : public GanchoPagina {
 public:
  struct Datos {
    QString strClave;
    QString strVentana;
    QString strRegistroFila;
    QString strCampoFJ;  // the box whose picker writes the list's code
    // The field whose value hides the percentage, that value (compared
    // exactly), and the percentage's field; empty: the page hides nothing.
    QString strCampoTipo;
    QString strTipoSinPorcentaje;
    QString strCampoPorcentaje;
  };

  static const QString kCampoPais;
  static const QString kCampoCodigo;
  static const QString kListaParaisos;
  static const QString kListaPaises;
  static const QString kCodigoNoEncontrado;

  explicit GanchoParaFisc(Datos datos);

  static Datos objOperaciones();
  static Datos objValores();

  void Construida(PantallaApartado& pagina) override;
  void Leido(PantallaApartado& pagina) override;
  void Pintado(PantallaApartado& pagina) override;
  void edText_ClickBoton(PantallaApartado& pagina, int indice) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;

  // Whether a row of that type shows no percentage.
  bool booSinPorcentaje(const QString& tipo) const;

 private:
  void edText_LostFocus(PantallaApartado& pagina, int indice);

  Datos datos_;
  PantallaDetalle detalle_;
  bool aceptando_ = false;
};

}  // namespace quelt
