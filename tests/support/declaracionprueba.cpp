/*
 * Holds one small tax declaration for tests: its record layout, the rules of each class as text,
 * and helpers to set and read values. Records are written as "FIELD:TYPE" or "FIELD:TYPE:CHILD"
 * strings, which definir turns into definitions. Rules are lines of cells separated by bars;
 * filasDe splits them, leerFilas feeds them to a rule reader, and tablaPrueba loads all classes
 * into one table. The rule texts name records and fields of registrosDeclaracion, so a renamed
 * field has to be changed in both.
 */
#include "declaracionprueba.h"

#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/lectorreglas.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

// Turns strings such as "FILAS:LS:INM_LST" into fields: name FILAS, type LS, child record INM_LST.
// With "TOTAL:IM" there is no third part and no child is linked.
DefRegistroPtr DefinicionesRegistrosPrueba::definir(const QString& nombre, const QStringList& campos) {
  auto def = std::make_shared<DefinicionRegistro>(nombre, u"Registro "_s + nombre, u"Erregistroa "_s + nombre);
  for (const QString& c : campos) {
    const QStringList partes = c.split(u':');
    DefinicionCampo campo(partes.value(0), TipoDato(partes.value(1)));
    campo.EstablecerDescripciones(u"Campo "_s + partes.value(0), u"Eremua "_s + partes.value(0));
    // Two decimals here match the "2" that BaseDefinicionesPrueba::registros writes for PR fields,
    // so both ways of defining a record agree.
    if (partes.value(1) == u"PR"_s) campo.EstablecerFormato(0, 2);
    if (partes.size() > 2) {
      campo.EstablecerHija(partes.value(2), QString());
      // The child's definition is looked up now, not on first use, so the child record has to be
      // defined before its parent.
      campo.EstablecerDefinicionHija(objDefinicion(partes.value(2)));
    }
    def->AgregarCampo(campo);
  }
  // The map key is in upper case, while the definition itself keeps the name as it was given.
  definiciones_.insert(nombre.toUpper(), def);
  return def;
}

