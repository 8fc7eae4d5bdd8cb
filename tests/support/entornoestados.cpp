/*
 * Reads a definitions database into a rule engine and puts a declaration through it in two ways:
 * as one whole calculation, and page by page on copies of its records. The environment holds the
 * declaration and the engine, which every calculator it makes shares. The fixture gives the
 * environment to the object that installs it and keeps a plain pointer for its own calls. Its
 * checks enter amounts, calculate, read the computed fields back in cents, and repeat this after
 * reopening the declaration, so both ways must agree.
 */
#include "entornoestados.h"

#include "common/moneda.h"
#include "pages/template/fabricapaginasmotor.h"
#include "pages/template/pantallaapartado.h"
#include "program/ganchospaginas.h"
#include "paginasprueba.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/campopantalla.h"
#include "sibling/coleccionregistros.h"
#include "sibling/conexionbd.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionpantalla.h"
#include "sibling/definicionregistro.h"
#include "sibling/informevalidacion.h"
#include "sibling/lectorreglas.h"
#include "sibling/motorreglas.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

// Both early returns leave motor_ null and skip Terminar, so a test must not go on to calculate
// with an environment that failed here. Terminar is called last, once the engine is in place.
EntornoEstados::EntornoEstados(const QString& carpeta) : EntornoDefiniciones(carpeta, u"2003PRUE.S03"_s) {
  if (!booDefiniciones()) return;
  TablaReglas tabla;
  LectorReglas lector(tabla);
  if (!lector.booLeerBaseDatos(servidor_->objBDLectura(),
                               {LectorReglas::Clase::Formulas, LectorReglas::Clase::Validaciones,
                                LectorReglas::Clase::Parametros})) {
    // Fatal gtest assertions cannot be used in a constructor, so the failure is recorded here and
    // the plain return does the stopping.
    ADD_FAILURE() << lector.colErrores().join(u'\n').toStdString();
    return;
  }
  auto motor = std::make_shared<MotorReglas>(tabla);
  // Errors found while the engine is built fail the test but do not stop the setup: motor_ is
  // still set and Terminar still runs.
  EXPECT_TRUE(motor->colErrores().isEmpty()) << motor->colErrores().join(u'\n').toStdString();
  motor_ = motor;
  Terminar();
}

EntornoEstados::~EntornoEstados() = default;

// Null while no declaration is open, because Cerrar resets the pointer; CalcularDeclaracion relies
// on this to do nothing then.
RegistroPtr EntornoEstados::objRegistroRaiz() { return declaracion_ ? declaracion_->objRegistroRaiz() : nullptr; }

std::unique_ptr<CalculadoraPantalla> EntornoEstados::objNuevaCalculadora(const QString& clave) {
  return std::make_unique<CalculadoraPantalla>(clave, motor_);
}

// Any other kind of action, or an empty one, returns before the recalculation, so the declaration
// keeps its figures as they were.
void EntornoEstados::Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16, const QString&, const QString&,
                              bool, const std::shared_ptr<ColeccionRegistros>& registros) {
  if (accion.isEmpty() ||
      (tipoAccion != TipoAccion::PanMantenimiento && tipoAccion != TipoAccion::PanMantenimientoSinRegistros))
    return;
  // For PanMantenimientoSinRegistros the caller's collection is dropped, even if one was passed.
  opener_.PanMantenimiento(accion, tipoAccion == TipoAccion::PanMantenimiento ? registros : nullptr);
  CalcularDeclaracion();
}

void EntornoEstados::CalcularDeclaracion() {
  if (const RegistroPtr raiz = objRegistroRaiz()) motor_->CalcularDeclaracion(raiz);
}

// A missing record gives a text of its own instead of "", so a check that expects an empty field
// cannot pass because the record is absent.
QString EntornoEstados::importe(const QString& nombre, const QString& campo) {
  const RegistroPtr r = registro(nombre);
  return r ? r->strValor(campo) : u"(sin registro)"_s;
}

