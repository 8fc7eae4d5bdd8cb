#pragma once

#include "sibling/punterosdatos.h"

#include <QString>

namespace quelt {

class ListaRegistros;

// The administrators of the companies under international fiscal
// transparency. One list of the section record TRANS_FIS_INT, LIST_ADM_EMP,
// holds those of every company; each row carries its company's row key
// CLAVE_INSERCION in CLAVE_INSERCION2 (compared exactly). A row whose company
// is gone belongs to nobody: no page shows it and the print-data file leaves
// it out.
class AdministradoresEmpresa {
 public:
  static const QString kRegistro;  // "TRANS_FIS_INT"
  static const QString kEmpresas;  // "REL_EMP"
  static const QString kLista;     // "LIST_ADM_EMP"
  static const QString kEmpresa;   // "CLAVE_INSERCION2"
  static const QString kNombre;    // "ADMINISTRADORES"

  // The declaration's list of administrators, reached through its record
  // TRANS_FIS_INT; nullptr when the declaration has none.
  static ListaPtr objLista(const RegistroPtr& raiz);
  // Whether the declaration's list of companies holds a company of that key.
  static bool booEmpresaDeclarada(const RegistroPtr& raiz, const QString& empresa);

  // A new list of the same rows holding the company's rows themselves (not
  // copies), in list order.
  static ListaPtr objDeEmpresa(const ListaRegistros& todos, const QString& empresa);
  // The position (from 1) of the row of that row key; 0 when none has it.
  static qint32 lngPosicion(const ListaRegistros& todos, const QString& clave);
  // The row takes the name, its own key and its company's key; it replaces
  // the row of that key in its place, or is appended when no row has it.
  static bool booGuardar(ListaRegistros& todos, const RegistroPtr& fila, const QString& clave,
                         const QString& empresa, const QString& nombre);
  // Removes every row of the company (none for an empty key: rows without a
  // company are not a company's); the number removed.
  static int intBorrarDeEmpresa(ListaRegistros& todos, const QString& empresa);
};

}  // namespace quelt
