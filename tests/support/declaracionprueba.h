#pragma once

#include "sibling/punterosdatos.h"
#include "sibling/lectorreglas.h"
#include "sibling/tablareglas.h"

#include "imprimirqt.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace quelt::pruebas {

// Record definitions built in code for tests: each field is "NAME:TYPE",
// child records and lists "NAME:RG:DEFINITION" and "NAME:LS:DEFINITION"
// (definitions of children must be made first).
class DefinicionesRegistrosPrueba {
 public:
  DefRegistroPtr definir(const QString& nombre, const QStringList& campos);
  DefRegistroPtr objDefinicion(const QString& nombre) const { return definiciones_.value(nombre.toUpper()); }

 private:
  QHash<QString, DefRegistroPtr> definiciones_;
};

// The small declaration of the calculation tests: income, result,
// liquidation, regimes, identification, a list of disposals and a kind of
// deduction. Each record as its name and its fields (see DefinicionesRegistrosPrueba),
// children first.
QList<QPair<QString, QStringList>> registrosDeclaracion();
DefinicionesRegistrosPrueba definicionesDeclaracion();

// Sets the fields of a declaration record (database forms); "" clears.
void poner(const RegistroPtr& raiz, const QString& registro,
           const QList<QPair<QString, QString>>& valores);
QString valor(const RegistroPtr& raiz, const QString& registro, const QString& campo);

// The text of rule rows joined by line breaks.
QString lineas(const QStringList& filas);
// Rule rows written compactly for tests, one a line, columns separated by
// "|" (blank lines and "#" lines skipped).
QList<QStringList> filasDe(const QString& texto);
// Reads compact rows into a reader, each with origin "origen:n"; false when
// one of them is refused.
bool leerFilas(LectorReglas& lector, LectorReglas::Clase clase, const QString& texto, const QString& origen);
// The test rules of every kind, compactly (kinds in LectorReglas order).
QString reglasPrueba(LectorReglas::Clase clase);

// The rules of the test declaration, by kind (formulas, validations, states,
// parameters), and a table read from them (the test fails on a faulty row).
QString formulasPrueba();
QString validacionesPrueba();
QString estadosPrueba();
QString parametrosPrueba();
QString deduccionesConfiguracionPrueba();
QString deduccionesNormativasPrueba();
QString deduccionesConceptosPrueba();
QString avisosPrueba();
TablaReglas tablaPrueba();

}  // namespace quelt::pruebas
