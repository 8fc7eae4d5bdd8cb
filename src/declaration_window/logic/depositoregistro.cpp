/*
 * Runs the deposit in two layers. ObtenerRM checks the preconditions, saves, shows the wizard and
 * brackets the work with locking, cleanup and unlocking; booEjecutar prepares the files, launches
 * the register program and may return early at any step without cleaning up itself. Ejecucion
 * carries the root record, the wizard's choices and the list of files to delete between the two.
 */
#include "declaration_window/logic/depositoregistro.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "declaration_window/logic/asistenteregistro.h"
#include "declaration_window/logic/clsgestorerrores.h"
#include "declaration_window/logic/entornodeclaracion.h"
#include "declaration_window/logic/presentaciondeclaracion.h"
#include "declaration_window/logic/vistadeclaracion.h"
#include "output/parametrosregistro.h"
#include "output/print_engine/iimpresion.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Messages of group "DECLARACION" of the deposit.
enum Mensaje {
  kExistePregunta = 11,
  kExisteSustituir = 12,
  kEscrito = 13,
  kTitulo = 14,
  kSinTemporales = 58,
  kSinParametros = 59,
  kNifFichero = 56,
};

// Called after each print-engine step and before its result is tested, so that the messages of a
// failed step are shown as well.
void mostrar(const QList<PeticionMensaje>& mensajes) {
  for (const PeticionMensaje& m : mensajes) interaccion().mostrarMensaje(m);
}

}  // namespace

// The values of one run.
struct DepositoRegistro::Ejecucion {
  RegistroPtr raiz;
  // Points to a local of ObtenerRM, so it is valid only while booEjecutar runs.
  AsistenteRegistro* asistente = nullptr;
  // Kept apart from colFicherosTemporales_, because this list is deleted at the end of the run
  // while the window's list must outlive it.
  QStringList temporales;  // the run's own
};

DepositoRegistro::DepositoRegistro(EntornoDeclaracion& entorno, VistaDeclaracion& vista,
                                   QStringList& colFicherosTemporales, std::function<void()> guardar)
    : entorno_(entorno), vista_(vista), colFicherosTemporales_(colFicherosTemporales), guardar_(std::move(guardar)) {}

// The number goes into the file name unchecked; booEjecutar validates it with booNifParaFichero
// before calling this.
QString DepositoRegistro::strFicheroRegistro(const QString& carpetaTrabajo, const QString& nif) {
  return strComponerRuta(strComponerRuta(carpetaTrabajo, u"R_MERCAN"_s), nif + u".ASC"_s);
}

// Type F means the data file, and any other type means printing. The fields of the mode not chosen
// are blanked whatever the wizard holds: with 2 and 1 copies selected, F yields 0 and 0, no
// printer and the output file, while printing yields 2 and 1, the printer and no output file.
ParametrosRegistro DepositoRegistro::objParametros(const AsistenteRegistro& a, const QString& datos,
                                                   const QString& datosAnterior, const QString& errores,
                                                   const QString& ficheroRegistro, const QString& idioma) {
  ParametrosRegistro p;
  const bool fichero = a.strTipo == u"F";
  p.strFicheroDatos = datos;
  p.strFicheroDatos2 = datosAnterior;
  p.strFicheroErrores = errores;
  p.intCopiasInteresado = fichero ? 0 : a.intCopInt;
  p.intCopiasAdministracion = fichero ? 0 : a.intCopAdm;
  p.strFicheroSalida = fichero ? ficheroRegistro : QString();
  p.strOpciones = a.strModelo;
  p.strImpresora = fichero ? QString() : a.strImpresora;
  p.strIdiomaMensajes = idioma;
  return p;
}

QString DepositoRegistro::strMensaje(int numero) const {
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  return servidor ? servidor->strMensaje(u"DECLARACION"_s, QString::number(numero), QString(), u"Mensajes"_s)
                  : QString();
}

void DepositoRegistro::ObtenerRM() {
  const std::shared_ptr<DatosDeclaracion> declaracion = entorno_.objDeclaracion();
  Ejecucion e;
  e.raiz = declaracion ? declaracion->objRegistroRaiz() : nullptr;
  // booEjecutar dereferences the print engine and uses the root record without testing them again,
  // so this check has to stay ahead of it.
  if (!e.raiz || !entorno_.objGesImpresion()) return;
  if (clsGestorErrores* catalogo = entorno_.objGesErrores())
    if (!catalogo->booAccesoPermitido(u"PROGRAMA"_s)) return;
  // Saving comes after the access check but before the wizard, so the declaration is saved even if
  // the user then cancels.
  guardar_();
  QString porDefecto;
  const QStringList impresoras = vista_.colImpresoras(porDefecto);
  AsistenteRegistro asistente(e.raiz, AsistenteRegistro::objCatalogo(entorno_.objGesDeclaracionesAnterior()),
                              impresoras, porDefecto);
  vista_.MostrarAsistenteRegistro(asistente);
  if (!asistente.booProceder) return;
  e.asistente = &asistente;
  vista_.BloquearControles();
  // The result is not needed here: file deletion and unlocking follow for success and failure
  // alike.
  booEjecutar(e);
  PresentacionDeclaracion::BorrarFicherosTemporales(e.temporales);
  vista_.DesbloquearControles();
}

