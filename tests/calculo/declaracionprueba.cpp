/*
 * Supplies the small declaration that calculation tests work on: record definitions, helpers to
 * write and read its fields, and rule texts for formulas, validations, states and parameters. The
 * rule texts name records and fields of definicionesDeclaracion, and the formulas also name
 * parameters, so a renaming has to be made in all of them. tablaPrueba parses the four texts into
 * one rule table.
 */
#include "declaracionprueba.h"

#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/lectorreglas.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

// Each field is written as name:type, with a third part naming the child record where there is
// one. "FILAS:LS:INM_LST" gives field FILAS, type LS and child INM_LST. The definition is stored
// under its upper-case name.
DefRegistroPtr DefinicionesPrueba::definir(const QString& nombre, const QStringList& campos) {
  auto def = std::make_shared<DefinicionRegistro>(nombre, u"Registro "_s + nombre, u"Erregistroa "_s + nombre);
  for (const QString& c : campos) {
    const QStringList partes = c.split(u':');
    DefinicionCampo campo(partes.value(0), TipoDato(partes.value(1)));
    campo.EstablecerDescripciones(u"Campo "_s + partes.value(0), u"Eremua "_s + partes.value(0));
    if (partes.size() > 2) {
      campo.EstablecerHija(partes.value(2), QString());
      // The child is looked up at this moment, so it has to be defined before the record that
      // refers to it.
      campo.EstablecerDefinicionHija(objDefinicion(partes.value(2)));
    }
    def->AgregarCampo(campo);
  }
  definiciones_.insert(nombre.toUpper(), def);
  return def;
}

// The order goes from the inside out: INM_LST before INM, and DECLARACION last, since it refers to
// the other top records.
DefinicionesPrueba definicionesDeclaracion() {
  DefinicionesPrueba d;
  d.definir(u"REG_FIS"_s, {u"SOC_PATR:MR"_s, u"ENT_TRAN_FIS:MR"_s, u"UTE:MR"_s,
                           u"ENT_TRAN_FIS_INT:MR"_s, u"REG_TRIB_EMP_TR_MAR:MR"_s});
  d.definir(u"ING"_s, {u"VENTAS:IM"_s, u"DEVOLUCIONES:IM"_s, u"OTROS:IM"_s, u"TOTAL:IM"_s});
  d.definir(u"PYG"_s, {u"INGRESOS:IM"_s, u"GASTOS:IM"_s, u"BENEFICIO:IM"_s, u"PERDIDA:IM"_s});
  d.definir(u"LIQ"_s, {u"BASE:IM"_s, u"CUOTA:IM"_s, u"DEDUCCIONES:IM"_s, u"LIMITE:IM"_s,
                       u"APLICADAS:IM"_s, u"NIF:TX"_s, u"EJERCICIO:N0"_s, u"PORCENTAJE:PR"_s});
  d.definir(u"DAT_IDEN_EMP_G"_s, {u"CIF:TX"_s, u"NOMBRE:TX"_s});
  d.definir(u"INM_LST"_s, {u"CLAVE_INSERCION:TX"_s, u"NIF:TX"_s, u"VALOR_TRANSMISION:IM"_s,
                           u"VALOR_NETO:IM"_s, u"PERDIDA:IM"_s});
  d.definir(u"INM"_s, {u"TOTAL:IM"_s, u"FILAS:LS:INM_LST"_s});
  d.definir(u"DECLARACION"_s,
            {u"MODELO:TX"_s, u"REG_FIS:RG:REG_FIS"_s, u"ING:RG:ING"_s, u"PYG:RG:PYG"_s, u"LIQ:RG:LIQ"_s,
             u"DAT_IDEN_EMP_G:RG:DAT_IDEN_EMP_G"_s, u"INM:RG:INM"_s});
  return d;
}

// ASSERT_TRUE leaves just this function, so after a missing record or a rejected value the calling
// test is marked failed but carries on.
void poner(const RegistroPtr& raiz, const QString& registro, const QList<QPair<QString, QString>>& valores) {
  const RegistroPtr r = RegistroDatos::objRegistroDeclaracion(raiz, registro);
  ASSERT_TRUE(r) << registro.toStdString();
  for (const auto& [campo, v] : valores) ASSERT_TRUE(r->strValor(campo, v)) << campo.toStdString();
}

