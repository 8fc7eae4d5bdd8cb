/*
 * Runs one of two windows and copies what the user chose into a plain result struct. The request
 * is written into the options before the dialog is shown, and the answers are read back after it
 * closes, while the window object still lives on the stack. A cancelled window gives a result
 * whose booAceptado is false.
 */
#include "output/ui/opcionesventanas.h"

#include "common/interaccionusuario.h"
#include "output/ui/f_impresora.h"
#include "output/ui/frmhojassueltas.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace quelt {

OpcionesImpresion OpcionesPresentacionVentanas::objOpcionesImpresion(const PeticionOpciones& peticion) {
  F_IMPRESORA dialogo(&servidor_, QApplication::activeWindow());
  OpcionesImpresora& o = dialogo.opciones();
  o.strIdioma = peticion.strIdioma == u"E" ? u"E"_s : u"C"_s;
  // Destination "I" turns printing off, and the file name is passed on only then; other
  // destinations get an empty FIN.
  o.booImpresion = peticion.strDestino != u"I";
  o.strValorParametro(u"FIN"_s, peticion.strDestino == u"I" ? peticion.strFicheroInternet : QString());
  o.strValorParametro(u"IDI"_s, o.strIdioma);
  dialogo.Mostrar();
  OpcionesImpresion r;
  r.booAceptado = o.booAceptarPulsado;
  if (!r.booAceptado) {
    mostrar(o.colTomarAvisos());
    return r;
  }
  r.strIdioma = o.strValorParametro(u"IDI"_s);
  r.strImpresora = o.strValorParametro(u"IMP"_s);
  if (o.booImpresion) {
    r.strFecha = o.strValorParametro(u"FEC"_s);
    r.strLocalidad = o.strValorParametro(u"LOC"_s);
    // The month text follows from the date: a strFecha in March gives month 3, which is looked up
    // for its text.
    r.strMes = o.strDecripcionMes(OpcionesImpresora::datFecha(r.strFecha).month());
    r.intCopiasInteresado = static_cast<qint16>(OpcionesImpresora::intNumero(o.strValorParametro(u"INT"_s)));
    r.intCopiasAdministracion = static_cast<qint16>(OpcionesImpresora::intNumero(o.strValorParametro(u"ADM"_s)));
  }
  mostrar(o.colTomarAvisos());
  return r;
}

OpcionesHojasSueltas OpcionesPresentacionVentanas::objOpcionesHojasSueltas(const PeticionOpciones& peticion) {
  frmHojasSueltas ventana(&servidor_, peticion.strModelo, QApplication::activeWindow());
  ventana.exec();
  OpcionesHojasSueltas r;
  r.booAceptado = ventana.booAceptar;
  if (r.booAceptado) {
    r.strPaginas = ventana.strPaginas;
    r.strImpresora = ventana.strImpresora;
  }
  return r;
}

}  // namespace quelt
