/*
 * Carries out one presentation of the open declaration, from the first checks to the receipts.
 * ImprimirDeclaracion fills an Ejecucion, locks the window and calls booEjecutar, whose steps stop
 * at the first that fails. The Ejecucion takes file names and module parameters from step to step,
 * and booOpciones adds what the user chooses. The print-options record of the declaration is
 * shared too: booOpciones writes it before the save, and its language is read back for the module.
 */
#include "declaration_window/logic/presentaciondeclaracion.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "declaration_window/logic/clsgestorerrores.h"
#include "declaration_window/logic/entornodeclaracion.h"
#include "declaration_window/logic/vistadeclaracion.h"
#include "output/justificantes.h"
#include "output/opcionesimpresora.h"
#include "output/opcionespresentacion.h"
#include "output/parametrosmodulo.h"
#include "output/print_engine/iimpresion.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/ficherostemporales.h"
#include "sibling/nif.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "store/clsgestordeclaraciones.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Messages of group "DECLARACION" of the road.
enum Mensaje {
  kCuentaDevolucion = 5,
  kCuentaIngreso = 6,
  kNifFichero = 57,
  kSinTemporales = 58,
  kSinParametros = 59,
};

const QString kRegistroImpresion = u"DATOS_IMPRESIÓN"_s;

void mostrar(const QList<PeticionMensaje>& mensajes) {
  for (const PeticionMensaje& m : mensajes) interaccion().mostrarMensaje(m);
}

}  // namespace

// The values of one run.
struct PresentacionDeclaracion::Ejecucion {
  QString strDestino;
  RegistroPtr raiz;
  QStringList temporales;  // the run's own
  // Filled in stages: file names, internet file, the user's options and last the language. It must
  // be complete before booEscribir.
  ParametrosModulo parametros;
  QString strParametros;
};

// The three references are kept, so the objects must outlive this one. guardar must hold a
// callable, since a run calls it without a test.
PresentacionDeclaracion::PresentacionDeclaracion(EntornoDeclaracion& entorno, VistaDeclaracion& vista,
                                                 QStringList& colFicherosTemporales, std::function<void()> guardar)
    : entorno_(entorno), vista_(vista), colFicherosTemporales_(colFicherosTemporales), guardar_(std::move(guardar)) {}

QString PresentacionDeclaracion::strNuevoFicheroTemporal(QStringList& lista) {
  const QString nombre = FicherosTemporales().strNombreTemporal(QString(), FicherosTemporales::strPrefijoSalida(), 0);
  // An empty name is not added, so the list holds only paths that can be deleted.
  if (!nombre.isEmpty()) lista.append(nombre);
  return nombre;
}

void PresentacionDeclaracion::BorrarFicherosTemporales(QStringList& lista) {
  while (!lista.isEmpty()) booBorrarFichero(lista.takeFirst());
}

// A result of -50 gives 5 for both "P" and "I"; a result of 50 gives 6 for "I" and 0 for "P". A
// zero result needs no account.
int PresentacionDeclaracion::intMensajeCuentaBancaria(const QString& destino, Moneda total) {
  if (destino != u"P" && destino != u"I") return 0;
  if (total.esNegativa()) return kCuentaDevolucion;
  if (total > Moneda() && destino == u"I") return kCuentaIngreso;
  return 0;
}

bool PresentacionDeclaracion::booCuentaBancaria(const RegistroPtr& datosBan) {
  if (!datosBan) return false;
  // One field that is not null is enough.
  for (const QString& campo : {u"BANCO"_s, u"DIG_CONT"_s, u"SUCURSAL"_s, u"NUM_CTA"_s})
    if (!datosBan->booEsNulo(campo)) return true;
  return false;
}

bool PresentacionDeclaracion::booNifParaFichero(const QString& nif) {
  if (nif.size() != 9) return false;
  // Tested apart from nif::clasificar, so a path separator, a dot or a small letter is refused
  // whatever that function accepts.
  for (const QChar c : nif)
    if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
  return nif::clasificar(nif).valido;
}

QString PresentacionDeclaracion::strFicheroInternet(const QString& carpetaTrabajo, const QString& nif,
                                                    const QString& modelo) {
  // The model is trimmed, so "201 " also gives ".201"; an empty one gives ".200".
  const QString extension = modelo.trimmed() == u"201" ? u".201"_s : u".200"_s;
  return strComponerRuta(carpetaTrabajo, u"INTERNET\\"_s + nif + extension);
}

QString PresentacionDeclaracion::strMensaje(int numero) const {
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  return servidor ? servidor->strMensaje(u"DECLARACION"_s, QString::number(numero), QString(), u"Mensajes"_s)
                  : QString();
}