// A failed assertion leaves this method only: the amounts before it stay set, the later ones are
// not entered, and the caller carries on.
void EntornoEstados::entrar(const std::vector<Importe>& importes) {
  for (const Importe& i : importes) {
    const RegistroPtr r = registro(QString::fromUtf16(i.registro));
    ASSERT_TRUE(r) << QString::fromUtf16(i.registro).toStdString();
    ASSERT_TRUE(r->curValor(QString::fromUtf16(i.campo), Moneda::desdeUnidades(i.euros)))
        << QString::fromUtf16(i.campo).toStdString();
  }
}

// Starts from the engine's formulas, not from the records' fields, so typed fields that no formula
// computes never appear in the result. A page key without a definition adds nothing here, whereas
// CalcularPorPaginas fails on it.
QHash<QString, qint64> EntornoEstados::colCalculadas(const QStringList& paginas) {
  QStringList registros;
  for (const QString& clave : paginas)
    if (const DefPantallaPtr def = servidor_->objDefPantalla(clave)) registros += def->colRegistros();
  QHash<QString, qint64> valores;
  for (const TablaReglas::Formula& f : motor_->objTabla().colFormulas()) {
    if (!registros.contains(f.destino.registro, Qt::CaseInsensitive)) continue;
    // The fields of list rows (a row definition has a row key) are left out.
    const DefRegistroPtr def = servidor_->objDefRegistro(f.destino.registro);
    if (def && def->intIndiceCampo(u"CLAVE_INSERCION"_s) >= 0) continue;
    const RegistroPtr r = registro(f.destino.registro);
    // The -1 for a missing record keeps it apart from an empty field, which counts as 0. Several
    // formulas with the same destination share one entry.
    valores.insert(f.destino.registro + u'.' + f.destino.campo, r ? r->curValor(f.destino.campo).centimos() : -1);
  }
  return valores;
}

void EntornoEstados::CalcularPorPaginas(const QStringList& paginas, const std::vector<Importe>& importes) {
  // Amounts of records that none of the pages holds stand in the declaration.
  QSet<QString> enPaginas;
  for (const QString& clave : paginas)
    if (const DefPantallaPtr def = servidor_->objDefPantalla(clave))
      for (const QString& nombre : def->colRegistros()) enPaginas.insert(nombre);
  std::vector<Importe> fuera;
  for (const Importe& i : importes)
    if (!enPaginas.contains(QString::fromUtf16(i.registro))) fuera.push_back(i);
  // Set before the first page, because the calculators receive the root record as well as the
  // page's own copies.
  entrar(fuera);
  for (const QString& clave : paginas) {
    SCOPED_TRACE(clave.toStdString());
    const DefPantallaPtr def = servidor_->objDefPantalla(clave);
    ASSERT_TRUE(def);
    ColeccionRegistros copias;
    for (const QString& nombre : def->colRegistros()) {
      // Typing into a copy keeps the declaration unchanged until the page is finished. A record
      // held by two pages is copied again for the second, with the first page's results in it, and
      // its amounts are typed again.
      const RegistroPtr copia = registro(nombre)->objCopia(0);
      for (const Importe& i : importes) {
        if (nombre == QString::fromUtf16(i.registro)) {
          ASSERT_TRUE(copia->curValor(QString::fromUtf16(i.campo), Moneda::desdeUnidades(i.euros)));
        }
      }
      copias.Agregar(copia, nombre);
    }
    CalculadoraPantalla(clave, motor_).Calcular(copias, objRegistroRaiz());
    // Validation runs after the calculation, on the computed copies. The report is filled but not
    // read, so its messages do not fail a test.
    InformeValidacion informe;
    CalculadoraPantalla(clave, motor_).Validar(copias, objRegistroRaiz(), informe);
    // The collection counts from 1, and its keys are the record names given to Agregar, which lead
    // each copy back to its original. The next page then starts from these results.
    for (qint32 i = 1; i <= copias.intNumElementos(); ++i)
      registro(copias.strClave(i))->CopiarDesde(*copias.objElemento(i));
  }
}

ConexionBD& EntornoEstados::definiciones() { return servidor_->objBDLectura(); }