// Order matters: child records come before the records that point to them, as definir links them
// at once. INM_LST precedes INM, DETALLE_DEDUCCION precedes the three deduction records that list
// it, and DECLARACION, the root, comes last. A new record goes above its first user.
QList<QPair<QString, QStringList>> registrosDeclaracion() {
  return {
      {u"REG_FIS"_s, {u"SOC_PATR:MR"_s, u"ENT_TRAN_FIS:MR"_s, u"UTE:MR"_s, u"ENT_TRAN_FIS_INT:MR"_s,
                      u"REG_TRIB_EMP_TR_MAR:MR"_s, u"TIPO_ENT:N0"_s}},
      {u"ING"_s, {u"VENTAS:IM"_s, u"DEVOLUCIONES:IM"_s, u"OTROS:IM"_s, u"TOTAL:IM"_s}},
      {u"PYG"_s, {u"INGRESOS:IM"_s, u"GASTOS:IM"_s, u"BENEFICIO:IM"_s, u"PERDIDA:IM"_s}},
      {u"LIQ"_s, {u"BASE:IM"_s, u"CUOTA:IM"_s, u"DEDUCCIONES:IM"_s, u"LIMITE:IM"_s, u"APLICADAS:IM"_s,
                  u"NIF:TX"_s, u"EJERCICIO:N0"_s, u"PORCENTAJE:PR"_s, u"FECHA:FE"_s, u"PROVINCIA:TX"_s}},
      {u"DAT_IDEN_EMP_G"_s, {u"CIF:TX"_s, u"NOMBRE:TX"_s}},
      {u"INM_LST"_s, {u"CLAVE_INSERCION:TX"_s, u"NIF:TX"_s, u"NOMBRE:TX"_s, u"FECHA:FE"_s,
                      u"VALOR_TRANSMISION:IM"_s, u"VALOR_NETO:IM"_s, u"PERDIDA:IM"_s}},
      {u"INM"_s, {u"TOTAL:IM"_s, u"FILAS:LS:INM_LST"_s}},
      {u"SOCIO_LST"_s, {u"CLAVE_INSERCION:TX"_s, u"NIF:TX"_s, u"NOMBRE:TX"_s, u"DOMICILIO:TX"_s,
                        u"PARTICIPACION:PR"_s}},
      {u"SOCIOS"_s, {u"NUMERO:N0"_s, u"SOCIOS_LST:LS:SOCIO_LST"_s}},
      {u"DETALLE_DEDUCCION"_s, {u"CLAVE_INSERCION:TX"_s, u"CLAVE:TX"_s, u"NORMATIVA:TX"_s, u"TIPO:TX"_s,
                                u"CONCEPTO:TX"_s, u"EJERCICIO:N0"_s, u"PRIMER_EJERCICIO:N0"_s,
                                u"ULTIMO_EJERCICIO:N0"_s, u"GENERADO:IM"_s, u"APLICADO:IM"_s, u"PENDIENTE:IM"_s}},
      {u"DED_PRUEBA_DAT"_s, {u"GENERADO:IM"_s, u"APLICADO:IM"_s, u"PENDIENTE:IM"_s, u"CUOTA:IM"_s}},
      {u"DED_PRUEBA"_s, {u"APLICACION:TX"_s, u"LIMITE:IM"_s, u"DED_PRUEBA_LST:LS:DETALLE_DEDUCCION"_s,
                         u"DED_PRUEBA_DAT:RG:DED_PRUEBA_DAT"_s}},
      {u"DIF_PRUEBA_DAT"_s, {u"GENERADO:IM"_s, u"APLICADO:IM"_s, u"PENDIENTE:IM"_s, u"CUOTA:IM"_s}},
      {u"DIF_PRUEBA"_s, {u"APLICACION:TX"_s, u"DIF_PRUEBA_LST:LS:DETALLE_DEDUCCION"_s,
                         u"DIF_PRUEBA_DAT:RG:DIF_PRUEBA_DAT"_s}},
      {u"DED_DOBLE_DAT"_s, {u"GENERADO:IM"_s, u"APLICADO:IM"_s, u"PENDIENTE:IM"_s, u"CUOTA:IM"_s}},
      {u"DED_DOBLE"_s, {u"APLICACION:TX"_s, u"DED_DOBLE_LST:LS:DETALLE_DEDUCCION"_s,
                        u"DED_DOBLE_DAT:RG:DED_DOBLE_DAT"_s}},
      {u"DECLARACION"_s, {u"MODELO:TX"_s, u"REG_FIS:RG:REG_FIS"_s, u"ING:RG:ING"_s, u"PYG:RG:PYG"_s,
                          u"LIQ:RG:LIQ"_s, u"DAT_IDEN_EMP_G:RG:DAT_IDEN_EMP_G"_s, u"INM:RG:INM"_s,
                          u"SOCIOS:RG:SOCIOS"_s, u"DED_PRUEBA:RG:DED_PRUEBA"_s, u"DIF_PRUEBA:RG:DIF_PRUEBA"_s,
                          u"DED_DOBLE:RG:DED_DOBLE"_s}},
  };
}

DefinicionesRegistrosPrueba definicionesDeclaracion() {
  DefinicionesRegistrosPrueba d;
  for (const auto& [nombre, campos] : registrosDeclaracion()) d.definir(nombre, campos);
  return d;
}

// Values are set in the order given, and the first one refused ends the call. The ASSERT leaves
// only this helper, so the calling test runs on with the failure recorded.
void poner(const RegistroPtr& raiz, const QString& registro, const QList<QPair<QString, QString>>& valores) {
  const RegistroPtr r = RegistroDatos::objRegistroDeclaracion(raiz, registro);
  ASSERT_TRUE(r) << registro.toStdString();
  for (const auto& [campo, v] : valores) ASSERT_TRUE(r->strValor(campo, v)) << campo.toStdString();
}

QString valor(const RegistroPtr& raiz, const QString& registro, const QString& campo) {
  const RegistroPtr r = RegistroDatos::objRegistroDeclaracion(raiz, registro);
  // A missing record yields a visible marker instead of a null dereference, so a comparison in a
  // test fails with a readable text.
  return r ? r->strValor(campo) : u"<sin registro>"_s;
}

QString lineas(const QStringList& filas) { return filas.join(u'\n'); }

// "LIQ.BASE | COPIA | PYG.BENEFICIO" gives three trimmed cells. Blank lines and lines starting
// with # are skipped, but empty cells stay, so "a | | b" has three cells and later columns keep
// their place. No cell can itself contain a bar.
QList<QStringList> filasDe(const QString& texto) {
  QList<QStringList> filas;
  for (const QString& linea : texto.split(u'\n')) {
    const QString l = linea.trimmed();
    if (l.isEmpty() || l.startsWith(u'#')) continue;
    QStringList columnas = l.split(u'|');
    for (QString& c : columnas) c = c.trimmed();
    filas.append(columnas);
  }
  return filas;
}

