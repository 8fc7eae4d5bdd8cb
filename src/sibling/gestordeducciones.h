#pragma once

#include "common/moneda.h"
#include "common/resultado.h"
#include "sibling/punterosdatos.h"
#include "sibling/tablareglas.h"

#include <QList>
#include <QString>

namespace quelt {

class ColeccionRegistros;
class ControlCalculos;
class EstructuraDeclaracion;
class InformeValidacion;
class MotorReglas;
class ServidorAplicaciones;

// The deductions manager: this year's deduction rules, as the deduction
// tables of the rules give them (DED_CONFIGURACION, DED_NORMATIVAS,
// DED_CONCEPTOS; definitions/rules/README.md).
//
// A request names a kind of deduction as the pages ask for it
// ("COMPENSACION_BASES", "DOBLE_IMPOSICION", "CON_LIMITE", "SIN_LIMITE",
// "CBP_GR1" to "CBP_GR4") with the deferral flag; its configuration row
// gives the kind's master record (OBJ_MAESTRO), the list of rows in it
// (OBJ_LISTA), the record of its totals (OBJ_DATOS), the key of its rows in
// the declaration file (CLAVE), whether list 0 of the row editor offers rules
// or types (TIPO_LISTA "NORMATIVA" or "TIPO"), whether automatic application
// is offered (AUTOMATICO "S") and its titles. A master record's name is taken
// as a request too.
class GestorDeducciones {
 public:
  // The fiscal year of the declarations.
  static constexpr qint32 kEjercicio = 2003;

  // An option of the row editor's lists: the code stored in the row and the
  // text shown.
  struct Opcion {
    QString codigo;  // Item("CODIGO")
    QString valor;   // Item("VALOR")
    bool operator==(const Opcion&) const = default;
  };
  using Opciones = QList<Opcion>;

  GestorDeducciones();

  void objServidor(ServidorAplicaciones* servidor) { servidor_ = servidor; }
  // The calculation control whose rules compute the totals of the lists.
  void objControl(ControlCalculos* control) { control_ = control; }

  // Reads the deduction tables from the definitions database of the
  // application server (at start-up), or takes them from rule tables in
  // hand. A missing table or a faulty row is named in colErrores and both
  // answer false; booCargar() also gives them as one message to show
  // (titled "Gestor de Deducciones") in objUltimoFallo.
  bool booCargar();
  bool booCargar(const TablaReglas& tabla);
  // What start-up does: checks that the definitions database holds the
  // three deduction tables and leaves the reading of their rows to the first
  // question asked of the manager, once. A faulty row found then is told
  // once through the server's notices, with booCargar()'s message. With the
  // database closed or a table missing the tables are read at once, and the
  // answer and its message are booCargar()'s.
  bool booPreparar();
  // Whether the rows are still to be read.
  bool booPendiente() const { return pendiente_; }
  const QStringList& colErrores() const { return errores_; }
  Resultado objUltimoFallo() const;

  // The configuration of a request: a record with the text fields
  // OBJ_MAESTRO, OBJ_LISTA, OBJ_DATOS, CLAVE, TIPO_LISTA, AUTOMATICO, DES_CAS,
  // DES_EUS; nullptr for an unknown request. `completo` is kept for callers.
  RegistroPtr objConfiguracion(const QString& deduccion, bool diferimiento, bool completo = true) const;
  // OBJ_MAESTRO, the title in the current language, OBJ_LISTA; "" when unknown.
  QString strDescripcion(const QString& deduccion, bool diferimiento) const;
  QString strTitulo(const QString& deduccion, bool diferimiento) const;
  QString strClave(const QString& deduccion, bool diferimiento) const;
  // The key under which the rows of a list are filed in the declaration file
  // (CLAVE of the configuration whose OBJ_LISTA it is); the name itself when
  // no configuration has it.
  QString strConvertirCodigo(const QString& objLista) const;

  // The options of the row editor's lists: rules or types (list 0), the
  // concepts of a rule or type (list 1), the years in which a concept is
  // generated (list 3) and the first years of a deferred one (list 2).
  Opciones colOpcionesTipo(const QString& deduccion, bool diferimiento, const QString& clase) const;
  Opciones colOpcionesConcepto(const QString& deduccion, bool diferimiento, const QString& clase,
                               const QString& codigo) const;
  Opciones colOpcionesEjercicio(const QString& deduccion, bool diferimiento, const QString& concepto) const;
  Opciones colOpcionesPrimerEjercicio(const QString& deduccion, const QString& concepto, qint32 ejercicio) const;

