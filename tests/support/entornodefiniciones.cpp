/*
 * Gives page tests a working environment on the program's own definitions and a private copy of
 * the template declaration. Construction has two stages: the base constructor opens the server and
 * copies the file, then the derived class calls Terminar, which loads the declaration and hands it
 * over through Abrir. Page calls are passed on to the interface agent, while record access goes to
 * whichever declaration the derived class holds open. PaginasDelPrograma installs such an
 * environment for the length of a test.
 */
#include "entornodefiniciones.h"

#include "common/interaccionusuario.h"
#include "pages/template/fabricapaginasmotor.h"
#include "pages/template/logic/fabricapaginas.h"
#include "program/ganchospaginas.h"
#include "rutas.h"
#include "sibling/conexionbd.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionpantalla.h"
#include "sibling/informevalidacion.h"
#include "sibling/mensajevalidacion.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

// Any failed step returns early with definiciones_ false and agente_ still null, so agente() may
// be used only after a successful start.
EntornoDefiniciones::EntornoDefiniciones(const QString& carpeta, const QString& fichero) {
  const QDir programa(carpetaPrograma());
  servidor_ = std::make_unique<ServidorAplicaciones>();
  servidor_->Inicializar();
  servidor_->objBDLectura().strRuta(programa.filePath(u"QUELTR03.MDB"_s));
  if (!servidor_->objBDLectura().booAbrir() || !servidor_->CargarDefiniciones(u"DECLARACION"_s)) return;
  fichero_ = QDir(carpeta).filePath(fichero);
  // QFile::copy does not overwrite, so fichero must not exist yet in carpeta.
  if (!QFile::copy(programa.filePath(u"_NEW/NEW.MDB"_s), fichero_)) return;
  // The copy takes over the template's permissions; without this a read-only template would give a
  // file that cannot be saved.
  QFile::setPermissions(fichero_, QFile::ReadOwner | QFile::WriteOwner);
  agente_ = std::make_unique<AgenteInterface>(servidor_.get());
  definiciones_ = true;
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares some of them.
EntornoDefiniciones::~EntornoDefiniciones() = default;

// Kept out of the base constructor because booCargar calls Abrir, which is pure virtual there; the
// derived part must exist first. If the definitions failed, the load is not tried.
void EntornoDefiniciones::Terminar() {
  listo_ = definiciones_ && booCargar();
  if (listo_) poner(u"DECLARACION"_s, u"MODELO"_s, u"200"_s);
}

// Abrir is reached only after a full load, so a failure hands nothing to the derived environment.
// The connection stays in a member and remains open after the load.
bool EntornoDefiniciones::booCargar() {
  conexion_ = std::make_unique<ConexionBD>();
  conexion_->strRuta(fichero_);
  if (!conexion_->booAbrir()) return false;
  auto declaracion = std::make_shared<DatosDeclaracion>(*servidor_);
  if (!declaracion->booCargar(*conexion_, true)) return false;
  Abrir(std::move(declaracion));
  return true;
}

// With no declaration open the answer is false and nothing is written.
bool EntornoDefiniciones::booGuardar() { return objAbierta() && objAbierta()->booGuardar(); }

// The declaration is let go before the connection it was loaded from. Nothing is saved here, so a
// test that wants its changes back calls booGuardar first.
bool EntornoDefiniciones::booReabrir() {
  Cerrar();
  conexion_.reset();
  return booCargar();
}

// Null when no declaration is open. The root is matched apart, in any letter case, because it is
// the tree itself and not a record inside it.
RegistroPtr EntornoDefiniciones::registro(const QString& nombre) {
  const RegistroPtr raiz = objRegistroRaiz();
  if (!raiz) return nullptr;
  if (nombre.compare(u"DECLARACION"_s, Qt::CaseInsensitive) == 0) return raiz;
  return RegistroDatos::objRegistroDeclaracion(raiz, nombre);
}

// A failed ASSERT_TRUE returns from this function at once, so a missing record is reported and not
// dereferenced. That macro needs a function returning void.
void EntornoDefiniciones::poner(const QString& nombre, const QString& campo, const QString& valorBaseDatos) {
  const RegistroPtr r = registro(nombre);
  ASSERT_TRUE(r) << nombre.toStdString();
  ASSERT_TRUE(r->strValor(campo, valorBaseDatos)) << nombre.toStdString() << "." << campo.toStdString();
}

void EntornoDefiniciones::Inicializar(FormularioPagina& formulario, DefinicionPantalla& definicion, int modo) {
  agente_->Inicializar(formulario, definicion, modo);
}

void EntornoDefiniciones::Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion,
                                  const RegistroPtr& registro, int modo, const RegistroPtr& raiz,
                                  ColeccionRegistros& registros) {
  agente_->Mem_Pan(formulario, definicion, registro, modo, raiz, registros);
}

void EntornoDefiniciones::Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion,
                                  const RegistroPtr& registro, ColeccionRegistros& registros) {
  agente_->Pan_Mem(formulario, definicion, registro, registros);
}

// The cast goes across from the waiting interface to QObject and gives null if the form is not
// one.
void EntornoDefiniciones::EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) {
  // The wait also ends when the page goes away.
  agente_->EsperarFormulario(formulario, estado, dynamic_cast<QObject*>(&formulario));
}

void EntornoDefiniciones::MostrarMensajeValidacion(FormularioPagina& formulario, const DefinicionPantalla* definicion,
                                                   const InformeValidacion& informe, QString& titulo) {
  // Messages count from 1. An empty report shows nothing and moves no focus.
  const MensajeValidacion* m = informe.lngNumMensajes() > 0 ? informe.objMensaje(1) : nullptr;
  if (!m) return;
  informar(titulo, MensajeValidacion::strComponerTexto(
                       servidor_->strMensaje(m->strGrupo(), m->strNumero(), {}, u"MENSAJES_VALIDACION"_s),
                       m->strTextoAdicional()));
  // The focus moves after the message has been shown, and only if the message names a field. The
  // const_cast is there because EnfocarCampo takes a definition that is not const.
  if (definicion && !m->strCampo().isEmpty())
    agente_->EnfocarCampo(formulario, const_cast<DefinicionPantalla&>(*definicion), m->strCampo());
}

// Each install call returns what it replaced, which is kept here for the destructor.
PaginasDelPrograma::PaginasDelPrograma(std::unique_ptr<EntornoPaginas> entorno)
    : entornoAnterior_(instalarEntornoPaginas(std::move(entorno))),
      fabricaAnterior_(instalarFabricaPaginas(std::make_unique<FabricaPaginasMotor>(registroGanchosPrograma()))) {}

// Undone in reverse order: the factory goes back first, while the test's environment is still
// installed.
PaginasDelPrograma::~PaginasDelPrograma() {
  instalarFabricaPaginas(std::move(fabricaAnterior_));
  instalarEntornoPaginas(std::move(entornoAnterior_));
}

}  // namespace quelt::pruebas
