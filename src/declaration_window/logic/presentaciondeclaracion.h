#pragma once

#include "common/moneda.h"
#include "sibling/punterosdatos.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace quelt {

class EntornoDeclaracion;
class VistaDeclaracion;
struct ParametrosModulo;

// The presentation road of the declaration window: the open declaration
// made into the official forms ("P"), the internet filing file ("I") or
// loose sheets ("H") by the print module. One run locks the window, checks
// that the declaration may be presented (no section in error before
// PROGRAMA, a bank account where the result of the liquidation needs one, a
// valid tax number to name the internet file after), takes the options of
// the run, saves the declaration, writes the print-data file and the
// module's parameter file, runs the module, reads its error log and, when
// the output is usable, stamps the presentation in the catalogue and shows
// the receipts. Whatever happens, the window gets its controls back and the
// run's own temporary files are deleted; the error log and the output list
// stay until the window ends (they are added to its list).
class PresentacionDeclaracion {
 public:
  PresentacionDeclaracion(EntornoDeclaracion& entorno, VistaDeclaracion& vista, QStringList& colFicherosTemporales,
                          std::function<void()> guardar);

  void ImprimirDeclaracion(const QString& p_strDestino);

  // A new temporary name of the output roads, also added to the list; ""
  // when none could be made.
  static QString strNuevoFicheroTemporal(QStringList& lista);
  // Deletes every file of the list (failures skipped) and empties it.
  static void BorrarFicherosTemporales(QStringList& lista);

  // The number of the message of group "DECLARACION" that a missing bank
  // account gives for a destination and the result of the liquidation (5 a
  // refund, 6 an amount to pay filed over the internet); 0 when no account
  // is needed.
  static int intMensajeCuentaBancaria(const QString& destino, Moneda total);
  // Whether the bank account record holds a value in any of its four fields.
  static bool booCuentaBancaria(const RegistroPtr& datosBan);
  // Whether a tax number may name a file: a valid number written with
  // capital letters and digits only.
  static bool booNifParaFichero(const QString& nif);
  // The internet filing file of a declaration: the work folder's INTERNET,
  // the tax number, ".201" for model 201 and ".200" for the others.
  static QString strFicheroInternet(const QString& carpetaTrabajo, const QString& nif, const QString& modelo);

 private:
  struct Ejecucion;
  bool booEjecutar(Ejecucion& e);
  bool booOpciones(Ejecucion& e);
  void MostrarJustificantes(const QString& salida);
  QString strMensaje(int numero) const;
  QString strIdiomaVentana() const;

  EntornoDeclaracion& entorno_;
  VistaDeclaracion& vista_;
  QStringList& colFicherosTemporales_;
  std::function<void()> guardar_;
};

}  // namespace quelt
