/*
 * Builds a working declaration on a temporary copy of the template file and lets the page classes
 * run against it inside a test. The environment owns the server, connection, declaration and rule
 * engine, and answers the calls pages make to their surroundings, passing the screen transfers to
 * the interface agent. The fixture installs that environment and a page factory globally, keeps
 * the previous ones, and puts them back when the test ends. The remaining helpers drive pages
 * through their widgets and check titles, boxes, detail buttons and focus order.
 */
#include "entornoestados.h"

#include "common/interaccionusuario.h"
#include "controls/edtext.h"
#include "pages/template/fabricapaginasmotor.h"
#include "pages/template/logic/fabricapaginas.h"
#include "pages/template/pantallaapartado.h"
#include "paginasprueba.h"
#include "rutas.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/campopantalla.h"
#include "sibling/conexionbd.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionpantalla.h"
#include "sibling/idiomaactual.h"
#include "sibling/informevalidacion.h"
#include "sibling/lectorreglas.h"
#include "sibling/mensajevalidacion.h"
#include "sibling/motorreglas.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

// Each step needs the one before it, and every early return leaves listo_ false, so callers must
// check booListo() before relying on the environment. The engine, for instance, is still null if
// the template could not be copied.
EntornoEstados::EntornoEstados(const QString& carpeta, const QString& modelo) {
  const QDir programa(carpetaPrograma());
  servidor_ = std::make_unique<ServidorAplicaciones>();
  servidor_->Inicializar();
  servidor_->objBDLectura().strRuta(programa.filePath(u"QUELTR03.MDB"_s));
  if (!servidor_->objBDLectura().booAbrir() || !servidor_->CargarDefiniciones(u"DECLARACION"_s)) return;
  fichero_ = QDir(carpeta).filePath(u"2003PRUE.S03"_s);
  if (!QFile::copy(programa.filePath(u"_NEW/NEW.MDB"_s), fichero_)) return;
  // QFile::copy carries the source's permissions over, so a read-only template would give a copy
  // that cannot be written to.
  QFile::setPermissions(fichero_, QFile::ReadOwner | QFile::WriteOwner);
  TablaReglas tabla;
  LectorReglas lector(tabla);
  // Formulas and validations are read from the definitions database, not from the declaration
  // file, so reopening a declaration leaves the engine as it is.
  if (!lector.booLeerBaseDatos(servidor_->objBDLectura().objBaseDatos(),
                               {LectorReglas::Clase::Formulas, LectorReglas::Clase::Validaciones})) {
    ADD_FAILURE() << lector.colErrores().join(u'\n').toStdString();
    return;
  }
  auto motor = std::make_shared<MotorReglas>(tabla);
  EXPECT_TRUE(motor->colErrores().isEmpty()) << motor->colErrores().join(u'\n').toStdString();
  motor_ = motor;
  // The agent receives a plain pointer to the server. It is declared after servidor_ in the class
  // and is therefore destroyed first.
  agente_ = std::make_unique<AgenteInterface>(servidor_.get());
  listo_ = booCargar();
  if (listo_) poner(u"DECLARACION"_s, u"MODELO"_s, modelo);
}

EntornoEstados::~EntornoEstados() = default;

bool EntornoEstados::booCargar() {
  // Also used for reopening, so it replaces both the connection and the declaration. The
  // connection must be open before the declaration loads from it.
  conexion_ = std::make_unique<ConexionBD>();
  conexion_->strRuta(fichero_);
  if (!conexion_->booAbrir()) return false;
  declaracion_ = std::make_shared<DatosDeclaracion>(*servidor_);
  return declaracion_->booCargar(*conexion_, true);
}

bool EntornoEstados::booGuardar() { return declaracion_ && declaracion_->booGuardar(); }

bool EntornoEstados::booReabrir() {
  // The declaration was loaded through this connection, so it is released first. Nothing is saved
  // here: changes not yet written with booGuardar are lost.
  declaracion_.reset();
  conexion_.reset();
  return booCargar();
}

