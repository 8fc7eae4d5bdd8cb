#pragma once

#include "pages/template/ganchopagina.h"
#include "pages/identification/logic/reglasidentificacion.h"
#include "pages/template/logic/datosdetalle.h"

#include <QString>

#include <functional>

namespace quelt {

class PantallaApartado;
class edText;

// The detail template: the engine's page editing one row of a list of
// persons or entities, with the rules of the identification box and the
// legal-form box, the non-resident mark, the province (or country) box and
// its code, the box pickers, the "..." button of the control-character
// dialog and the import of a person the declaration already names. What
// differs between detail pages is their row of the definitions table
// DefPantallas_Detalle (DatosDetalle). The reduced variant keeps only the
// cycle, the pickers, the import and the dialog.
//
// The helpers below serve every page with boxes of these kinds.
class PantallaDetalle final : public GanchoPagina {
 public:
  explicit PantallaDetalle(DatosDetalle datos) : datos_(std::move(datos)), cargados_(true) {}
  // The settings of the page it is built for, read from the definitions when
  // the page is built.
  PantallaDetalle() = default;

  const DatosDetalle& objDatos() const { return datos_; }

  void Construida(PantallaApartado& pagina) override;
  void Leido(PantallaApartado& pagina) override;
  void Pintado(PantallaApartado& pagina) override;
  void edText_ClickBoton(PantallaApartado& pagina, int indice) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;

  void edText_LostFocus(PantallaApartado& pagina, int indice);

  // Box `indice` of the page; nullptr when it has none.
  static edText* objCaja(PantallaApartado& pagina, int indice);
  // The index of the box bound to the field; -1 when none is.
  static int intIndiceCampo(PantallaApartado& pagina, const QString& campo);
  // Both enabled states of a box at once.
  static void Habilitar(PantallaApartado& pagina, int indice, bool habilitada);
  // Writes a text into a box and into the field it is bound to.
  static void PonerTexto(PantallaApartado& pagina, int indice, const QString& texto);
  // Message `numero` of `grupo` in the user's language.
  static QString strMensaje(const QString& grupo, int numero);
  static QString strIdioma();

  // Leaving a changed box: the engine reads the screen, then `despues` runs
  // (the import). Leaving any box: `salida` runs.
  static void ConectarCajas(PantallaApartado& pagina, std::function<void(int)> despues,
                            std::function<void(int)> salida);
  // The value picker of box `indice`, writing the list's text when `comoTexto`.
  static bool booSeleccionar(PantallaApartado& pagina, int indice, bool comoTexto, const QString& tituloError);
  // When box `indice` is the box of `campoNif` and its number is a person of
  // the declaration, asks whether to copy that person into `registro`; then
  // repaints in every case.
  static void ImportarPorNif(PantallaApartado& pagina, int indice, const QString& campoNif,
                             const QString& registro, const QString& tituloError);
  // The code of the text of box `campoTexto` into `campoCodigo` of
  // `registro`: the list's code, or `noEncontrado`; an empty text keeps it.
  static void FijarCodigo(PantallaApartado& pagina, const QString& registro, const QString& campoTexto,
                          const QString& campoCodigo, const QString& lista, const QString& noEncontrado);
  // The text of a box rewritten into the list's spelling (the Spanish
  // spelling of the home territory first becomes its own).
  static void NormalizarCaja(PantallaApartado& pagina, int indice, const QString& lista);
  // The code in box `indice` filled with zeros up to the box's length, on
  // the side its kind takes, into the box and its field.
  static void RellenarCeros(PantallaApartado& pagina, int indice, reglas_identificacion::Relleno lado);
  // frmCAR_NIF, modal.
  static void MostrarCaracterControl(PantallaApartado& pagina);

 private:
  bool booNoResidente(PantallaApartado& pagina) const;
  void avisoPorcentaje(PantallaApartado& pagina);

  DatosDetalle datos_;
  bool cargados_ = false;
  bool cargando_ = false;
};

}  // namespace quelt