bool DepositoRegistro::booEjecutar(Ejecucion& e) {
  const AsistenteRegistro& a = *e.asistente;
  const RegistroPtr empresa = RegistroDatos::objRegistroDeclaracion(e.raiz, u"DAT_IDEN_EMP_G"_s);
  const QString cif = empresa ? empresa->strValor(u"CIF"_s) : QString();

  // All four names are requested through the run's list before being tested, so the ones obtained
  // are still deleted when another is missing.
  QString datos = PresentacionDeclaracion::strNuevoFicheroTemporal(e.temporales);
  QString datosAnterior = PresentacionDeclaracion::strNuevoFicheroTemporal(e.temporales);
  const QString parametros = PresentacionDeclaracion::strNuevoFicheroTemporal(e.temporales);
  const QString log = PresentacionDeclaracion::strNuevoFicheroTemporal(e.temporales);
  if (datos.isEmpty() || datosAnterior.isEmpty() || parametros.isEmpty() || log.isEmpty()) {
    informar(vista_.strCaption(), strMensaje(kSinTemporales));
    return false;
  }
  // The error log takes the name of the temporary log with extension TXT. It joins the window's
  // list instead of the run's, because it may still be open in front of the user after the run's
  // files are deleted.
  const QString errores = strCambiarExtension(log, u"TXT"_s);
  colFicherosTemporales_ << errores;

  // Stays empty when printing, and the code after the launch uses that to tell the two modes
  // apart.
  QString registro;
  if (a.strTipo == u"F") {
    // The number names the file: one that is not a plain valid number could
    // put it outside R_MERCAN, or nowhere.
    if (!PresentacionDeclaracion::booNifParaFichero(cif)) {
      informar(vista_.strCaption(), strMensaje(kNifFichero).arg(cif));
      return false;
    }
    const QString carpeta = strComponerRuta(entorno_.strCarpetaTrabajo(), u"R_MERCAN"_s);
    if (!booExisteDirectorio(carpeta)) booCrearDirectorio(carpeta);
    registro = strFicheroRegistro(entorno_.strCarpetaTrabajo(), cif);
    // The earlier file is kept until the register program has written the
    // new one whole: a failed run leaves it as it was.
    if (booExisteFichero(registro) &&
        preguntar(strMensaje(kTitulo),
                  strMensaje(kExistePregunta) + u" :\n\n"_s + registro + u"\n\n"_s + strMensaje(kExisteSustituir),
                  Botones::SiNo, Respuesta::Si) != Respuesta::Si)
      return false;
  }

  iImpresion& impresion = *entorno_.objGesImpresion();
  vista_.PunteroEspera(true);
  const bool escrito = impresion.booGenerarFicheroImpresion(false, datos, e.raiz, true);
  vista_.PunteroEspera(false);
  mostrar(impresion.colMensajes());
  if (!escrito) return false;

  if (a.strFicAnterior.isEmpty()) {
    // The path is emptied so that the parameter file names no data for last year. The temporary
    // file itself remains in the run's list and is deleted with the others.
    datosAnterior.clear();
  } else {
    // Last year's declaration is needed only to write its print data, so this pointer lets go of
    // it at the end of the block.
    std::shared_ptr<DatosDeclaracion> anterior;
    if (!entorno_.booAbrirDeclaracionTemporal(a.strFicAnterior, anterior) || !anterior) return false;
    vista_.PunteroEspera(true);
    const bool escritoAnterior = impresion.booGenerarFicheroImpresion(false, datosAnterior, anterior->objRegistroRaiz(), true);
    vista_.PunteroEspera(false);
    mostrar(impresion.colMensajes());
    if (!escritoAnterior) return false;
  }

  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  const ParametrosRegistro p =
      objParametros(a, datos, datosAnterior, errores, registro, servidor ? servidor->strIdioma() : u"CAS"_s);
  QString error;
  if (!p.booEscribir(parametros, error)) {
    informar(vista_.strCaption(), strMensaje(kSinParametros).arg(parametros, error));
    return false;
  }

  bool correcta = false;
  const bool ejecutado = impresion.booLanzarModuloImpresion(
      strComponerRuta(entorno_.strCarpetaPrograma(), u"REGMER\\QVMREG03.EXE"_s), parametros, errores, correcta);
  mostrar(impresion.colMensajes());
  // When printing, success means only that the program ran, and correcta is not consulted. In
  // data-file mode correcta must be true as well before the output file is looked for.
  if (!ejecutado || registro.trimmed().isEmpty()) return ejecutado;
  // A grave log has been opened for the user already; an earlier file
  // that is still there is not this run's.
  if (!correcta) return false;
  // The run counts as completed in both branches: a program that reported no grave error but left
  // no file still returns true, with the log opened in place of the announcement.
  if (booExisteFichero(registro)) {
    informar(strMensaje(kTitulo), strMensaje(kEscrito) + u" :\n\n"_s + registro);
    // Only EUS selects the E page; any other language, or no server at all, gets the C page.
    const bool euskera = servidor && servidor->strIdioma() == u"EUS";
    vista_.AbrirDocumentoPDF(strComponerRuta(entorno_.strCarpetaPrograma(),
                                             euskera ? u"\\_HTML\\RM03E.HTM"_s : u"\\_HTML\\RM03C.HTM"_s));
  } else {
    vista_.AbrirDocumentoPDF(errores);
  }
  return true;
}

}  // namespace quelt
