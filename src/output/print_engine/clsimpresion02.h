#pragma once

#include "common/moneda.h"
#include "sibling/punterosdatos.h"

#include <QString>

class QSaveFile;

namespace quelt {

class GestorFicheros;
class MensajesImpresion;
class RegistroDatos;
class ServidorAplicaciones;

// The record builders of one print-data file: the identification records
// A01 and A02, the list records A042A1 ... A112 and the description records
// A09, and the record writer through which every line of the file goes.
// The print engine makes one for each file it writes.
//
// Every field goes into its line through booEscribir: a number that does
// not fit its field is an overflow (the run's flag is set and the user is
// told which field, record and value it was), and so is a text that the
// file cannot hold; either stops the whole file. Numbers are never cut.
// What the user is to be told is added to the run's messages.
class clsImpresion02 {
 public:
  clsImpresion02(ServidorAplicaciones& servidor, GestorFicheros& formato, QSaveFile& fichero, bool& booOverFlow,
                 MensajesImpresion& mensajes);

  // The identification line of the declaration (its root record); the bank
  // account goes into it only with the direct-debit flag.
  bool BooGenerarA01(const RegistroPtr& p_Dec, bool p_booDomiciliacion);
  // One line per leading legal representative whose four fields hold a
  // value (record REP_LEGALES).
  bool BooGenerarA02(const RegistroPtr& p_RepLegales);
  // One line per row of a list, by record type; the root record is needed
  // for "A08S" only (the companies' administrators).
  bool booGenerarListaRegistros(const QString& p_strTipo, const ListaPtr& p_lstRegistro, const RegistroPtr& p_Dec);
  // One line per filled field DESC_1, DESC_2 ... of a description record.
  bool BooGenerarA09(const RegistroPtr& p_Registro, const QString& p_strTipo);
  // One line per remark of the declaration's list OBSERVACIONES.
  bool booGenerarA09_Observaciones(const RegistroPtr& p_Dec);

  // Appends a line and CR LF to the file, in the Windows-1252 code page.
  bool booGuardarRegistros(const QString& linea);

  // Where a value comes from, for the overflow message: a field of a
  // record, and the amount when it is one.
  struct Origen {
    Origen() = default;
    Origen(const RegistroDatos* r, QString c, bool esImporte = false, Moneda cantidad = {})
        : registro(r), campo(std::move(c)), booImporte(esImporte), importe(cantidad) {}
    const RegistroDatos* registro = nullptr;
    QString campo;
    bool booImporte = false;
    Moneda importe;
  };
  // Sets one field of a line (GestorFicheros::booEscribirCampo); a value
  // that does not fit is an overflow, told to the user.
  bool booEscribir(QString& linea, const QString& tipo, const QString& campoFormato, const QString& valor,
                   const Origen& origen);
  // An amount as 12 integer digits and 2 decimals, without sign; an amount
  // of more than 12 integer digits is an overflow ("" is returned).
  QString strImporte12_2(const RegistroDatos& registro, const QString& campo);
  // Tells the user (through the messages) that a value does not fit ("Importe demasiado grande"
  // for an amount) and sets the run's overflow flag.
  void desbordamiento(const Origen& origen, const QString& valor, bool importe);

  GestorFicheros& objFormato() { return formato_; }
  ServidorAplicaciones& objServidor() { return servidor_; }

 private:
  QString strGenerarA01(const RegistroDatos& registro, QString& linea);
  bool booGenerarA01_Impresion(const RegistroPtr& p_Dec, QString& linea);
  QString strGenerarA04(const RegistroDatos& fila, const QString& tipo);
  QString strGenerarA05(const RegistroDatos& fila);
  QString strGenerarA06(const RegistroDatos& fila, const QString& tipo);
  QString strGenerarA07(const RegistroDatos& fila, const QString& tipo);
  QString strGenerarA08(const RegistroDatos& fila, const QString& tipo);
  QString strGenerarA10(const RegistroDatos& fila, const QString& tipo);
  QString strGenerarA11(const RegistroDatos& fila, const QString& tipo);
  bool booAdministradoresEmpresa(const RegistroDatos& empresa, ListaPtr& lista, const RegistroPtr& p_Dec);

  ServidorAplicaciones& servidor_;
  GestorFicheros& formato_;
  QSaveFile& fichero_;
  bool& booOverFlow_;
  MensajesImpresion& mensajes_;
};

}  // namespace quelt