bool leerFilas(LectorReglas& lector, LectorReglas::Clase clase, const QString& texto, const QString& origen) {
  bool bien = true;
  int n = 0;
  // The call stands left of && so that later rows are still read after a failure; swapped, the
  // first bad row would stop the reading. The number counts kept rows, not text lines: after a
  // comment line, the first rule is still origin:1.
  for (const QStringList& fila : filasDe(texto))
    bien = lector.booAgregarFila(clase, fila, origen + u':' + QString::number(++n)) && bien;
  return bien;
}

QString reglasPrueba(LectorReglas::Clase clase) {
  using C = LectorReglas::Clase;
  // Lineas and Compatibilidad have no test rows, and their empty text makes leerFilas succeed
  // without reading anything.
  switch (clase) {
    case C::Formulas: return formulasPrueba();
    case C::Validaciones: return validacionesPrueba();
    case C::Estados: return estadosPrueba();
    case C::Lineas: return {};
    case C::Parametros: return parametrosPrueba();
    case C::DeduccionesConfiguracion: return deduccionesConfiguracionPrueba();
    case C::DeduccionesNormativas: return deduccionesNormativasPrueba();
    case C::DeduccionesConceptos: return deduccionesConceptosPrueba();
    case C::Avisos: return avisosPrueba();
    case C::Compatibilidad: return {};
  }
  return {};
}

// Rows out of order on purpose: the engine orders them by what they read.
QString formulasPrueba() {
  // By what they read, the main chain runs ING.TOTAL, PYG.INGRESOS, PYG.BENEFICIO, LIQ.BASE,
  // LIQ.CUOTA, LIQ.LIMITE, LIQ.APLICADAS, nearly the reverse of the listing. LIQ.CUOTA has two
  // rows: the first carries a condition on REG_FIS.SOC_PATR, the second none. Names after @ are
  // keys of parametrosPrueba, so rename them together.
  return lineas({
      u"LIQ.APLICADAS | MINIMO | LIQ.DEDUCCIONES LIQ.LIMITE"_s,
      u"LIQ.CUOTA | TASA | LIQ.BASE | @TIPO_GENERAL | NO REG_FIS.SOC_PATR"_s,
      u"LIQ.CUOTA | TASA | LIQ.BASE | @TIPO_PATRIMONIAL"_s,
      u"LIQ.LIMITE | TASA | LIQ.CUOTA | @LIMITE_DEDUCCIONES"_s,
      u"LIQ.BASE | COPIA | PYG.BENEFICIO"_s,
      u"PYG.BENEFICIO | DIFERENCIA | PYG.INGRESOS - PYG.GASTOS"_s,
      u"PYG.PERDIDA | DIFERENCIA | PYG.GASTOS - PYG.INGRESOS"_s,
      u"PYG.INGRESOS | COPIA | ING.TOTAL"_s,
      u"ING.TOTAL | SUMA | ING.VENTAS - ING.DEVOLUCIONES + ING.OTROS"_s,
      u"INM_LST.PERDIDA | DIFERENCIA | INM_LST.VALOR_NETO - INM_LST.VALOR_TRANSMISION"_s,
      u"INM.TOTAL | SUMA | INM.FILAS[].PERDIDA"_s,
      u"DETALLE_DEDUCCION.PENDIENTE | DIFERENCIA | DETALLE_DEDUCCION.GENERADO - DETALLE_DEDUCCION.APLICADO"_s,
      u"DED_PRUEBA_DAT.GENERADO | SUMA | DED_PRUEBA.DED_PRUEBA_LST[].GENERADO"_s,
      u"DED_PRUEBA_DAT.APLICADO | SUMA | DED_PRUEBA.DED_PRUEBA_LST[].APLICADO"_s,
      u"DED_PRUEBA_DAT.PENDIENTE | SUMA | DED_PRUEBA.DED_PRUEBA_LST[].PENDIENTE"_s,
      u"DED_PRUEBA_DAT.CUOTA | COPIA | DED_PRUEBA.LIMITE"_s,
  });
}

// The empty sixth cell in the LIQ row keeps (LIQ) in the seventh; dropping it would shift that
// cell one column to the left.
QString validacionesPrueba() {
  return lineas({
      u"ING | DEVOLUCIONES | 1 | ING.DEVOLUCIONES > ING.VENTAS"_s,
      u"LIQ | NIF | 2 | NIF_INVALIDO(LIQ.NIF) | 1 | | (LIQ)"_s,
      u"INM_LST | NIF | 3 | VACIO(INM_LST.NIF) Y INM_LST.VALOR_NETO > 0 | 2"_s,
      u"DECLARACION | MODELO | 4 | NO DECLARACION.MODELO = \"200\" Y NO DECLARACION.MODELO = \"201\""_s,
  });
}

