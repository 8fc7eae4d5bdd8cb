/*
 * Gives pages under test a small working program: a real server, a few rules built by hand and a
 * root record made from a definition. Calls from the pages are noted in the diary or counted where
 * a test needs to see them, and then passed on to the interface agent or the openers. One engine
 * serves both the page calculators and the whole calculation that follows each opened page. A
 * separate holder installs the environment and puts the previous one back when it is destroyed.
 */
#include "entornoprueba.h"

#include "definicionesprueba.h"

#include "controls/ayudasventana.h"
#include "sibling/coleccionregistros.h"
#include "pages/template/logic/fabricapaginas.h"
#include "sibling/formulariopagina.h"
#include "sibling/iformesperaactiva.h"
#include "common/interaccionusuario.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/definicionpantalla.h"
#include "sibling/informevalidacion.h"
#include "sibling/motorreglas.h"
#include "sibling/tablareglas.h"
#include "sibling/definicionregistro.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Leaves the operand's type at its default, which here stands for a field; a constant must set
// Tipo::Numero, as `cero` does below.
TablaReglas::Operando campo(const QString& registro, const QString& nombre) {
  TablaReglas::Operando o;
  o.registro = registro;
  o.campo = nombre;
  return o;
}

// TOTAL = A + B of ACTIVO_200 and PASIVO_200; ACTIVO_200.A below 0 is wrong.
std::shared_ptr<const MotorReglas> reglas() {
  TablaReglas tabla;
  for (const QString& r : {u"ACTIVO_200"_s, u"PASIVO_200"_s}) {
    TablaReglas::Formula f;
    f.destino = campo(r, u"TOTAL"_s);
    // Each term is a factor and a field, so A = 3 and B = 4 give 1*3 + 1*4 = 7.
    f.terminos = {{1, campo(r, u"A"_s)}, {1, campo(r, u"B"_s)}};
    tabla.AgregarFormula(f);
  }
  TablaReglas::Validacion v;
  v.registro = u"ACTIVO_200"_s;
  // Group and number together are what MostrarMensajeValidacion uses to look up the text in
  // MENSAJES_VALIDACION.
  v.grupo = u"ACTIVO_200"_s;
  v.campo = u"A"_s;
  v.numero = u"1"_s;
  TablaReglas::Operando cero;
  cero.tipo = TablaReglas::Operando::Tipo::Numero;
  cero.valor = u"0"_s;
  // The condition describes the error, not the valid state: -1 meets it and is refused, 0 does
  // not. It is one alternative made of a single comparison.
  v.condicion.alternativas = {{TablaReglas::Comparacion{false, {}, campo(u"ACTIVO_200"_s, u"A"_s), u"<"_s, cero}}};
  tabla.AgregarValidacion(v);
  return std::make_shared<const MotorReglas>(tabla);
}

}  // namespace

// servidor_ is declared before agente_, so the server exists when the agent receives its pointer
// and outlives it on destruction. A root name without a definition leaves raiz_ null; objRegistro
// then returns null and the calculation does nothing.
EntornoPrueba::EntornoPrueba(const DefinicionesPrueba& definiciones, const QString& raiz)
    : servidor_(definiciones.objServidor()), motor_(reglas()), agente_(servidor_.get()) {
  if (const DefRegistroPtr def = servidor_->objDefRegistro(raiz)) raiz_ = def->objNuevoRegistro();
}

EntornoPrueba::~EntornoPrueba() = default;

RegistroPtr EntornoPrueba::objRegistro(const QString& nombre) const {
  return raiz_ ? RegistroDatos::objRegistroDeclaracion(raiz_, nombre) : nullptr;
}

// Deferred lists are kept under the kind followed by "|D", so kind "X" is looked up as "X|D". A
// key the test has not filled in gives an empty name.
QString EntornoPrueba::strClaveDeduccion(const QString& deduccion, bool diferimiento) {
  return listasDeduccion.value(deduccion + (diferimiento ? u"|D"_s : QString()));
}

void EntornoPrueba::Inicializar(FormularioPagina& formulario, DefinicionPantalla& definicion, int modo) {
  diario << u"inicializa "_s + formulario.strNombre();
  agente_.Inicializar(formulario, definicion, modo);
}

