#include "entornoestados.h"

#include "common/interaccionusuario.h"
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
#include "sibling/informevalidacion.h"
#include "sibling/lectorreglas.h"
#include "sibling/mensajevalidacion.h"
#include "sibling/motorreglas.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

EntornoEstados::EntornoEstados(const QString& carpeta, const QString& modelo) {
  const QDir programa(carpetaPrograma());
  servidor_ = std::make_unique<ServidorAplicaciones>();
  servidor_->Inicializar();
  servidor_->objBDLectura().strRuta(programa.filePath(u"QUELTR03.MDB"_s));
  if (!servidor_->objBDLectura().booAbrir() || !servidor_->CargarDefiniciones(u"DECLARACION"_s)) return;
  fichero_ = QDir(carpeta).filePath(u"2003PRUE.S03"_s);
  if (!QFile::copy(programa.filePath(u"_NEW/NEW.MDB"_s), fichero_)) return;
  QFile::setPermissions(fichero_, QFile::ReadOwner | QFile::WriteOwner);
  TablaReglas tabla;
  LectorReglas lector(tabla);
  if (!lector.booLeerBaseDatos(servidor_->objBDLectura().objBaseDatos(),
                               {LectorReglas::Clase::Formulas, LectorReglas::Clase::Validaciones})) {
    ADD_FAILURE() << lector.colErrores().join(u'\n').toStdString();
    return;
  }
  auto motor = std::make_shared<MotorReglas>(tabla);
  EXPECT_TRUE(motor->colErrores().isEmpty()) << motor->colErrores().join(u'\n').toStdString();
  motor_ = motor;
  agente_ = std::make_unique<AgenteInterface>(servidor_.get());
  listo_ = booCargar();
  if (listo_) poner(u"DECLARACION"_s, u"MODELO"_s, modelo);
}

EntornoEstados::~EntornoEstados() = default;

bool EntornoEstados::booCargar() {
  conexion_ = std::make_unique<ConexionBD>();
  conexion_->strRuta(fichero_);
  if (!conexion_->booAbrir()) return false;
  declaracion_ = std::make_shared<DatosDeclaracion>(*servidor_);
  return declaracion_->booCargar(*conexion_, true);
}

bool EntornoEstados::booGuardar() { return declaracion_ && declaracion_->booGuardar(); }

bool EntornoEstados::booReabrir() {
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
  return std::make_unique<CalculadoraPantalla>(clave, motor_);
}

void EntornoEstados::MostrarMensajeValidacion(FormularioPagina& formulario, const DefinicionPantalla* definicion,
                                              const InformeValidacion& informe, QString& titulo) {
  const MensajeValidacion* m = informe.lngNumMensajes() > 0 ? informe.objMensaje(1) : nullptr;
  if (!m) return;
  informar(titulo, MensajeValidacion::strComponerTexto(
                       servidor_->strMensaje(m->strGrupo(), m->strNumero(), {}, u"MENSAJES_VALIDACION"_s),
                       m->strTextoAdicional()));
  if (definicion && !m->strCampo().isEmpty())
    agente_->EnfocarCampo(formulario, const_cast<DefinicionPantalla&>(*definicion), m->strCampo());
}

void EntornoEstados::Ejecutar(const QString& accion, qint32 tipoAccion, qint16, const QString&, const QString&,
                              bool, const std::shared_ptr<ColeccionRegistros>& registros) {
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
  if (nombre.compare(u"DECLARACION"_s, Qt::CaseInsensitive) == 0) return raiz;
  return RegistroDatos::objRegistroDeclaracion(raiz, nombre);
}

QString EntornoEstados::importe(const QString& nombre, const QString& campo) {
  const RegistroPtr r = registro(nombre);
  return r ? r->strValor(campo) : u"(sin registro)"_s;
}

void EntornoEstados::poner(const QString& nombre, const QString& campo, const QString& valorBaseDatos) {
  const RegistroPtr r = registro(nombre);
  ASSERT_TRUE(r) << nombre.toStdString();
  ASSERT_TRUE(r->strValor(campo, valorBaseDatos)) << nombre.toStdString() << "." << campo.toStdString();
}

ConexionBD& EntornoEstados::definiciones() { return servidor_->objBDLectura(); }

PruebaEstados::PruebaEstados(const QString& modelo) {
  auto entorno = std::make_unique<EntornoEstados>(carpeta_.path(), modelo);
  entorno_ = entorno.get();
  EXPECT_TRUE(entorno_->booListo()) << interaccion_.textos().join(u'\n').toStdString();
  entornoAnterior_ = instalarEntornoPaginas(std::move(entorno));
  fabricaAnterior_ = instalarFabricaPaginas(std::make_unique<FabricaPaginasMotor>(ganchos_));
}

PruebaEstados::~PruebaEstados() {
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
  PaginasPrueba::teclear(pagina, indice, texto);
  PaginasPrueba::salirDeCaja(pagina, indice, siguiente);
}

QWidget* PruebaEstados::objWidget(PantallaApartado& pagina, const QString& referencia) {
  if (!referencia.contains(u'(')) return pagina.objWidget(referencia);
  return pagina.objWidget(referencia.section(u'(', 0, 0), referencia.section(u'(', 1).chopped(1).toInt());
}

QStringList PruebaEstados::cadenaFoco(PantallaApartado& pagina, const QStringList& referencias) {
  QHash<QWidget*, QString> porWidget;
  for (const QString& r : referencias)
    if (QWidget* w = objWidget(pagina, r)) porWidget.insert(w, r);
  QStringList orden;
  QWidget* primero = objWidget(pagina, referencias.first());
  QWidget* w = primero;
  do {
    if (porWidget.contains(w)) orden << porWidget.value(w);
    w = w->nextInFocusChain();
  } while (w && w != primero && orden.size() <= referencias.size());
  return orden;
}

}  // namespace quelt::pruebas