QString valor(const RegistroPtr& raiz, const QString& registro, const QString& campo) {
  const RegistroPtr r = RegistroDatos::objRegistroDeclaracion(raiz, registro);
  // The marker keeps a missing record distinguishable from a field that is merely empty.
  return r ? r->strValor(campo) : u"<sin registro>"_s;
}

QString lineas(const QStringList& filas) { return filas.join(u'\n'); }

// Rows out of order on purpose: the engine orders them by what they read.
QString formulasPrueba() {
  // The formulas form a chain: ING.TOTAL feeds PYG.INGRESOS, then PYG.BENEFICIO, LIQ.BASE,
  // LIQ.CUOTA, LIQ.LIMITE and finally LIQ.APLICADAS. LIQ.CUOTA has two rows, the first conditioned
  // on REG_FIS.SOC_PATR not being marked. Names after @ must exist in parametrosPrueba.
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
  });
}

QString validacionesPrueba() {
  // Between them the rows cover a comparison of two fields, a function call, a test on a list row
  // and a negated text comparison. The last condition holds for a model such as 202, which is
  // neither 200 nor 201.
  return lineas({
      u"ING | DEVOLUCIONES | 1 | ING.DEVOLUCIONES > ING.VENTAS"_s,
      u"LIQ | NIF | 2 | NIF_INVALIDO(LIQ.NIF) | 1 | | (LIQ)"_s,
      u"INM_LST | NIF | 3 | VACIO(INM_LST.NIF) Y INM_LST.VALOR_NETO > 0 | 2"_s,
      u"DECLARACION | MODELO | 4 | NO DECLARACION.MODELO = \"200\" Y NO DECLARACION.MODELO = \"201\""_s,
  });
}

QString estadosPrueba() {
  // The conditions cover a single mark, two marks joined by O, and a mark combined with a negated
  // comparison of the model.
  return lineas({
      u"14 | REG_FIS.SOC_PATR"_s,
      u"15 | REG_FIS.ENT_TRAN_FIS O REG_FIS.UTE"_s,
      u"17 | REG_FIS.ENT_TRAN_FIS_INT"_s,
      u"18 | REG_FIS.REG_TRIB_EMP_TR_MAR Y NO DECLARACION.MODELO = \"201\""_s,
  });
}

QString parametrosPrueba() {
  // The names stand here without the @ used in the formulas, and decimals take a comma, as in
  // 32,5.
  return lineas({
      u"TIPO_GENERAL | 32,5 | tipo general de la prueba"_s,
      u"TIPO_PATRIMONIAL | 40 | tipo de las sociedades patrimoniales de la prueba"_s,
      u"LIMITE_DEDUCCIONES | 35 | límite de la prueba"_s,
  });
}

// Uses EXPECT_TRUE because the ASSERT macros return without a value and cannot stand in a function
// that returns one. All four texts are therefore read even if one fails, and the last check prints
// the reader's collected errors.
TablaReglas tablaPrueba() {
  TablaReglas tabla;
  LectorReglas lector(tabla);
  EXPECT_TRUE(lector.booLeerTexto(LectorReglas::Clase::Formulas, formulasPrueba(), u"formulas"_s));
  EXPECT_TRUE(lector.booLeerTexto(LectorReglas::Clase::Validaciones, validacionesPrueba(), u"validaciones"_s));
  EXPECT_TRUE(lector.booLeerTexto(LectorReglas::Clase::Estados, estadosPrueba(), u"estados"_s));
  EXPECT_TRUE(lector.booLeerTexto(LectorReglas::Clase::Parametros, parametrosPrueba(), u"parametros"_s));
  EXPECT_TRUE(lector.colErrores().isEmpty()) << lector.colErrores().join(u'\n').toStdString();
  return tabla;
}

}  // namespace quelt::pruebas
