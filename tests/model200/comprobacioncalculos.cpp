/*
 * Runs one calculation case in two ways and requires the same computed amounts from both. First
 * the entries go straight into the declaration and everything is calculated at once; then the
 * declaration is reloaded and the entries go through copies of each page's records, which are
 * copied back page by page. Results are compared as maps from "record.field" to cents, so a
 * difference in a single formula target fails the test. The reload must come between the two runs,
 * or the second would start from amounts already calculated.
 */
#include "comprobacioncalculos.h"

#include "entornoestados.h"

#include "common/moneda.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/coleccionregistros.h"
#include "sibling/definicionpantalla.h"
#include "sibling/informevalidacion.h"
#include "sibling/motorreglas.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Every field a formula computes, with its value in cents (0 when empty).
QHash<QString, qint64> calculadas(EntornoEstados& e) {
  QHash<QString, qint64> valores;
  for (const TablaReglas::Formula& f : e.motor().objTabla().colFormulas()) {
    // A missing record gives -1 rather than 0, so it cannot be mistaken for an empty field.
    const RegistroPtr r = e.registro(f.destino.registro);
    valores.insert(f.destino.registro + u'.' + f.destino.campo, r ? r->curValor(f.destino.campo).centimos() : -1);
  }
  return valores;
}

QHash<QString, qint64> esperados(const CasoCalculo& caso, QHash<QString, qint64> todas) {
  // Starts with every computed field at 0 and then overwrites the expected ones, 12 euros becoming
  // 1200 cents. An expected field that no formula computes adds a key, so the maps differ.
  for (auto it = todas.begin(); it != todas.end(); ++it) it.value() = 0;
  for (const Importe& i : caso.esperados)
    todas.insert(QString::fromUtf16(i.registro) + u'.' + QString::fromUtf16(i.campo), i.euros * 100);
  return todas;
}

}  // namespace

void EntrarEuros(const RegistroPtr& r, const QString& campo, qint64 euros) {
  ASSERT_TRUE(r) << campo.toStdString();
  ASSERT_TRUE(r->curValor(campo, Moneda::desdeUnidades(euros))) << campo.toStdString();
}

void ComprobarPaginasYDeclaracion(EntornoEstados& entorno, const QStringList& paginas, const CasoCalculo& caso) {
  // The whole declaration, without opening any page.
  for (const Importe& i : caso.entradas) {
    SCOPED_TRACE(QString::fromUtf16(i.registro).toStdString());
    EntrarEuros(entorno.registro(QString::fromUtf16(i.registro)), QString::fromUtf16(i.campo), i.euros);
  }
  entorno.CalcularDeclaracion();
  const QHash<QString, qint64> declaracion = calculadas(entorno);
  EXPECT_EQ(declaracion, esperados(caso, declaracion));

  // The same amounts typed page by page: each page calculates its own
  // copies, which are then taken back, and nothing else is calculated.
  ASSERT_TRUE(entorno.booReabrir());
  for (const QString& clave : paginas) {
    SCOPED_TRACE(clave.toStdString());
    const DefPantallaPtr def = entorno.servidor().objDefPantalla(clave);
    ASSERT_TRUE(def);
    ColeccionRegistros copias;
    for (const QString& nombre : def->colRegistros()) {
      // Copied at the moment the page's turn comes, so it carries what earlier pages in the list
      // have already put back.
      const RegistroPtr copia = entorno.registro(nombre)->objCopia(0);
      for (const Importe& i : caso.entradas)
        if (nombre == QString::fromUtf16(i.registro)) EntrarEuros(copia, QString::fromUtf16(i.campo), i.euros);
      copias.Agregar(copia, nombre);
    }
    CalculadoraPantalla(clave, entorno.objMotor()).Calcular(copias, entorno.objRegistroRaiz());
    // Validation runs on the copies before they are taken back, so an amount it altered would show
    // in the comparison below.
    InformeValidacion informe;
    CalculadoraPantalla(clave, entorno.objMotor()).Validar(copias, entorno.objRegistroRaiz(), informe);
    // The collection counts from 1, and each copy is stored under its record's name, which leads
    // back to the record it came from.
    for (qint32 i = 1; i <= copias.intNumElementos(); ++i)
      entorno.registro(copias.strClave(i))->CopiarDesde(*copias.objElemento(i));
  }
  EXPECT_EQ(calculadas(entorno), declaracion);

  // And a further calculation of the whole declaration changes nothing.
  entorno.CalcularDeclaracion();
  EXPECT_EQ(calculadas(entorno), declaracion);
}

}  // namespace quelt::pruebas
