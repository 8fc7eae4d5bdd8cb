#pragma once

#include "sibling/punterosdatos.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quelt {

class clsGestorDeclaraciones;
struct CabeceraDeclaracion;

// The wizard of the commercial-register deposit without its window: four
// steps that choose what to obtain (0: the printed forms or the data file),
// the model of the accounts (1: normal or abbreviated), last year's
// declaration of the same company (2) and, for printed forms, the copies and
// the printer (3). The window shows its state and hands it the user's
// actions; the register deposit reads the results once it is finished.
class AsistenteRegistro {
 public:
  // Messages of group "REGMER" the wizard shows (0 none).
  enum Mensaje { kNinguno = 0, kSiguiente = 1, kFinalizar = 2, kTitulo = 3, kSinOpcion = 4, kSinImpresora = 5,
                 kSinAnterior = 6, kAnteriorDistinta = 7 };

  // Last year's catalogue as the wizard uses it: the entry of a file name
  // (none when absent) and the folder of its files.
  struct CatalogoAnterior {
    std::function<std::shared_ptr<CabeceraDeclaracion>(const QString& fichero)> buscar;
    QString strRutaDeclaraciones;
  };
  static CatalogoAnterior objCatalogo(clsGestorDeclaraciones* anterior);

  // The open declaration's root record (FICHERO_ANTERIOR, the company and
  // the model), last year's catalogue and the installed printers in the
  // system's order with the default one.
  AsistenteRegistro(RegistroPtr raiz, CatalogoAnterior anterior, QStringList impresoras,
                    const QString& impresoraPorDefecto);

  // Results, read once the window has closed.
  bool booProceder = false;
  QString strTipo;     // "P" printed forms, "F" data file
  QString strModelo;   // "N" normal, "A" abbreviated
  qint16 intCopInt = 0;
  qint16 intCopAdm = 0;
  QString strImpresora;
  QString strFicAnterior;  // full path of last year's declaration, "" none

  // What the window shows.
  int lngPaso() const { return paso_; }
  bool booTerminado() const { return terminado_; }
  int intTipo = -1;    // option of step 0: 0 printed forms, 1 data file; -1 none
  int intModelo = -1;  // option of step 1: 0 normal, 1 abbreviated; -1 none
  QString txt[2] = {QStringLiteral("1"), QStringLiteral("1")};  // the copy boxes
  int intImpresora = -1;  // the printer chosen in the list, -1 none
  const QStringList& colImpresoras() const { return impresoras_; }
  // With no printer the printed forms cannot be chosen.
  bool booImpresosPosibles() const { return !impresoras_.isEmpty(); }
  bool booAnterior() const { return booAnterior_; }
  bool booEscogerHabilitado() const { return booAnterior_; }
  bool booAtrasHabilitado() const { return paso_ > 0; }
  // The message that names the next button.
  int intTextoSiguiente() const;
  // The chosen declaration: model (with its type when not "N"), NIF, name, file.
  QStringList colDatosAnterior() const { return datos_; }

  // The user's actions; each gives the message to show, if any.
  int Siguiente();
  void Anterior();
  void MarcarAnterior(bool marcado);
  void Escogida(const std::shared_ptr<CabeceraDeclaracion>& entrada);

  // The number a copy box's text begins with (0 when none), as a 16-bit count.
  static qint16 intNumeroInicial(const QString& texto);

 private:
  void MostrarAnterior();
  void Terminar(const QString& tipo);
  int intComprobarAnterior() const;

  RegistroPtr raiz_;
  CatalogoAnterior anterior_;
  QStringList impresoras_;
  int paso_ = 0;
  bool terminado_ = false;
  bool booAnterior_ = false;
  std::shared_ptr<CabeceraDeclaracion> objDeclaracionAnterior_;
  QStringList datos_{QString(), QString(), QString(), QString()};
};

}  // namespace quelt
