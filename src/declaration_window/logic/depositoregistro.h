#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace quelt {

class AsistenteRegistro;
class EntornoDeclaracion;
class VistaDeclaracion;
struct ParametrosRegistro;

// The commercial-register deposit of the declaration window: with the
// declaration free of errors before PROGRAMA and saved, the wizard chooses
// the printed forms or the data file, the model of the accounts and last
// year's declaration; the window is locked; this year's print-data file
// (and last year's) and the register program's parameter file are written;
// the register program is run and, in data-file mode, the deposit file
// R_MERCAN\<NIF>.ASC of the work folder is announced with its instructions
// page, or the error log opened when there is none. The run's temporary
// files are deleted whatever happens; the error log stays for the user
// until the window ends (it joins the window's list).
class DepositoRegistro {
 public:
  DepositoRegistro(EntornoDeclaracion& entorno, VistaDeclaracion& vista, QStringList& colFicherosTemporales,
                   std::function<void()> guardar);

  void ObtenerRM();

  // The deposit file of a declarant in the work folder.
  static QString strFicheroRegistro(const QString& carpetaTrabajo, const QString& nif);
  // The parameter file's keys for the wizard's choices and the run's files.
  static ParametrosRegistro objParametros(const AsistenteRegistro& asistente, const QString& datos,
                                          const QString& datosAnterior, const QString& errores,
                                          const QString& ficheroRegistro, const QString& idioma);

 private:
  struct Ejecucion;
  bool booEjecutar(Ejecucion& e);
  QString strMensaje(int numero) const;

  EntornoDeclaracion& entorno_;
  VistaDeclaracion& vista_;
  QStringList& colFicherosTemporales_;
  std::function<void()> guardar_;
};

}  // namespace quelt