RegistroPtr EntornoEstados::objRegistroRaiz() { return declaracion_ ? declaracion_->objRegistroRaiz() : nullptr; }

void EntornoEstados::Inicializar(FormularioPagina& formulario, DefinicionPantalla& definicion, int modo) {
  agente_->Inicializar(formulario, definicion, modo);
}

void EntornoEstados::Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion,
                             const RegistroPtr& registro, int modo, const RegistroPtr& raiz,
                             ColeccionRegistros& registros) {
  agente_->Mem_Pan(formulario, definicion, registro, modo, raiz, registros);
}

void EntornoEstados::Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion,
                             const RegistroPtr& registro, ColeccionRegistros& registros) {
  agente_->Pan_Mem(formulario, definicion, registro, registros);
}

void EntornoEstados::EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) {
  agente_->EsperarFormulario(formulario, estado);
}

std::unique_ptr<CalculadoraPantalla> EntornoEstados::objNuevaCalculadora(const QString& clave) {
  // Each call makes a new calculator for the page key, and all of them share the one rule engine.
  return std::make_unique<CalculadoraPantalla>(clave, motor_);
}

void EntornoEstados::MostrarMensajeValidacion(FormularioPagina& formulario, const DefinicionPantalla* definicion,
                                              const InformeValidacion& informe, QString& titulo) {
  // Messages count from 1, and only the first is shown. With no messages there is neither a notice
  // nor a change of focus.
  const MensajeValidacion* m = informe.lngNumMensajes() > 0 ? informe.objMensaje(1) : nullptr;
  if (!m) return;
  informar(titulo, MensajeValidacion::strComponerTexto(
                       servidor_->strMensaje(m->strGrupo(), m->strNumero(), {}, u"MENSAJES_VALIDACION"_s),
                       m->strTextoAdicional()));
  // Focus moves after the notice, and only when the message names a field and a definition was
  // given to look it up in.
  if (definicion && !m->strCampo().isEmpty())
    agente_->EnfocarCampo(formulario, const_cast<DefinicionPantalla&>(*definicion), m->strCampo());
}

void EntornoEstados::Ejecutar(const QString& accion, qint32 tipoAccion, qint16, const QString&, const QString&,
                              bool, const std::shared_ptr<ColeccionRegistros>& registros) {
  // Only action types 1 and 2 open a page; anything else returns without recalculating. The
  // caller's collection is passed on for type 1 alone, and type 2 gets null.
  if (accion.isEmpty() || (tipoAccion != 1 && tipoAccion != 2)) return;
  opener_.PanMantenimiento(accion, tipoAccion == 1 ? registros : nullptr);
  CalcularDeclaracion();
}

void EntornoEstados::CalcularDeclaracion() {
  if (const RegistroPtr raiz = objRegistroRaiz()) motor_->CalcularDeclaracion(raiz);
}

RegistroPtr EntornoEstados::registro(const QString& nombre) {
  const RegistroPtr raiz = objRegistroRaiz();
  if (!raiz) return nullptr;
  // DECLARACION, in any letter case, means the root itself; other names are looked up beneath it.
  // The result is null when no declaration is loaded.
  if (nombre.compare(u"DECLARACION"_s, Qt::CaseInsensitive) == 0) return raiz;
  return RegistroDatos::objRegistroDeclaracion(raiz, nombre);
}

QString EntornoEstados::importe(const QString& nombre, const QString& campo) {
  const RegistroPtr r = registro(nombre);
  // The marker text keeps a missing record apart from a field without a value, which reads as an
  // empty string.
  return r ? r->strValor(campo) : u"(sin registro)"_s;
}

void EntornoEstados::poner(const QString& nombre, const QString& campo, const QString& valorBaseDatos) {
  const RegistroPtr r = registro(nombre);
  ASSERT_TRUE(r) << nombre.toStdString();
  ASSERT_TRUE(r->strValor(campo, valorBaseDatos)) << nombre.toStdString() << "." << campo.toStdString();
}

