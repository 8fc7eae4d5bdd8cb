#pragma once

#include "common/resultado.h"
#include "output/impresoras.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

namespace quelt {

class ServidorAplicaciones;

// The print options of a run (the dialog F_IMPRESORA without its window):
// for the official forms the place and date of signature, the copies for
// the taxpayer and for the administration, the language of the forms and
// the printer; for the internet filing file the file's path, the language
// and the printer of its information sheet. The values live in a store of
// fixed keys that the caller fills before the dialog is shown and reads
// after it has closed; the place, the copies and the printer are
// remembered in KZR.INI of the Windows folder, section "OPCIONES
// IMPRESION", and written there only on acceptance. Texts come from message
// group "F_IMPRESORA" in the dialog's own language. It shows nothing: the
// window shows the messages and asks the question.
class OpcionesImpresora {
 public:
  // The boxes the checks put the focus on.
  enum class Caja { Ninguna, Localidad, Fecha, Interesado, Fichero };

  // The controls as the window shows them.
  struct Controles {
    QString txtLocalidad, txtFecha, txtInteresado, txtAdministracion, txtFichero;
    int intImpresora = -1;  // index in colImpresoras
    bool booEuskera = false;
  };

  explicit OpcionesImpresora(ServidorAplicaciones* servidor);

  QString strIdioma = QStringLiteral("C");  // the dialog's texts: "C" or "E"
  bool booImpresion = true;                 // official forms; false: internet file
  bool booAceptarPulsado = false;
  QStringList colMensajes;                  // messages 1 to 3, filled at load

  // The store: an unknown key is refused, its message kept in colTomarAvisos.
  QString strValorParametro(const QString& p_strParametro);
  void strValorParametro(const QString& p_strParametro, const QString& valor);
  // The messages of refused keys, in their order; no longer kept.
  QList<Resultado> colTomarAvisos();
  // The name of month 1 to 12 in the dialog's language; "" otherwise.
  QString strDecripcionMes(qint32 p_lngMes) const;

  // Loading: texts, printers, today's date, the remembered values; then
  // the controls show the store.
  Controles Cargar(const ImpresorasOfrecidas& impresoras, const QDate& hoy);
  const QStringList& colImpresoras() const { return impresoras_; }
  // Whether the accept button may be pressed (a printer to choose).
  bool booAceptable() const { return !impresoras_.isEmpty(); }

  // The store shown in the controls (a printer not in the list leaves the
  // selection as it was), and the controls collected into the store.
  Controles objMostrar(const Controles& actuales) const;
  void Recoger(const Controles& controles);
  // Leaving a box: collect, then show again.
  Controles objSalirDeCaja(const Controles& controles);

  // Accepting, first step: collect and check in order. A failed check gives
  // the box to put the focus on and its message (under strTitulo()); an
  // internet file that exists already gives the question to ask before
  // accepting. Nothing is remembered yet.
  struct Comprobacion {
    Caja caja = Caja::Ninguna;  // Ninguna: every check passed
    QString strMensaje;
    QString strPregunta;  // empty: nothing to ask
  };
  Comprobacion objComprobar(const Controles& controles);
  // Second step: remember the values and accept.
  void Aceptar();

  // A text of the dialog (group "F_IMPRESORA") in its language.
  QString strTexto(int numero) const;
  QString strTitulo() const;

  // A date of signature the checks accept ("D/M/YYYY", day and month of one
  // or two digits); an invalid date otherwise.
  static QDate datFecha(const QString& texto);
  // The number that leads a copy box's text: 0 when it begins with none.
  static int intNumero(const QString& texto);

 private:
  QString strIdiomaServidor() const;

  ServidorAplicaciones* servidor_;
  QHash<QString, QString> parametros_;
  QStringList impresoras_;
  QList<Resultado> avisos_;
};

}  // namespace quelt
