#pragma once

#include "sibling/coleccionregistros.h"
#include "sibling/punterosdatos.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quelt {

class GestorDeducciones;

// The deduction list page apart from its widgets: the kind of deduction its
// opener asks for, read from the deductions manager's configuration, and the
// steps that read and write the caller's records. The page works on the
// caller's collection itself, not on copies: the kind's master record in it
// is the declaration's own, so the rows the row editor writes into the
// declaration's list are the rows the page shows. It adds to that
// collection only its working record DED_TEMPORAL, and takes it out again.
class RelacionDeducciones {
 public:
  static const QString kPantalla;       // "DEDUCCIONES"
  static const QString kTemporal;       // "DED_TEMPORAL"
  static const QString kGrupoMensajes;  // "DEDUCCIONES"
  static const QString kPatrimonial;    // "LIQ_CUO_EFE_PATR"

  // The amounts of the totals panel, as the page shows them.
  struct Totales {
    QString generado, aplicado, pendiente, cuota, resto;
  };

  // Creation: the deductions manager and whether the open declaration is a
  // patrimonial company (REG_FIS.SOC_PATR); a declaration without REG_FIS
  // is told to the user, and counts as not patrimonial.
  RelacionDeducciones();

  // What the opener sets.
  std::shared_ptr<ColeccionRegistros> colRegistros = std::make_shared<ColeccionRegistros>();
  QString strDeduccion;
  bool booDiferimiento = false;

  // "Cargar Valores Constantes": the kind's configuration, its title and
  // what the page offers for it. False when the manager gives no
  // configuration; a kind the page does not know is told to the user.
  bool CargarValoresConstantes();

  QString strMaestro() const { return maestro_; }
  QString strLista() const { return lista_; }
  QString strDatos() const { return datos_; }
  QString strTitulo() const { return titulo_; }
  bool booAutomatico() const { return automatico_; }
  bool booLimite() const { return limite_; }
  bool booPatrimonial() const { return patrimonial_; }
  bool booSociedadPatrimonial() const { return sociedadPatrimonial_; }

  // The working record, added to the collection under its name, and taken
  // out again.
  bool AgregarTemporal();
  void QuitarTemporal();
  // "INICIALIZAR_VALORES": the limit and the special base of the master
  // record into the working record's boxes.
  void INICIALIZAR_VALORES();
  // After the boxes are read: the working record's boxes back into the
  // master record, and its kind of application ("A" when automatic).
  void Leido(bool aplicacionAutomatica);
  // The deductions manager recalculates the kind.
  void Calcular();

  RegistroPtr objMaestro() const;
  ListaPtr objLista() const;
  RegistroPtr objDatos() const;
  // The master record's application is automatic ("A").
  bool booAplicacionAutomatica() const;

  // The count of rows, the totals and the three amounts of the patrimonial
  // panel (general base applied and its top, the special base's top), in the
  // screen form of amounts.
  QString strNumero() const;
  Totales objTotales() const;
  QStringList colPatrimonial() const;

  // The row key of row i (from 1); "" outside the list.
  QString ObtenerClave(int i) const;
  // The row (from 1) with that key; 0 when none has it.
  int intFila(const QString& clave) const;
  // The key of a new row: none of the list's rows has it, so that the new
  // row is found (and selected) by its key alone.
  QString strNuevaClave() const;
  // How the delete question names row i: concept, year and, for deferrals,
  // the first year, joined by " - ".
  QString strDescripcionFila(int i) const;
  // Removes row i; false when there is no such row.
  bool booEliminar(int i);
  // Sorts the rows by a field of theirs.
  void Ordenar(const QString& campo);

  // Message `numero` of the page's group, in the current language.
  static QString strMensaje(int numero);

 private:
  GestorDeducciones* gestor_ = nullptr;
  QString maestro_, lista_, datos_, titulo_;
  bool automatico_ = false;
  bool limite_ = false;
  bool patrimonial_ = false;
  bool sociedadPatrimonial_ = false;
};

}  // namespace quelt