ConexionBD& EntornoEstados::definiciones() { return servidor_->objBDLectura(); }

// The language is saved in the initialiser list, before the environment is built. Ownership of the
// environment then passes to the installer, so entorno_ is only a borrowed pointer, usable while
// that environment stays installed.
PruebaEstados::PruebaEstados(const QString& modelo) : idiomaAnterior_(idiomaActual()) {
  auto entorno = std::make_unique<EntornoEstados>(carpeta_.path(), modelo);
  entorno_ = entorno.get();
  EXPECT_TRUE(entorno_->booListo()) << interaccion_.textos().join(u'\n').toStdString();
  entornoAnterior_ = instalarEntornoPaginas(std::move(entorno));
  fabricaAnterior_ = instalarFabricaPaginas(std::make_unique<FabricaPaginasMotor>(ganchos_));
}

PruebaEstados::~PruebaEstados() {
  // This runs before the members are destroyed, so the factory is taken out while ganchos_ still
  // exists. The factory goes before the environment, the reverse of the order of installation.
  establecerIdiomaActual(idiomaAnterior_);
  instalarFabricaPaginas(std::move(fabricaAnterior_));
  instalarEntornoPaginas(std::move(entornoAnterior_));
}

void PruebaEstados::abrir(const QString& clave) {
  entorno_->Ejecutar(clave, 1, -1, QString(), QString(), false, nullptr);
}

void PruebaEstados::teclear(PantallaApartado& pagina, int indice, const QString& texto, int siguiente) {
  // Focus moves only in the active window.
  if (!pagina.isActiveWindow()) {
    pagina.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&pagina));
  }
  PaginasPrueba::teclear(pagina, indice, texto, siguiente);
}

std::unique_ptr<PantallaApartado> PruebaEstados::objMostrar(const QString& ventana, const QString& clave) {
  // Uses the program-wide hook registry instead of the fixture's ganchos_, which the installed
  // factory was built with.
  FabricaPaginasMotor fabrica(RegistroGanchos::instancia());
  std::unique_ptr<PaginaSeccion> hecha = fabrica.objNuevaPagina(ventana, clave);
  // The type is checked before ownership is released, so a page of another type is still destroyed
  // by its unique_ptr. A null page takes the same exit.
  if (!dynamic_cast<PantallaApartado*>(hecha.get())) return nullptr;
  std::unique_ptr<PantallaApartado> pagina(static_cast<PantallaApartado*>(hecha.release()));
  pagina->Mostrar(false);
  return pagina;
}

void PruebaEstados::comprobarTextos(PantallaApartado& pagina, const QString& titulo, const QStringList& etiquetas) {
  EXPECT_EQ(pagina.strTitulo(), titulo);
  auto* rotulo = qobject_cast<QLabel*>(pagina.objWidget(u"lblTitulo"_s, 0));
  ASSERT_NE(rotulo, nullptr);
  EXPECT_EQ(rotulo->text(), titulo);
  // The count catches boxes beyond the expected ones; the loop then requires a label and a box at
  // every index from 0. Three labels mean exactly three boxes, numbered 0 to 2.
  EXPECT_EQ(pagina.findChildren<edText*>().size(), etiquetas.size());
  for (int i = 0; i < etiquetas.size(); ++i) {
    auto* etiqueta = qobject_cast<QLabel*>(pagina.objWidget(u"lbl"_s, i));
    ASSERT_NE(etiqueta, nullptr) << i;
    EXPECT_EQ(etiqueta->text(), etiquetas[i]) << i;
    EXPECT_NE(PaginasPrueba::caja(pagina, i), nullptr) << i;
  }
}

