/*
 * Drives the import wizard as a small state machine: intPaso_ holds the step, and the button
 * clicks move it. cmd_Click checks the step, runs the slow work in objGestorPGC_ with the buttons
 * off, then shows the next step. The chosen file is read twice, first for its companies and then
 * for the accounts of one of them. objEmpresa_ carries that company from loading through
 * conversion to import.
 */
#include "pages/accounting_plan/logic/asistentepgc.h"

#include "controls/logic/iniusuario.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "pages/accounting_plan/logic/entornopgc.h"
#include "pages/accounting_plan/logic/vistapgc.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kSeccion = u"PGC"_s;
const QString kClave = u"Fichero"_s;

}  // namespace

AsistentePGC::AsistentePGC(VistaPGC& vista, EntornoPGC& entorno)
    : vista_(vista), entorno_(entorno), objGestorPGC_(entorno) {
  // A layout that cannot be loaded has been reported; the wizard opens all
  // the same and then recognises no line.
  objGestorPGC_.booInicializar();
}

QString AsistentePGC::strMensaje(int numero) const {
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  return servidor ? servidor->strMensaje(u"PGC"_s, numero) : QString();
}

void AsistentePGC::Form_Load() {
  vista_.Titulo(strMensaje(6));
  vista_.strFichero(strLeerIni(entorno_.strFicheroIniPrograma(), kSeccion, kClave, QString()));
  MostrarPaso(0);
}

// Sets the three buttons afresh for the step: 0 goes back, 1 forward, 2 closes. Step 0 has neither
// back nor forward, step 2 allows forward only with companies loaded, and step 4 gives the forward
// button message 3 instead of 2.
void AsistentePGC::MostrarPaso(int paso) {
  intPaso_ = paso;
  vista_.MostrarPanel(paso);
  vista_.HabilitarBoton(2, true);
  vista_.HabilitarBoton(0, paso != 0);
  const bool adelante = paso == 2 ? colEmpresas_ && colEmpresas_->lngNumElementos() > 0 : paso != 0;
  vista_.HabilitarBoton(1, adelante);
  vista_.CaptionBoton(1, strMensaje(paso == 4 ? 3 : 2));
}

// Passing true enables the three buttons whatever the step, so callers follow it with MostrarPaso
// to restore the step's own state. Each false needs its true, or the wait cursor stays.
void AsistentePGC::HabilitarBotones(bool habilitado) {
  for (int i = 0; i < 3; ++i) vista_.HabilitarBoton(i, habilitado);
  vista_.PunteroEspera(!habilitado);
}

void AsistentePGC::cmdOpcion_Click(int indice) {
  switch (indice) {
    case 0: MostrarPaso(1); break;
    case 1: entorno_.MostrarAyuda(); break;
    case 2:
      HabilitarBotones(false);
      objGestorPGC_.Configurar();
      HabilitarBotones(true);
      MostrarPaso(intPaso_);
      break;
    default: break;
  }
}

void AsistentePGC::cmdEscoger_Click() {
  PeticionFichero peticion;
  peticion.tipo = TipoDialogoFichero::Abrir;
  peticion.titulo = strMensaje(8);
  peticion.nombreInicial = vista_.strFichero();
  peticion.filtros = {strMensaje(7) + u" (*.*)"_s};
  const QString ruta = interaccion().elegirFichero(peticion);
  // An empty path means no file was picked; the earlier one stays on screen and in the INI file.
  if (ruta.isEmpty()) return;
  vista_.strFichero(ruta);
  EscribirIni(entorno_.strFicheroIniPrograma(), kSeccion, kClave, ruta);
}

bool AsistentePGC::booValidarEstado() {
  int mensaje = 0;
  if (intPaso_ == 1 && vista_.strFichero().trimmed().isEmpty()) mensaje = 4;
  else if (intPaso_ == 1 && !booExisteFichero(vista_.strFichero())) mensaje = 5;
  else if (intPaso_ == 2 && vista_.intEmpresaSeleccionada() < 0) mensaje = 9;
  if (mensaje == 0) return true;
  informar(vista_.strCaption(), strMensaje(mensaje));
  return false;
}

// List elements count from 1 and view rows from 0, so element 3 becomes row 2. The company whose
// NIF equals the declaration's CIF is preselected; if several match, the last one wins, and with
// no CIF none is chosen.
void AsistentePGC::CargarEmpresas() {
  vista_.VaciarEmpresas();
  const RegistroPtr raiz = entorno_.objRegistroRaiz();
  const RegistroPtr identificacion = raiz ? RegistroDatos::objRegistroDeclaracion(raiz, u"DAT_IDEN_EMP_G"_s) : nullptr;
  const QString cif = identificacion ? identificacion->strValor(u"CIF"_s) : QString();
  int elegida = -1;
  for (qint32 i = 1; colEmpresas_ && i <= colEmpresas_->lngNumElementos(); ++i) {
    const QString nif = colEmpresas_->strValor(i, u"NIF"_s);
    vista_.AgregarEmpresa(nif + u' ' + colEmpresas_->strValor(i, u"RAZON_SOCIAL"_s));
    if (!cif.isEmpty() && nif == cif) elegida = i - 1;
  }
  if (elegida >= 0) vista_.SeleccionarEmpresa(elegida);
}

