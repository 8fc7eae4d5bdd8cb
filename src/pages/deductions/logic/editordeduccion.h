#pragma once

#include "sibling/coleccionregistros.h"
#include "sibling/gestordeducciones.h"
#include "sibling/punterosdatos.h"

#include <QString>

#include <optional>

namespace quelt {

class InformeValidacion;

// The deduction row editor apart from its widgets: the row it edits (the
// first record of its collection, a copy of a row of the declaration's list
// of the kind or a new row), what the kind offers in its four lists and how
// the codes chosen in them are written into the row, and the checks of the
// row on acceptance.
class EditorDeduccion {
 public:
  static const QString kPantalla;  // "DEDUCCIONES_MNT"

  // The four lists, by their index in the window: 0 rules or types, 1
  // concepts, 3 years, 2 first years.
  static constexpr int kListas = 4;

  // What the editor offers for a kind: list 0 sets the row's NORMATIVA (a
  // rule kind) or its TIPO (a type kind); the concept list; the first-year
  // list (deferrals); the captions of the last-year and generated-amount
  // labels (messages of the group DEDUCCIONES, 0 for no last year).
  struct Configuracion {
    QString strTipo;
    bool booConcepto = true;
    bool booPrimerEjercicio = false;
    int intUltimoEjercicio = 0;
    int intGenerado = 0;
    bool booTipoRegla() const { return strTipo.trimmed().toUpper() == u"NORMATIVA"; }
  };
  // The entry of a kind (its master record's name); nothing for a kind the
  // editor does not know.
  static std::optional<Configuracion> objConfiguracion(const QString& clave);

  EditorDeduccion();

  // What the opener sets.
  qint16 intElemento = 0;
  QString strDeduccion;
  bool booDiferimiento = false;
  ColeccionRegistros colRegistros;

  // The kind's master record name (the compensation groups of a patrimonial
  // company are edited as the compensation of negative bases).
  QString strMaestro() const;
  QString strClave() const;
  QString strTitulo() const;
  // The row: the first record of the collection.
  RegistroPtr objFila() const;
  // The master record's application is automatic: the applied amount is not
  // typed.
  bool booAplicacionAutomatica() const;

  // The options of list `lista` for the codes chosen before it.
  GestorDeducciones::Opciones colOpciones(int lista, const QString& codigo0, const QString& codigo1,
                                          const QString& codigo3) const;
  // The row's code for list `lista` (NORMATIVA or TIPO, CONCEPTO, EJERCICIO,
  // PRIMER_EJERCICIO).
  QString strCodigoFila(int lista) const;
  // The codes of the lists into the row; for a type kind the rule comes from
  // the chosen concept.
  void EscribirCodigos(const QString& codigo0, const QString& codigo1, const QString& codigo3,
                       const QString& codigo2);

  // The manager's check of the row; true when it files no message.
  bool booValidarFila(InformeValidacion& informe) const;
  // For a new row: message 14 (kinds with a first year) or 15 when the
  // declaration's list already has a row of the same concept and year (and
  // first year); 0 when it has none.
  int intDuplicado() const;

 private:
  GestorDeducciones* gestor_ = nullptr;
};

}  // namespace quelt
