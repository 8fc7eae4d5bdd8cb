/*
 * Gives pages an environment made for tests: it paints and reads controls through the screen
 * definition, does a small calculation and logs those steps in diario, so a test can check their
 * order. Ejecutar opens a page through opener_, recalculates the declaration once the opener
 * returns, then logs the return. The calculators it hands out write into the same counters and
 * diary through a reference, so the environment must outlive them. PaginasInstaladas puts an
 * environment in place for its own lifetime and brings the previous one back afterwards.
 */
#include "entornoprueba.h"

#include "definicionesprueba.h"

#include "controls/ayudasventana.h"
#include "pages/template/logic/calculadorapagina.h"
#include "sibling/coleccionregistros.h"
#include "pages/template/logic/fabricapaginas.h"
#include "pages/template/logic/formulariopagina.h"
#include "pages/template/logic/iformesperaactiva.h"
#include "common/interaccionusuario.h"
#include "sibling/definicionpantalla.h"
#include "sibling/definicionregistro.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// TOTAL = A + B on a record that has the three fields.
bool sumar(RegistroDatos& r) {
  // A record lacking one of the fields is left untouched. The callers ignore the result, so they
  // can pass records of different kinds without filtering them.
  if (!r.booTieneCampo(u"A"_s) || !r.booTieneCampo(u"B"_s) || !r.booTieneCampo(u"TOTAL"_s)) return false;
  r.curValor(u"TOTAL"_s, r.curValor(u"A"_s) + r.curValor(u"B"_s));
  return true;
}

class CalculadoraPrueba final : public CalculadoraPagina {
 public:
  CalculadoraPrueba(EntornoPrueba& entorno, QString clave) : entorno_(entorno), clave_(std::move(clave)) {}

  void Calcular(ColeccionRegistros& registros, const RegistroPtr&) override {
    ++entorno_.intCalculos;
    entorno_.diario << u"calcula "_s + clave_;
    for (qint32 i = 1; i <= registros.intNumElementos(); ++i) sumar(*registros.objElemento(i));
  }

  bool Validar(ColeccionRegistros& registros, const RegistroPtr&, FormularioPagina& formulario,
               DefinicionPantalla* definicion, const QString& titulo) override {
    for (qint32 i = 1; i <= registros.intNumElementos(); ++i) {
      const RegistroPtr r = registros.objElemento(i);
      // Compares in cents: -1 cent is refused, zero passes, and a record without A is skipped. The
      // first negative record ends the check, so one message is shown at most.
      if (!r->booTieneCampo(u"A"_s) || r->curValor(u"A"_s).centimos() >= 0) continue;
      informar(titulo, u"El importe A no puede ser negativo."_s);
      // The definition may be null; the message is then shown without moving the focus.
      if (definicion)
        if (CampoPantalla* campo = definicion->objCampoPorNombre(u"A"_s))
          formulario.booEnfocar(campo->strControl(), campo->intIndex());
      return false;
    }
    return true;
  }

 private:
  EntornoPrueba& entorno_;
  QString clave_;
};

// The record a binding names: among the page's records, else in the
// declaration.
RegistroPtr registroDe(const CampoPantalla& campo, ColeccionRegistros& registros, const RegistroPtr& raiz) {
  if (RegistroPtr r = registros.objRegistro(campo.strRegistro())) return r;
  // Without a root the result is null, which Mem_Pan takes as nothing to paint.
  return raiz ? RegistroDatos::objRegistroDeclaracion(raiz, campo.strRegistro()) : nullptr;
}

}  // namespace

EntornoPrueba::EntornoPrueba(const DefinicionesPrueba& definiciones, const QString& raiz)
    : servidor_(definiciones.objServidor()) {
  // An unknown record name leaves raiz_ null, so the methods that use raiz_ directly test it
  // first.
  if (const DefRegistroPtr def = servidor_->objDefRegistro(raiz)) raiz_ = def->objNuevoRegistro();
}

EntornoPrueba::~EntornoPrueba() = default;

RegistroPtr EntornoPrueba::objRegistro(const QString& nombre) const {
  return raiz_ ? RegistroDatos::objRegistroDeclaracion(raiz_, nombre) : nullptr;
}

QString EntornoPrueba::strClaveDeduccion(const QString& deduccion, bool diferimiento) {
  // Deferred lists have their own entry: deduction "X" with diferimiento set is looked up as
  // "X|D". A key that was not entered gives an empty string.
  return listasDeduccion.value(deduccion + (diferimiento ? u"|D"_s : QString()));
}