QString PresentacionDeclaracion::strIdiomaVentana() const {
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  // Any language but "EUS", or no server, gives "C".
  return servidor && servidor->strIdioma() == u"EUS" ? u"E"_s : u"C"_s;
}

void PresentacionDeclaracion::ImprimirDeclaracion(const QString& p_strDestino) {
  const std::shared_ptr<DatosDeclaracion> declaracion = entorno_.objDeclaracion();
  Ejecucion e;
  e.strDestino = p_strDestino;
  e.raiz = declaracion ? declaracion->objRegistroRaiz() : nullptr;
  // Tested before the window is locked, so this return has nothing to undo. The methods called
  // later use the print engine and the options object without testing them again.
  if (!e.raiz || !entorno_.objGesImpresion() || !entorno_.objOpcionesPresentacion()) return;
  vista_.BloquearControles();
  // Every return from booEjecutar leads to the two clean-up calls below, so its steps can stop
  // without releasing anything themselves.
  booEjecutar(e);
  BorrarFicherosTemporales(e.temporales);
  vista_.DesbloquearControles();
}

bool PresentacionDeclaracion::booEjecutar(Ejecucion& e) {
  const RegistroPtr& raiz = e.raiz;
  // Without an error catalogue this check is skipped.
  if (clsGestorErrores* catalogo = entorno_.objGesErrores())
    if (!catalogo->booAccesoPermitido(u"PROGRAMA"_s)) return false;

  // Four names, in this order: data, parameters, error log, output list.
  ParametrosModulo& p = e.parametros;
  p.strFicheroDatos = strNuevoFicheroTemporal(e.temporales);
  e.strParametros = strNuevoFicheroTemporal(e.temporales);
  const QString log = strNuevoFicheroTemporal(e.temporales);
  const QString salida = strNuevoFicheroTemporal(e.temporales);
  if (p.strFicheroDatos.isEmpty() || e.strParametros.isEmpty() || log.isEmpty() || salida.isEmpty()) {
    informar(vista_.strCaption(), strMensaje(kSinTemporales));
    return false;
  }
  // The .TXT paths differ from the names made above: those are in the run's list and go at its
  // end, these join the window's list and outlive the run.
  p.strFicheroErrores = strCambiarExtension(log, u"TXT"_s);
  p.strFicheroSalida = strCambiarExtension(salida, u"TXT"_s);
  colFicherosTemporales_ << p.strFicheroErrores << p.strFicheroSalida;

  const RegistroPtr empresa = RegistroDatos::objRegistroDeclaracion(raiz, u"DAT_IDEN_EMP_G"_s);
  const QString cif = empresa ? empresa->strValor(u"CIF"_s) : QString();
  const RegistroPtr liquidacion = RegistroDatos::objRegistroDeclaracion(raiz, u"LIQ_RDO_G"_s);
  // A missing liquidation counts as zero, which asks for no account.
  const Moneda total = liquidacion ? liquidacion->curValor(u"TOTAL"_s) : Moneda();
  if (const int mensaje = intMensajeCuentaBancaria(e.strDestino, total)) {
    if (!booCuentaBancaria(RegistroDatos::objRegistroDeclaracion(raiz, u"DATOS_BAN"_s))) {
      informar(vista_.strCaption(), strMensaje(mensaje));
      return false;
    }
  }

  if (e.strDestino == u"I") {
    // The number names a file: one that is not a plain valid number could
    // put it outside the INTERNET folder, or nowhere.
    if (!booNifParaFichero(cif)) {
      informar(vista_.strCaption(), strMensaje(kNifFichero).arg(cif));
      return false;
    }
    p.strFicheroInternet = strFicheroInternet(entorno_.strCarpetaTrabajo(), cif, raiz->strValor(u"MODELO"_s));
    const QString carpeta = strComponerRuta(entorno_.strCarpetaTrabajo(), u"INTERNET"_s);
    // strFicheroInternet only composes a path; the folder has to exist before a file can be
    // written in it.
    if (!booExisteDirectorio(carpeta)) booCrearDirectorio(carpeta);
  }

  // Comes before the save because booOpciones writes into the declaration's print-options record,
  // and an earlier save would miss those values. A cancelled dialog ends the run here.
  if (!booOpciones(e)) return false;

  if (e.strDestino == u"I" && total > Moneda()) entorno_.Ejecutar(u"VENTANA_INFORMATIVA"_s, QString());

  // The window's own save command; a failed save shows later, in the run.
  guardar_();

  iImpresion& impresion = *entorno_.objGesImpresion();
  vista_.PunteroEspera(true);
  vista_.PermitirEventos();
  const bool datos = impresion.booGenerarFicheroImpresion(false, p.strFicheroDatos, raiz, true);
  vista_.PunteroEspera(false);
  // Shown before the result is tested, so a failed generation still gives its messages.
  mostrar(impresion.colMensajes());
  if (!datos) return false;

  vista_.PunteroEspera(true);
  vista_.PermitirEventos();
  const RegistroPtr datosImpresion = RegistroDatos::objRegistroDeclaracion(raiz, kRegistroImpresion);
  // Read from the record, where booOpciones has just put it; without the record the language stays
  // empty.
  p.strIdioma = datosImpresion ? datosImpresion->strValor(u"IDIOMA"_s) : QString();
  QString error;
  const bool escrito = p.booEscribir(e.strParametros, error);
  // Restored before the result is tested, so a failure does not leave the wait pointer on.
  vista_.PunteroEspera(false);
  if (!escrito) {
    informar(vista_.strCaption(), strMensaje(kSinParametros).arg(e.strParametros, error));
    return false;
  }

  bool correcta = false;
  const bool ejecutado = impresion.booLanzarModuloImpresion(
      strComponerRuta(entorno_.strCarpetaPrograma(), u"MODIMP\\QVM03.EXE"_s), e.strParametros, p.strFicheroErrores,
      correcta);
  mostrar(impresion.colMensajes());
  // Both are needed: the module can have been run and still report an output that is not correct.
  if (!ejecutado || !correcta) return false;

  // Reached only after a correct run, so a failed one is not stamped in the catalogue.
  if (clsGestorDeclaraciones* catalogo = entorno_.objGesDeclaraciones())
    catalogo->RegistrarFechaHora(strExtraerFichero(rutaPrograma(entorno_.strRutaDeclaracion())), e.strDestino);
  MostrarJustificantes(p.strFicheroSalida);
  if (e.strDestino == u"I") vista_.MostrarValdomira();
  return true;
}