PruebaEstados::PruebaEstados() {
  auto entorno = std::make_unique<EntornoEstados>(carpeta_.path());
  // Taken before the move: from then on paginas_ owns the environment, and this pointer is good
  // only while it does.
  entorno_ = entorno.get();
  EXPECT_TRUE(entorno_->booListo()) << interaccion_.textos().join(u'\n').toStdString();
  paginas_ = std::make_unique<PaginasDelPrograma>(std::move(entorno));
}

// paginas_ is declared after interaccion_ and carpeta_, so it is destroyed before them, while the
// recorder and the temporary directory still exist.
PruebaEstados::~PruebaEstados() = default;

void PruebaEstados::abrir(const QString& clave) {
  entorno_->Ejecutar(clave, TipoAccion::PanMantenimiento, -1, QString(), QString(), false, nullptr);
}

std::unique_ptr<PantallaApartado> PruebaEstados::mostrar(const QString& ventana, const QString& clave) {
  FabricaPaginasMotor fabrica(registroGanchosPrograma());
  std::unique_ptr<PaginaSeccion> hecha = fabrica.objNuevaPagina(ventana, clave);
  auto* pagina = dynamic_cast<PantallaApartado*>(hecha.get());
  if (!pagina) {
    ADD_FAILURE() << clave.toStdString() << ": " << interaccion_.textos().join(u'\n').toStdString();
    return nullptr;
  }
  // Released only once the cast has succeeded; on the failure path above, hecha still owns the
  // page and destroys it.
  hecha.release();
  std::unique_ptr<PantallaApartado> mostrada(pagina);
  mostrada->Mostrar(false);
  EXPECT_EQ(mostrada->Estado(), 4);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  return mostrada;
}

void PruebaEstados::comprobarCalculos(const QStringList& paginas, const std::vector<Importe>& entradas,
                                      const std::vector<Importe>& esperados) {
  // The whole declaration, without opening any page.
  entorno_->entrar(entradas);
  entorno_->CalcularDeclaracion();
  const QHash<QString, qint64> declaracion = entorno_->colCalculadas(paginas);
  // Expects 0 in each computed field, then overwrites those listed: 1500 euros become 150000
  // cents. A listed field that no formula computes adds a key that the declaration's result lacks,
  // so the comparison fails instead of ignoring it.
  QHash<QString, qint64> esperadas = declaracion;
  for (auto it = esperadas.begin(); it != esperadas.end(); ++it) it.value() = 0;
  for (const Importe& i : esperados)
    esperadas.insert(QString::fromUtf16(i.registro) + u'.' + QString::fromUtf16(i.campo), i.euros * 100);
  EXPECT_EQ(declaracion, esperadas);

  // The same amounts typed page by page.
  ASSERT_TRUE(entorno_->booReabrir());
  entorno_->CalcularPorPaginas(paginas, entradas);
  EXPECT_EQ(entorno_->colCalculadas(paginas), declaracion);

  // And a further calculation of the whole declaration changes nothing.
  entorno_->CalcularDeclaracion();
  // Shows that the page order left no formula out of date: if a later page had changed something
  // an earlier one uses, this calculation would move a figure.
  EXPECT_EQ(entorno_->colCalculadas(paginas), declaracion);
}

void PruebaEstados::comprobarGuardado(const QList<std::pair<QString, QString>>& esperados) {
  // Runs before saving and after reloading, with `momento` telling the two apart in a failure. The
  // name is split at the first dot: "ACTIVO_200.TOTAL" gives record ACTIVO_200 and field TOTAL.
  auto comprobar = [&](const char* momento) {
    for (const auto& [campo, valor] : esperados)
      EXPECT_EQ(entorno_->importe(campo.section(u'.', 0, 0), campo.section(u'.', 1)), valor)
          << momento << ": " << campo.toStdString();
  };
  comprobar("aceptado");
  ASSERT_TRUE(entorno_->booGuardar());
  ASSERT_TRUE(entorno_->booReabrir());
  comprobar("reabierto");
}

void PruebaEstados::teclear(PantallaApartado& pagina, int indice, const QString& texto, int siguiente) {
  PaginasPrueba::teclearYSalir(pagina, indice, texto, siguiente);
}

}  // namespace quelt::pruebas