void EntornoPrueba::Inicializar(FormularioPagina& formulario, DefinicionPantalla&, int) {
  diario << u"inicializa "_s + formulario.strNombre();
}

void EntornoPrueba::Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr&, int,
                            const RegistroPtr& raiz, ColeccionRegistros& registros) {
  ++intPintados;
  diario << u"pinta "_s + formulario.strNombre();
  for (int i = 1; i <= definicion.intNumCampos(); ++i) {
    const CampoPantalla* campo = definicion.objCampo(i);
    QObject* control = formulario.objControl(campo->strControl(), campo->intIndex());
    const RegistroPtr r = registroDe(*campo, registros, raiz);
    if (control && r) control->setProperty("Text", r->strValor(campo->strCampo()));
  }
}

void EntornoPrueba::Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr&,
                            ColeccionRegistros& registros) {
  ++intLecturas;
  diario << u"lee "_s + formulario.strNombre();
  for (int i = 1; i <= definicion.intNumCampos(); ++i) {
    const CampoPantalla* campo = definicion.objCampo(i);
    QObject* control = formulario.objControl(campo->strControl(), campo->intIndex());
    // Unlike Mem_Pan, this does not fall back to the declaration: a field bound to a record
    // outside the page's collection is painted but not written back.
    const RegistroPtr r = registros.objRegistro(campo->strRegistro());
    if (control && r) r->strValor(campo->strCampo(), control->property("Text").toString());
  }
}

void EntornoPrueba::EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) {
  // Gives up after 20 seconds so that a page which stays open cannot hang the run. Nothing tells
  // the caller which of the two ended the wait; it has to look at Estado().
  const QDeadlineTimer limite(20000);
  while (formulario.Estado() == estado && !limite.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

std::unique_ptr<CalculadoraPagina> EntornoPrueba::objNuevaCalculadora(const QString& clave) {
  return std::make_unique<CalculadoraPrueba>(*this, clave);
}

void EntornoPrueba::CentrarFormulario(FormularioPagina& formulario, const QString& panel, bool bloquear) {
  // The qualified name is needed because this member hides the free function of the same name.
  quelt::CentrarFormulario(dynamic_cast<QWidget*>(&formulario), panel, bloquear);
}

void EntornoPrueba::Ejecutar(const QString& accion, qint32 tipoAccion, qint16 indice, const QString& parametros,
                             const QString& deduccion, bool diferimiento,
                             const std::shared_ptr<ColeccionRegistros>& registros) {
  diario << u"abre %1 %2"_s.arg(accion).arg(tipoAccion);
  switch (tipoAccion) {
    case 1: opener_.PanMantenimiento(accion, registros); break;
    case 2: opener_.PanMantenimiento(accion); break;
    case 3: opener_.PanMantenimientoLista(accion, indice, parametros); break;
    case 5: opener_.PanDeduccion(accion, deduccion, diferimiento, registros); break;
    case 6: opener_.PanDeduccionMNT(accion, deduccion, diferimiento, indice, parametros); break;
    case 7: opener_.PanPyGPatrimoniales(accion); break;
    // Other types, 4 among them, leave the "abre" line in the diary with no recalculation and no
    // "vuelve" line.
    default: return;
  }
  CalcularDeclaracion();
  diario << u"vuelve "_s + accion;
}

void EntornoPrueba::CalcularDeclaracion() {
  diario << u"calcula la declaración"_s;
  if (!raiz_) return;
  const DefRegistroPtr def = raiz_->objDefinicion();
  // Goes one level down: records held directly by the root are summed, while those nested deeper
  // are not visited.
  for (int i = 1; i <= def->intNumCampos(); ++i)
    if (const RegistroPtr hijo = raiz_->objRegistro(def->objCampo(i)->strNombre())) sumar(*hijo);
}

// Takes ownership of the pointer, so the caller must not delete it; entorno_ remains as a plain
// pointer to the same object.
PaginasInstaladas::PaginasInstaladas(EntornoPrueba* entorno)
    : entorno_(entorno), entornoAnterior_(instalarEntornoPaginas(std::unique_ptr<EntornoPaginas>(entorno))) {}

// Nested installations must end in reverse order, or an older environment would be put back too
// early.
PaginasInstaladas::~PaginasInstaladas() { instalarEntornoPaginas(std::move(entornoAnterior_)); }

}  // namespace quelt::pruebas
