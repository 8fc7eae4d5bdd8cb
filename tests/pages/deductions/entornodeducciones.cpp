#include "entornodeducciones.h"

#include "filadeduccion.h"

#include "common/interaccionusuario.h"
#include "controls/edtext.h"
#include "pages/template/fabricapaginasmotor.h"
#include "pages/template/logic/fabricapaginas.h"
#include "pages/template/registroganchos.h"
#include "program/ganchospaginas.h"
#include "rutas.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/conexionbd.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionpantalla.h"
#include "sibling/definicionregistro.h"
#include "sibling/gestordeducciones.h"
#include "sibling/informevalidacion.h"
#include "sibling/listaregistros.h"
#include "sibling/mensajevalidacion.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

EntornoDeducciones::EntornoDeducciones(const QString& carpeta) {
  const QDir programa(carpetaPrograma());
  servidor_ = std::make_unique<ServidorAplicaciones>();
  servidor_->Inicializar();
  servidor_->objBDLectura().strRuta(programa.filePath(u"QUELTR03.MDB"_s));
  if (!servidor_->objBDLectura().booAbrir() || !servidor_->CargarDefiniciones(u"DECLARACION"_s)) return;
  servidor_->strIdioma(u"CAS"_s);
  fichero_ = QDir(carpeta).filePath(u"2003DEDU.S03"_s);
  listado_ = QDir(carpeta).filePath(u"listado.pdf"_s);
  if (!QFile::copy(programa.filePath(u"_NEW/NEW.MDB"_s), fichero_)) return;
  QFile::setPermissions(fichero_, QFile::ReadOwner | QFile::WriteOwner);
  control_.objServidor(servidor_.get());
  if (!control_.objControlCalculos().booCargar() ||
      !control_.objControlCalculos().objGestorDefRegistros().booCargar(servidor_->objBDLectura()))
    return;
  agente_ = std::make_unique<AgenteInterface>(servidor_.get());
  agente_->strFicheroImpresion(listado_);
  listo_ = booCargar();
  if (listo_) poner(u"DECLARACION"_s, u"MODELO"_s, u"200"_s);
}

EntornoDeducciones::~EntornoDeducciones() { control_.objDeclaracion(nullptr); }

bool EntornoDeducciones::booCargar() {
  conexion_ = std::make_unique<ConexionBD>();
  conexion_->strRuta(fichero_);
  if (!conexion_->booAbrir()) return false;
  auto declaracion = std::make_shared<DatosDeclaracion>(*servidor_);
  if (!declaracion->booCargar(*conexion_, true)) return false;
  control_.objDeclaracion(declaracion);
  control_.booDeclaracionAbierta(true);
  return true;
}

bool EntornoDeducciones::booGuardar() {
  return control_.objDeclaracion() && control_.objDeclaracion()->booGuardar();
}

bool EntornoDeducciones::booReabrir() {
  control_.objDeclaracion(nullptr);
  conexion_.reset();
  return booCargar();
}

RegistroPtr EntornoDeducciones::objRegistroRaiz() { return control_.objRegistroRaiz(); }

GestorDeducciones* EntornoDeducciones::objGestorDeducciones() { return &control_.objGestorDeducciones(); }

GestorDeducciones& EntornoDeducciones::gestor() { return control_.objGestorDeducciones(); }

QString EntornoDeducciones::strClaveDeduccion(const QString& deduccion, bool diferimiento) {
  return gestor().strClave(deduccion, diferimiento);
}

void EntornoDeducciones::Inicializar(FormularioPagina& formulario, DefinicionPantalla& definicion, int modo) {
  agente_->Inicializar(formulario, definicion, modo);
}

void EntornoDeducciones::Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion,
                                 const RegistroPtr& registro, int modo, const RegistroPtr& raiz,
                                 ColeccionRegistros& registros) {
  agente_->Mem_Pan(formulario, definicion, registro, modo, raiz, registros);
}

void EntornoDeducciones::Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion,
                                 const RegistroPtr& registro, ColeccionRegistros& registros) {
  agente_->Pan_Mem(formulario, definicion, registro, registros);
}

void EntornoDeducciones::EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) {
  agente_->EsperarFormulario(formulario, estado, dynamic_cast<QObject*>(&formulario));
}

std::unique_ptr<CalculadoraPantalla> EntornoDeducciones::objNuevaCalculadora(const QString& clave) {
  return control_.objCalculadora(clave);
}

void EntornoDeducciones::MostrarMensajeValidacion(FormularioPagina& formulario, const DefinicionPantalla* definicion,
                                                  const InformeValidacion& informe, QString& titulo) {
  const MensajeValidacion* m = informe.lngNumMensajes() > 0 ? informe.objMensaje(1) : nullptr;
  if (!m) return;
  informar(titulo, MensajeValidacion::strComponerTexto(
                       servidor_->strMensaje(m->strGrupo(), m->strNumero(), {}, u"MENSAJES_VALIDACION"_s),
                       m->strTextoAdicional()));
  if (definicion && !m->strCampo().isEmpty())
    agente_->EnfocarCampo(formulario, const_cast<DefinicionPantalla&>(*definicion), m->strCampo());
}