QString estadosPrueba() {
  return lineas({
      u"14 | REG_FIS.SOC_PATR"_s,
      u"15 | REG_FIS.ENT_TRAN_FIS O REG_FIS.UTE"_s,
      u"17 | REG_FIS.ENT_TRAN_FIS_INT"_s,
      u"18 | REG_FIS.REG_TRIB_EMP_TR_MAR Y NO DECLARACION.MODELO = \"201\""_s,
  });
}

// Numbers use a decimal comma. It does not split the cell, since filasDe cuts only at bars.
QString parametrosPrueba() {
  return lineas({
      u"TIPO_GENERAL | 32,5 | tipo general de la prueba"_s,
      u"TIPO_PATRIMONIAL | 40 | tipo de las sociedades patrimoniales de la prueba"_s,
      u"LIMITE_DEDUCCIONES | 35 | límite de la prueba"_s,
  });
}

// Cells three to five name the deduction's record, its list field and its totals record, all
// present in registrosDeclaracion. PRUEBA appears twice and differs in the second cell, N or S,
// with a separate record for each.
QString deduccionesConfiguracionPrueba() {
  return lineas({
      u"PRUEBA | N | DED_PRUEBA | DED_PRUEBA_LST | DED_PRUEBA_DAT | PRU | NORMATIVA | S | Deducción de prueba | Proba-kenkaria"_s,
      u"PRUEBA | S | DIF_PRUEBA | DIF_PRUEBA_LST | DIF_PRUEBA_DAT | DPR | NORMATIVA | N | Diferimiento de prueba | Proba-geroratzea"_s,
      u"DOBLE | N | DED_DOBLE | DED_DOBLE_LST | DED_DOBLE_DAT | DOB | TIPO | S | Doble imposición | Zerga-bikoiztasuna"_s,
  });
}

// "DED_PRUEBA,DIF_PRUEBA" remains one cell here; filasDe does not break it at the comma.
QString deduccionesNormativasPrueba() {
  return lineas({
      u"DED_PRUEBA,DIF_PRUEBA | F | Normativa foral | Foru araudia"_s,
      u"DED_PRUEBA | E | Normativa estatal | Estatuko araudia"_s,
      u"DED_DOBLE | IN | Interna | Barnekoa"_s,
  });
}

// The third cell is empty except for DED_DOBLE, whose rows carry IN there, the code its row in
// deduccionesNormativasPrueba also uses. F and E sit in the second cell in every row.
QString deduccionesConceptosPrueba() {
  return lineas({
      u"DED_PRUEBA,DIF_PRUEBA | F | | BF01 | Bases foral | Foru oinarriak | 1998 | 2002 | 15 | prueba"_s,
      u"DED_PRUEBA | E | | BE01 | Bases estatal | Estatuko oinarriak | 2001 | 2003 | 5 | prueba"_s,
      u"DED_PRUEBA | F | | XF01 | Caducada | Iraungia | 1990 | 1995 | 5 | prueba"_s,
      u"DED_DOBLE | F | IN | DF01 | Interna foral | Foru barnekoa | 2003 | 2003 | 7 | prueba"_s,
      u"DED_DOBLE | E | IN | DE01 | Interna estatal | Estatuko barnekoa | 2003 | 2003 | 7 | prueba"_s,
  });
}

// A notice of the test page LIQ_PAGINA while its deductions exceed the limit.
QString avisosPrueba() { return lineas({u"LIQ_PAGINA | 3 | LIQ.DEDUCCIONES > LIQ.LIMITE"_s}); }

TablaReglas tablaPrueba() {
  TablaReglas tabla;
  // The reader is built on the table and declared after it, so it is destroyed first.
  LectorReglas lector(tabla);
  // EXPECT rather than ASSERT: each class is tried even if an earlier one fails, and a function
  // that returns a value could not use ASSERT. The table is returned in either case, and the
  // reader's own messages are printed below.
  for (LectorReglas::Clase clase : LectorReglas::colClases())
    EXPECT_TRUE(leerFilas(lector, clase, reglasPrueba(clase), LectorReglas::strTabla(clase)));
  EXPECT_TRUE(lector.colErrores().isEmpty()) << lector.colErrores().join(u'\n').toStdString();
  return tabla;
}

}  // namespace quelt::pruebas