// Splits the user's answer in two: printer, pages and copies go to the module's parameters; place,
// date and language go to the print-options record. False means the dialog was not accepted.
bool PresentacionDeclaracion::booOpciones(Ejecucion& e) {
  ParametrosModulo& p = e.parametros;
  iOpcionesPresentacion& opciones = *entorno_.objOpcionesPresentacion();
  const PeticionOpciones peticion{e.strDestino, p.strFicheroInternet, strIdiomaVentana(),
                                  e.raiz->strValor(u"MODELO"_s)};
  const RegistroPtr datos = RegistroDatos::objRegistroDeclaracion(e.raiz, kRegistroImpresion);
  // Without the record the values are dropped and the run goes on.
  auto poner = [&datos](const QString& campo, const QString& valor) {
    if (datos) datos->strValor(campo, valor);
  };
  if (e.strDestino == u"H") {
    p.intCopiasInteresado = 1;
    const OpcionesHojasSueltas hojas = opciones.objOpcionesHojasSueltas(peticion);
    // The forms take the program's language, chosen or not.
    poner(u"IDIOMA"_s, strIdiomaVentana());
    if (!hojas.booAceptado) return false;
    p.strImpresora = hojas.strImpresora;
    p.strOpciones = hojas.strPaginas;
    return true;
  }
  const OpcionesImpresion o = opciones.objOpcionesImpresion(peticion);
  if (!o.booAceptado) return false;
  p.strImpresora = o.strImpresora;
  // For "I" the copy counts keep their initial values, and the record keeps the place and date it
  // had.
  if (e.strDestino == u"P") {
    const QDate fecha = OpcionesImpresora::datFecha(o.strFecha);
    poner(u"LOCALIDAD"_s, o.strLocalidad);
    poner(u"FEC_MES"_s, o.strMes);
    // An invalid date empties day and year. The 5th gives "5", without a leading zero; the month
    // is the dialog's own text, not taken from fecha.
    poner(u"FEC_DIA"_s, fecha.isValid() ? QString::number(fecha.day()) : QString());
    poner(u"FEC_AÑO"_s, fecha.isValid() ? QString::number(fecha.year()) : QString());
    p.intCopiasInteresado = o.intCopiasInteresado;
    p.intCopiasAdministracion = o.intCopiasAdministracion;
  }
  poner(u"IDIOMA"_s, o.strIdioma);
  return true;
}

void PresentacionDeclaracion::MostrarJustificantes(const QString& salida) {
  QStringList lineas;
  QString error;
  // The presentation is already stamped by now, so a read failure is only reported; an empty list
  // shows nothing.
  if (!booLeerJustificantes(salida, lineas, error)) {
    informar(u"MostrarJustificantes"_s, error);
    return;
  }
  if (!lineas.isEmpty()) vista_.MostrarJustificantes(lineas);
}

}  // namespace quelt