void EntornoDeducciones::Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros,
                                  const QString& deduccion, bool diferimiento,
                                  const std::shared_ptr<ColeccionRegistros>& registros) {
  if (accion.isEmpty()) return;
  switch (tipoAccion) {
    case TipoAccion::PanMantenimiento: opener_.PanMantenimiento(accion, registros); break;
    case TipoAccion::PanMantenimientoSinRegistros: opener_.PanMantenimiento(accion, nullptr); break;
    case TipoAccion::PanMantenimientoLista: opener_.PanMantenimientoLista(accion, indice, parametros); break;
    case TipoAccion::PanDeduccion: opener_.PanDeduccion(accion, deduccion, diferimiento, registros); break;
    case TipoAccion::PanDeduccionMNT:
      opener_.PanDeduccionMNT(accion, deduccion, diferimiento, indice, parametros);
      break;
    default: return;
  }
  CalcularDeclaracion();
}

QStringList EntornoDeducciones::CalcularDeclaracion() {
  ++calculos_;
  InformeValidacion informe;
  control_.objControlCalculos().CalcularDeclaracion(informe, nullptr, u"1"_s);
  QStringList mensajes;
  for (const MensajeValidacion& m : informe.colMensajes()) mensajes.append(m.strGrupo() + u' ' + m.strNumero());
  return mensajes;
}

RegistroPtr EntornoDeducciones::registro(const QString& nombre) {
  const RegistroPtr raiz = objRegistroRaiz();
  if (!raiz) return nullptr;
  if (nombre.compare(u"DECLARACION"_s, Qt::CaseInsensitive) == 0) return raiz;
  return RegistroDatos::objRegistroDeclaracion(raiz, nombre);
}

ListaPtr EntornoDeducciones::lista(const QString& nombre) {
  const RegistroPtr raiz = objRegistroRaiz();
  return raiz ? RegistroDatos::objListaDeclaracion(raiz, nombre) : nullptr;
}

QString EntornoDeducciones::valor(const QString& nombre, const QString& campo) {
  const RegistroPtr r = registro(nombre);
  return r ? r->strValor(campo) : u"(sin registro)"_s;
}

void EntornoDeducciones::poner(const QString& nombre, const QString& campo, const QString& valorBaseDatos) {
  const RegistroPtr r = registro(nombre);
  ASSERT_TRUE(r) << nombre.toStdString();
  ASSERT_TRUE(r->strValor(campo, valorBaseDatos)) << nombre.toStdString() << "." << campo.toStdString();
}

RegistroPtr EntornoDeducciones::fila(const QString& nombre, const QString& normativa, const QString& concepto,
                                     qint32 ejercicio, const QString& generado, const QString& aplicado,
                                     qint32 primerEjercicio) {
  // The type of a double-taxation concept, as the row editor gives it.
  const RegistroPtr regla = gestor().objNormativa(nombre.chopped(4), primerEjercicio != 0, concepto);
  return agregarFilaDeduccion(objRegistroRaiz(), nombre,
                              {normativa, concepto, ejercicio, generado, aplicado,
                               regla ? regla->strValor(u"TIPO"_s) : QString(), primerEjercicio});
}

PruebaDeducciones::PruebaDeducciones() {
  auto entorno = std::make_unique<EntornoDeducciones>(carpeta_.path());
  entorno_ = entorno.get();
  EXPECT_TRUE(entorno_->booListo()) << interaccion_.textos().join(u'\n').toStdString();
  entornoAnterior_ = instalarEntornoPaginas(std::move(entorno));
  fabricaAnterior_ = instalarFabricaPaginas(std::make_unique<FabricaPaginasMotor>(registroGanchosPrograma()));
}

PruebaDeducciones::~PruebaDeducciones() {
  instalarFabricaPaginas(std::move(fabricaAnterior_));
  instalarEntornoPaginas(std::move(entornoAnterior_));
}

void PruebaDeducciones::esperarVentana(const QString& ventana, std::function<void(QWidget*)> accion) {
  auto* reloj = new QTimer(qApp);
  reloj->setInterval(5);
  QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, ventana, accion] {
    for (QWidget* w : QApplication::allWidgets()) {
      if (w->objectName() != ventana || !w->isVisible()) continue;
      auto* pagina = dynamic_cast<iFormEsperaActiva*>(w);
      // Pages are taken once they wait for the user; the row editor, modal,
      // once it is shown.
      if (pagina && pagina->Estado() != 4 && pagina->Estado() != 0) continue;
      reloj->stop();
      reloj->deleteLater();
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << ventana.toStdString();
      accion(w);
      return;
    }
  });
  reloj->start();
}

void PruebaDeducciones::pulsar(QWidget* ventana, const QString& boton, int indice) {
  QAbstractButton* b = nullptr;
  for (QAbstractButton* candidato : ventana->findChildren<QAbstractButton*>(boton))
    if (indice < 0 || candidato->property("Index").toInt() == indice) b = candidato;
  ASSERT_NE(b, nullptr) << boton.toStdString() << indice;
  QTest::mouseClick(b, Qt::LeftButton);
}

void PruebaDeducciones::teclear(QWidget* ventana, const QString& caja, int indice, const QString& texto) {
  edText* c = nullptr;
  for (edText* candidato : ventana->findChildren<edText*>(caja))
    if (candidato->property("Index").toInt() == indice) c = candidato;
  ASSERT_NE(c, nullptr) << caja.toStdString() << indice;
  c->setFocus(Qt::TabFocusReason);
  c->cajaTexto()->selectAll();
  QTest::keyClicks(c->cajaTexto(), texto);
  // Leaving the box with Tab reads it.
  QTest::keyClick(c->cajaTexto(), Qt::Key_Tab);
}

}  // namespace quelt::pruebas