void EntornoPrueba::Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
                            int modo, const RegistroPtr& raiz, ColeccionRegistros& registros) {
  // Counted and noted before the call, so this entry comes ahead of any that the painting itself
  // causes.
  ++intPintados;
  diario << u"pinta "_s + formulario.strNombre();
  agente_.Mem_Pan(formulario, definicion, registro, modo, raiz, registros);
}

void EntornoPrueba::Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
                            ColeccionRegistros& registros) {
  ++intLecturas;
  diario << u"lee "_s + formulario.strNombre();
  agente_.Pan_Mem(formulario, definicion, registro, registros);
}

void EntornoPrueba::EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) {
  // The form interface is not itself a QObject, so the cast looks for one in the actual object and
  // passes null if there is none.
  agente_.EsperarFormulario(formulario, estado, dynamic_cast<QObject*>(&formulario));
}

std::unique_ptr<CalculadoraPantalla> EntornoPrueba::objNuevaCalculadora(const QString& clave) {
  return std::make_unique<CalculadoraPantalla>(clave, motor_);
}

void EntornoPrueba::MostrarMensajeValidacion(FormularioPagina& formulario, const DefinicionPantalla* definicion,
                                             const InformeValidacion& informe, QString& titulo) {
  // Messages count from 1 and only the first is shown; an empty report shows nothing and leaves
  // the focus alone.
  const MensajeValidacion* m = informe.objMensaje(1);
  if (!m) return;
  informar(titulo, MensajeValidacion::strComponerTexto(
                       servidor_->strMensaje(m->strGrupo(), m->strNumero(), {}, u"MENSAJES_VALIDACION"_s),
                       m->strTextoAdicional()));
  // The focus moves after the message has been given. The agent takes a non-const definition,
  // hence the const_cast.
  if (definicion) agente_.EnfocarCampo(formulario, *const_cast<DefinicionPantalla*>(definicion), m->strCampo());
}

void EntornoPrueba::CentrarFormulario(FormularioPagina& formulario, const QString& panel, bool bloquear) {
  // The qualification is needed: the plain name would find this method, which hides the free
  // function.
  quelt::CentrarFormulario(dynamic_cast<QWidget*>(&formulario), panel, bloquear);
}

void EntornoPrueba::Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros,
                             const QString& deduccion, bool diferimiento,
                             const std::shared_ptr<ColeccionRegistros>& registros) {
  // Written before the switch, so an action type not handled below still leaves its "abre" line,
  // but no calculation and no "vuelve". A handled one gives "abre", the entries of the page,
  // "calcula la declaración" and "vuelve", in that order.
  diario << u"abre %1 %2"_s.arg(accion).arg(static_cast<qint32>(tipoAccion));
  switch (tipoAccion) {
    case TipoAccion::PanMantenimiento: opener_.PanMantenimiento(accion, registros); break;
    case TipoAccion::PanMantenimientoSinRegistros: opener_.PanMantenimiento(accion); break;
    case TipoAccion::PanMantenimientoLista: opener_.PanMantenimientoLista(accion, indice, parametros); break;
    case TipoAccion::PanDeduccion: opener_.PanDeduccion(accion, deduccion, diferimiento, registros); break;
    case TipoAccion::PanDeduccionMNT: opener_.PanDeduccionMNT(accion, deduccion, diferimiento, indice, parametros); break;
    case TipoAccion::PanPyGPatrimoniales: opener_.PanPyGPatrimoniales(accion); break;
    default: return;
  }
  CalcularDeclaracion();
  diario << u"vuelve "_s + accion;
}

void EntornoPrueba::CalcularDeclaracion() {
  // Noted even when there is no root record and so nothing is calculated.
  diario << u"calcula la declaración"_s;
  if (raiz_) motor_->CalcularDeclaracion(raiz_);
}

// Takes ownership of the pointer, so the environment must come from new and must not be deleted by
// the test. The one installed until now is kept for the destructor.
PaginasInstaladas::PaginasInstaladas(EntornoPrueba* entorno)
    : entorno_(entorno), entornoAnterior_(instalarEntornoPaginas(std::unique_ptr<EntornoPaginas>(entorno))) {}

// Tests that follow find the earlier environment again; entorno() must not be used after this.
PaginasInstaladas::~PaginasInstaladas() { instalarEntornoPaginas(std::move(entornoAnterior_)); }

}  // namespace quelt::pruebas
