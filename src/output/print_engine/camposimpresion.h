#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace quelt {

class GestorFicheros;

// How a field of the declaration becomes the text of a layout field.
enum class ConversionImpresion {
  Texto,            // the stored text
  Entero,           // the whole number in digits
  Fecha,            // DDMMYYYY
  FechaOCeros,      // DDMMYYYY, "00000000" when the field holds no value
  Ejercicio,        // always the fiscal year of the program, 2003
  CodigoMunicipio,  // the stored text, "000" when blank
  Importe12_2,      // a sign field, then 12 integer digits and 2 decimals
  ImporteSinSigno,  // 12 integer digits and 2 decimals of the absolute amount
  Porcentaje3_3,    // "ddd.ddd" from the display text
  Limite2_3,        // "ddddd": 2 integer and 3 decimal digits of the stored text
  Centimos,         // the amount in whole cents, "-" when negative
};

// One row of a mapping table: a field of a record (or of a list row) and
// the layout field that it goes into, with the record types it applies to
// when not all of the family's (strSoloTipos, comma-separated), the record
// it applies to when not any (strSoloRegistro; "*" is any other record),
// and the sign field of an amount.
struct CampoImpresion {
  CampoImpresion(QString campo, QString campoFormato, ConversionImpresion c = ConversionImpresion::Texto,
                 QString soloRegistro = {}, QString soloTipos = {}, QString campoSigno = {})
      : strCampo(std::move(campo)), strCampoFormato(std::move(campoFormato)), conversion(c),
        strSoloRegistro(std::move(soloRegistro)), strSoloTipos(std::move(soloTipos)),
        strCampoSigno(std::move(campoSigno)) {}
  QString strCampo;
  QString strCampoFormato;
  ConversionImpresion conversion = ConversionImpresion::Texto;
  QString strSoloRegistro;
  QString strSoloTipos;
  QString strCampoSigno;

  // Whether the row applies to that record type (strSoloTipos empty: to all
  // of the family's), without regard to letter case.
  bool booAplica(const QString& tipo) const;
};

// A family of list records: its record types and its mapping.
struct FamiliaImpresion {
  QStringList colTipos;
  QList<CampoImpresion> campos;
};

// The mapping tables of the print-data file.
const QList<CampoImpresion>& colCamposA01();
const QList<CampoImpresion>& colCamposA02();  // field names without the representative's index
const QList<FamiliaImpresion>& colFamiliasLista();
// The records whose fields the A01 line takes, after the root record.
QStringList colRegistrosA01();

// One step of the record order of the print-data file.
struct PasoImpresion {
  QString strTipo;    // the record type
  QString strOrigen;  // the list or record it is built from, as the print data names it
  bool booLista = true;
};
const QList<PasoImpresion>& colOrdenRegistros();

// Every record type and field that the print-data file is written with, as
// (record type, layout field), in order; a pair may come again.
const QList<QPair<QString, QString>>& colCamposFormato();
// The first of them that a loaded layout lacks; an empty pair when it has
// them all.
QPair<QString, QString> objCampoQueFalta(const GestorFicheros& formato);

}  // namespace quelt
