#pragma once

#include "programalistas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace quelt::pruebas {

// A company as the user types it on its page: its boxes (index and text, in
// order) and the names of its administrators.
struct Empresa {
  QList<std::pair<int, QString>> cajas;
  QStringList administradores;
};

// The running program with a new model 200 declaration, reaching the fiscal
// transparency pages the way a user does: the regimes page to give the
// declaration its characters, the corrections page to open the list of
// companies under international fiscal transparency, and that list's
// company page with its administrators' dialog.
class ProgramaTransparencia : public ProgramaListas {
 protected:
  static const QString kLista;    // "frmTRANS_FIS_INT"
  static const QString kEmpresa;  // "frmREL_EMP"
  static const QString kDialogo;  // "frmDAT_ADM_EMP"

  // Ticks these check boxes (chk indices) on the regimes page, opened from
  // its section button, and accepts it.
  // (or unticks them).
  bool marcarRegimenes(const QList<int>& casillas, bool marcadas = true);
  // The declaration under international fiscal transparency.
  bool conTransparenciaInternacional() { return marcarRegimenes({kInternacional}); }
  // The corrections page from its section button, its "..." button of
  // international fiscal transparency, and `accion` on the list it opens;
  // the corrections page is then cancelled. False when the list never showed.
  bool abrirEmpresas(const std::function<void(PantallaApartado&)>& accion);
  // A section page from its button in the declaration window.
  bool abrirSeccion(int boton, const QString& ventana, const std::function<void(PantallaApartado&)>& accion);

  // Nuevo (0) or Modificar (1) on the list, `accion` on the company page.
  static bool enEmpresa(PantallaApartado& lista, int comando, const std::function<void(PantallaApartado&)>& accion);
  // The company's boxes typed and its administrators added, then Aceptar.
  static void rellenarEmpresa(PantallaApartado& empresa, const Empresa& datos);
  // Nuevo or Modificar (cmd1 0, 1) of an administrator, the name typed in the
  // dialog and the dialog accepted (or cancelled); false when it never showed.
  static bool administrador(PantallaApartado& empresa, int comando, const QString& nombre, bool aceptar = true);
  // The names the company page lists.
  static QStringList nombres(PantallaApartado& empresa) { return columna(empresa, 1); }
  // The declaration's administrators: (company key, name), in list order.
  static QList<std::pair<QString, QString>> administradoresDeclarados();

  static constexpr int kTransparente = 5;     // chk of ENT_TRAN_FIS
  static constexpr int kInternacional = 6;    // chk of ENT_TRAN_FIS_INT
  static constexpr int kUte = 13;
  static constexpr int kAie = 14;
  static constexpr int kAeie = 15;
  static constexpr int kBotonRegimenes = 1;
  static constexpr int kBotonSocios = 9;
  static constexpr int kBotonTransparencia = 10;
  static constexpr int kBotonCorrecciones = 14;
};

}  // namespace quelt::pruebas