QStringList PruebaEstados::colDetalles(const PantallaApartado& pagina) {
  QStringList detalles;
  for (const ControlDiseno* b : pagina.objDiseno().colBotonesDetalle()) {
    EXPECT_EQ(b->strNombre, u"cmdPantalla"_s);
    EXPECT_EQ(b->strCaption(), u"..."_s);
    // The list's size before the append is the button's expected index: 0 for the first, 1 for the
    // second.
    EXPECT_EQ(b->intIndice, detalles.size());
    detalles << b->strPantalla;
  }
  return detalles;
}

void PruebaEstados::comprobarRegistrosDisjuntos(const QString& resumen, const QStringList& detalles,
                                                const QString& sufijo) {
  const DefPantallaPtr propia = entorno().servidor().objDefPantalla(resumen);
  ASSERT_TRUE(propia);
  const QStringList propios = propia->colRegistros();
  EXPECT_FALSE(propios.isEmpty());
  // Counts the detail pages actually compared, so a suffix that matches nothing fails instead of
  // passing with no check made.
  int vistos = 0;
  for (const QString& d : detalles) {
    if (!d.endsWith(sufijo)) continue;
    const DefPantallaPtr detalle = entorno().servidor().objDefPantalla(d);
    ASSERT_TRUE(detalle) << d.toStdString();
    EXPECT_FALSE(detalle->colRegistros().isEmpty());
    for (const QString& r : detalle->colRegistros()) EXPECT_FALSE(propios.contains(r)) << r.toStdString();
    ++vistos;
  }
  EXPECT_GT(vistos, 0);
}

void PruebaEstados::detalle(PantallaApartado& resumen, int boton, const QString& ventana,
                            std::function<void(PantallaApartado&)> enDetalle) {
  // The callback is registered before the button is pressed, because the flag and the summary's
  // unlocked state are checked right after the press returns. The flag shows that the detail page
  // really appeared.
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(ventana, [&](PantallaApartado& pagina) {
    visto = true;
    EXPECT_FALSE(resumen.objWidget(u"fraArea"_s)->isEnabled());
    enDetalle(pagina);
  });
  PaginasPrueba::pulsar(resumen, u"cmdPantalla"_s, boton);
  EXPECT_TRUE(visto) << ventana.toStdString();
  EXPECT_TRUE(resumen.objWidget(u"fraArea"_s)->isEnabled());
  EXPECT_EQ(resumen.focusWidget(), resumen.objWidget(u"cmdPantalla"_s, boton));
}

QWidget* PruebaEstados::objWidget(PantallaApartado& pagina, const QString& referencia) {
  if (!referencia.contains(u'(')) return pagina.objWidget(referencia);
  // "edText(3)" splits at the parenthesis into "edText" and "3)"; dropping the last character
  // leaves 3 as the index. A reference without a parenthesis is looked up by name alone.
  return pagina.objWidget(referencia.section(u'(', 0, 0), referencia.section(u'(', 1).chopped(1).toInt());
}

QStringList PruebaEstados::cadenaFoco(PantallaApartado& pagina, const QStringList& referencias) {
  // Maps widgets back to their references so the walk can skip anything not asked about. A
  // reference with no widget is left out and so will be missing from the result. The list must not
  // be empty, and its first reference must exist, since the walk starts there.
  QHash<QWidget*, QString> porWidget;
  for (const QString& r : referencias)
    if (QWidget* w = objWidget(pagina, r)) porWidget.insert(w, r);
  QStringList orden;
  QWidget* primero = objWidget(pagina, referencias.first());
  QWidget* w = primero;
  // The focus chain is circular, so the walk normally ends on returning to the first widget. The
  // size limit ends it if the chain loops without passing the first again: with three references
  // it stops at a fourth entry, which also makes the result differ from the expected order.
  do {
    if (porWidget.contains(w)) orden << porWidget.value(w);
    w = w->nextInFocusChain();
  } while (w && w != primero && orden.size() <= referencias.size());
  return orden;
}

}  // namespace quelt::pruebas