  // The rule of a concept: a record with NORMATIVA, TIPO and COD_CONCEPTO;
  // nullptr for a concept the kind does not have. `completo` is kept for
  // callers.
  RegistroPtr objNormativa(const QString& deduccion, bool diferimiento, const QString& concepto,
                           bool completo = true) const;
  // A concept generated in a year (and, deferred, first applied in another):
  // a record with COD_CONCEPTO, NORMATIVA, TIPO, EJERCICIO, PRIMER_EJERCICIO,
  // ULTIMO_EJERCICIO (the last year it may be applied) and PLAZO. nullptr
  // when the kind has no such concept for that year, or, with `vigente`,
  // when its term ended before this year.
  RegistroPtr objConcepto(const QString& deduccion, bool diferimiento, const QString& concepto, qint32 ejercicio,
                          qint32 primerEjercicio, bool vigente = true) const;

  // Checks the row the editor holds (the first record of `registros`) for
  // the kind `maestro` (a master record's name): a concept and year of the
  // kind, a generated amount above zero, an applied amount (unless applied
  // automatically) neither negative nor above the generated one, and, when
  // the editor offers them, a last year and a first year not before the
  // year. Messages of group DETALLE_DEDUCCION; true when none was filed.
  // The two unnamed flags are kept for callers.
  bool booValidarFila(const ColeccionRegistros& registros, const RegistroPtr& raiz, InformeValidacion& informe,
                      bool, bool conUltimoEjercicio, bool conPrimerEjercicio, bool aplicacionAutomatica,
                      const QString& maestro, bool = false) const;

  // Recalculates a kind in a page's records: with automatic application
  // (APLICACION "A" in the master record) the maximum deductible amount
  // (CUOTA of the totals) is applied to the rows in the kind's order
  // (ORDEN_FILAS, oldest first), each row up to what it has pending; the
  // rules compute the rows' pending amounts and the totals. Each row gets the
  // text of its concept in the current language (DES_CONCEPTO).
  void Calcular(ColeccionRegistros& registros, const RegistroPtr& raiz, const QString& maestro) const;
  // The whole declaration: the rules, then each kind with automatic
  // application in the order of the chain (ORDEN), every kind after the
  // rules have computed its maximum from the kinds applied before it, and
  // the rules again once something was applied. `estructura` is that of
  // `raiz`, shared with the other passes of the calculation.
  void CalcularDeclaracion(const RegistroPtr& raiz, const MotorReglas& motor,
                           const EstructuraDeclaracion& estructura) const;

  // The record of totals of a kind in a declaration (GENERADO, APLICADO,
  // PENDIENTE, CUOTA); nullptr when the request or the record is unknown.
  RegistroPtr objTotales(const RegistroPtr& raiz, const QString& deduccion, bool diferimiento) const;
  // The maximum deductible amount of a kind as the last calculation left it.
  Moneda curLimite(const RegistroPtr& raiz, const QString& deduccion, bool diferimiento) const;
  // Whether the kind's application is automatic in that declaration.
  bool booAutomatica(const RegistroPtr& raiz, const QString& deduccion, bool diferimiento) const;

 private:
  const TablaReglas::Fila* configuracion(const QString& deduccion, bool diferimiento) const;
  const TablaReglas::Fila* configuracionPorMaestro(const QString& maestro) const;
  QList<const TablaReglas::Fila*> conceptos(const QString& maestro, const QString& concepto) const;
  RegistroPtr registroDe(const TablaReglas::Fila& fila, const QStringList& campos) const;
  // Applies the maximum to the rows of an automatic kind; true when an
  // applied amount changed.
  bool aplicar(const RegistroPtr& maestro, const TablaReglas::Fila& configuracion) const;
  void describir(const RegistroPtr& maestro, const TablaReglas::Fila& configuracion) const;
  QList<const TablaReglas::Fila*> colCadena() const;
  // Reads the rows booPreparar() left for later; nothing once read.
  void cargarPendiente() const;
  // The rows of the three tables, read first if booPreparar() left them.
  const QList<TablaReglas::Fila>& filasConfiguracion() const {
    cargarPendiente();
    return configuraciones_;
  }
  const QList<TablaReglas::Fila>& filasNormativas() const {
    cargarPendiente();
    return normativas_;
  }
  const QList<TablaReglas::Fila>& filasConceptos() const {
    cargarPendiente();
    return conceptos_;
  }
  bool leer() const;
  bool instalar(const TablaReglas& tabla) const;

  ServidorAplicaciones* servidor_ = nullptr;
  ControlCalculos* control_ = nullptr;
  // Filled at the first question after booPreparar(): const questions read.
  mutable bool pendiente_ = false;
  mutable QList<TablaReglas::Fila> configuraciones_;
  mutable QList<TablaReglas::Fila> normativas_;
  mutable QList<TablaReglas::Fila> conceptos_;
  mutable QStringList errores_;
  DefRegistroPtr definicion_;  // of the records handed out
};

}  // namespace quelt