void AsistentePGC::Mem_Pan() {
  vista_.PermitirEventos();
  // Started afresh, so a company shown before does not remain among the records drawn.
  colRegistros_ = ColeccionRegistros();
  if (objEmpresa_) colRegistros_.Agregar(objEmpresa_, u"PGC_EMPRESA"_s);
  vista_.Mem_Pan(colRegistros_);
}

void AsistentePGC::MostrarAvisos() {
  const QStringList& avisos = objGestorPGC_.colAvisos();
  if (!avisos.isEmpty()) informar(vista_.strCaption(), strMensaje(26) + u"\r\n\r\n"_s + avisos.join(u"\r\n"_s));
}

void AsistentePGC::cmd_Click(int indice) {
  if (indice == 0) {
    // Step 2 is skipped for a file without companies, so going back from the accounts then leads
    // to the file step.
    if (intPaso_ == 3) MostrarPaso(vista_.intNumEmpresas() > 0 ? 2 : 1);
    else if (intPaso_ > 0) MostrarPaso(intPaso_ - 1);
    return;
  }
  if (indice == 2) {
    vista_.Descargar();
    return;
  }
  if (indice != 1 || !booValidarEstado()) return;
  const QString fichero = vista_.strFichero().trimmed();
  switch (intPaso_) {
    case 1:
      HabilitarBotones(false);
      colEmpresas_ = objGestorPGC_.objNuevaLista(u"PGC_EMPRESA"_s);
      objGestorPGC_.booCargarDatos(fichero, colEmpresas_, nullptr, nullptr);
      HabilitarBotones(true);
      if (colEmpresas_ && colEmpresas_->lngNumElementos() > 0) {
        CargarEmpresas();
        MostrarPaso(2);
      } else {
        // A file without companies: every account line belongs to one.
        vista_.VaciarEmpresas();
        // The new company has no NIF, and booCargarDatos gives account lines to such a company
        // whatever header they follow.
        objEmpresa_ = objGestorPGC_.objNuevaEmpresa();
        if (colEmpresas_ && objEmpresa_) colEmpresas_->Insertar(0, objEmpresa_);
        objGestorPGC_.booCargarDatos(fichero, nullptr, objEmpresa_, nullptr);
        Mem_Pan();
        MostrarPaso(3);
      }
      break;
    case 2:
      MostrarPaso(3);
      objEmpresa_ = colEmpresas_->objElemento(vista_.intEmpresaSeleccionada() + 1);
      if (objEmpresa_) {
        // A new list replaces the old one because loading adds to it: choosing the same company
        // again would otherwise double its accounts.
        objEmpresa_->objLista(u"PARTIDAS_PGC"_s, objGestorPGC_.objNuevaLista(u"PGC_PARTIDA"_s));
        HabilitarBotones(false);
        objGestorPGC_.booCargarDatos(fichero, nullptr, objEmpresa_, nullptr);
        HabilitarBotones(true);
        MostrarPaso(3);
      }
      Mem_Pan();
      break;
    case 3: {
      HabilitarBotones(false);
      const bool convertido = objEmpresa_ && objGestorPGC_.booConvertirPGC_SOC(objEmpresa_);
      HabilitarBotones(true);
      MostrarPaso(3);
      if (convertido) {
        MostrarPaso(4);
        Mem_Pan();
        MostrarAvisos();
      }
      break;
    }
    case 4: {
      if (preguntar(vista_.strCaption(), strMensaje(10), Botones::SiNoCancelar, Respuesta::Si) != Respuesta::Si)
        return;
      HabilitarBotones(false);
      // objEmpresa_ is set here: step 4 is reached only after a successful conversion, which
      // requires it.
      const bool importado = objGestorPGC_.booImportar(objEmpresa_->objLista(u"PARTIDAS_SOC"_s));
      HabilitarBotones(true);
      MostrarPaso(4);
      MostrarAvisos();
      // Notices alone do not keep the wizard open; a refused field makes importado false and
      // leaves step 4 on screen.
      if (importado) {
        informar(vista_.strCaption(), strMensaje(11));
        vista_.Descargar();
      }
      break;
    }
    default: break;
  }
}

void AsistentePGC::cmdImprimir_Click(int indice) {
  if (indice != 0 && indice != 1) return;
  vista_.PunteroEspera(true);
  vista_.ImprimirLista(indice, QString(), indice == 0 ? u"LISTA_PGC"_s : u"LISTA_SOC"_s);
  vista_.PunteroEspera(false);
}

}  // namespace quelt
