/*
 * Checks the two tables that translate an opener's key into the name of the window to show, one
 * for sections and one for lists. The expected pairs are written out here and compared with what
 * AccesosPaginas loads from the program's definitions database, in both directions, so that a
 * lost, changed or added row is noticed. A second group adds faulty rows by hand to an object of
 * its own and checks that each is refused with its reason and leaves the earlier rows alone.
 */
#include "declaration_window/logic/accesospaginas.h"

#include "imprimirqt.h"
#include "interacciongrabadora.h"
#include "rutas.h"
#include "sibling/conexionbd.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

using Tabla = AccesosPaginas::Tabla;

// Holds plain pointers to UTF-16 literals, so the tables are constant data; the tests turn them
// into QString when they use them.
struct Acceso {
  const char16_t* clave;
  const char16_t* ventana;
};

// Every key the openers accept, with the window that shows it.
const Acceso kApartados[] = {
    {u"BAL_200", u"frm200_BAL"}, {u"PYG_200", u"frm200_PYG"}, {u"DIS_200", u"frm200_DIS"},
    {u"INMOV_INMAT_200", u"frm200_INMOV_INMAT"}, {u"INMOV_MAT_200", u"frm200_INMOV_MAT"},
    {u"INMOV_FIN_200", u"frm200_INMOV_FIN"}, {u"EXISTENCIAS_200", u"frm200_EXISTENCIAS"},
    {u"DEUDORES_200", u"frm200_DEUDORES"}, {u"INV_FINAN_TEMP_200", u"frm200_INV_FINAN_TEMP"},
    {u"FONDOS_PROP_200", u"frm200_FONDOS_PROP"}, {u"ING_A_DISTRIB_200", u"frm200_ING_A_DISTRIB"},
    {u"PROV_RIES_GAS_200", u"frm200_PROV_RIES_GAS"}, {u"ACRE_LARGO_200", u"frm200_ACRE_LARGO"},
    {u"ACRE_CORTO_200", u"frm200_ACRE_CORTO"}, {u"PROV_RIES_GAS_CPZ_200", u"frm200_PROV_RIES_GAS_CPZ"},
    {u"APROVISIONAR_200", u"frm200_APROVISIONAR"}, {u"GAS_PERS_200", u"frm200_GAS_PERS"},
    {u"DOTACIONES_200", u"frm200_DOTACIONES"}, {u"VAR_TRAF_200", u"frm200_VAR_TRAF"},
    {u"GAS_EXP_200", u"frm200_GAS_EXP"}, {u"GAS_FYA_200", u"frm200_GAS_FYA"}, {u"VAR_INMO_200", u"frm200_VAR_INMO"},
    {u"IMP_NET_CIF_200", u"frm200_IMP_NET_CIF"}, {u"TRAB_INMO_200", u"frm200_TRAB_INMO"},
    {u"ING_EXP_200", u"frm200_ING_EXP"}, {u"ING_PAR_200", u"frm200_ING_PAR"}, {u"ING_OTROS_200", u"frm200_ING_OTROS"},
    {u"INT_ING_ASIM_200", u"frm200_INT_ING_ASIM"},
    {u"DAT_IDEN_EMP_G", u"frmDAT_IDEN_EMP_G"}, {u"DAT_IDEN_DEC_G", u"frmDAT_IDEN_DEC_G"},
    {u"REL_ADM_G", u"frmREL_ADM_G"}, {u"REL_PAR_DEC_G", u"frmREL_PAR_DEC_G"}, {u"REL_PAR_OTR_G", u"frmREL_PAR_OTR_G"},
    {u"REL_EST_G", u"frmREL_EST_G"}, {u"SOCIOS", u"frmSOCIOS"},
    {u"REG_FIS", u"frmREG_FIS"}, {u"TRIB_CONJ_G", u"frmTRIB_CONJ_G"}, {u"VOLUMEN_OPER_G", u"frmVOLUMEN_OPER_G"},
    {u"COR_G", u"frmCOR_G"}, {u"COR_SOC_PATR_G", u"frmCOR_SOC_PATR_G"}, {u"OTRAS_CORR_G", u"frmOTRAS_CORR_G"},
    {u"PER_INM_G", u"frmPER_INM_G"}, {u"BENEF_ENAJEN_G", u"frmBENEF_ENAJEN_G"}, {u"LIQ_CUO_EFE_G", u"frmLIQ_CUO_EFE_G"},
    {u"LIQ_CUO_EFE_PATR", u"frmLIQ_CUO_EFE_PATR"}, {u"ACT_MEC_PATR", u"frmACT_MEC_PATR"},
    {u"LIQ_RDO_G", u"frmLIQ_RDO_G"}, {u"BAS_IMP_DER_NAV_G", u"frmBAS_IMP_DER_NAV_G"},
    {u"INC_PER_BEN_DESC", u"frmINC_PER_BEN_DESC"},
    {u"DESAFECTACION_INV", u"frmDESAFECTACION_INV"}, {u"DED_BAS_IMP_NEG_ANT", u"frmDED_BAS_IMP_NEG_ANT"},
    {u"REIN_BENEF_EXT_G", u"frmREIN_BENEF_EXT_G"}, {u"INF_DED_NF_G", u"frmINF_DED_NF_G"},
    {u"DED_CON_LIM_G", u"frmDED_CON_LIM_G"}, {u"DED_CON_LIM_DT", u"frmDED_CON_LIM_DT"},
    {u"DED_SIN_LIM_G", u"frmDED_SIN_LIM_G"}, {u"DED_SIN_LIM_DT", u"frmDED_SIN_LIM_DT"},
    {u"ACT_FIJ_MAT_NUE_G", u"frmACT_FIJ_MAT_NUE_G"},
    {u"TRANS_FIS_INT", u"frmTRANS_FIS_INT"}, {u"REG_ESP_TRAN_FIS", u"frmREG_ESP_TRAN_FIS"},
    {u"REG_ESP_SOC_ABS_ESC", u"frmREG_ESP_SOC_ABS_ESC"}, {u"PORCENTAJE_TRIBUTACION", u"frmPORCENTAJE_TRIBUTACION"},
    {u"OP_PARA_FISC", u"frmOP_PARA_FISC"}, {u"TEN_VAL_PARA_FISC", u"frmTEN_VAL_PARA_FISC"},
    {u"LISTA_BUQUES", u"frmBuques"},
    {u"BAL_200A", u"frm200A_Bal"}, {u"GAS_ESTA_200A", u"frm200A_Gas_Esta"},
    {u"INMOV_INMAT_200A", u"frm200A_Inmov_Inmat"}, {u"GAS_A_DISTRIB_200A", u"frm200A_Gas_A_Distrib"},
    {u"INV_MAT_200A", u"frm200A_Inv_Mat"}, {u"INV_FINAN_200A", u"frm200A_Inv_Finan"},
    {u"OTRAS_INV_FIN_200A", u"frm200A_Otras_Inv_Fin"}, {u"PART_REA_200A", u"frm200A_Part_Rea"},
    {u"CREDITOS_200A", u"frm200A_Creditos"}, {u"OTROS_ACT_200A", u"frm200A_Otros_Act"},
    {u"AJUS_PER_200A", u"frm200A_Ajus_Per"}, {u"CAPITAL_200A", u"frm200A_Capital"},
    {u"PROV_TEC_200A", u"frm200A_Prov_Tec"}, {u"PROV_RIES_200A", u"frm200A_Prov_Ries"},
    {u"DEUDAS_200A", u"frm200A_Deudas"},
    {u"PYG_200A", u"frm200A_Pyg"}, {u"DIS_200A", u"frm200A_Dis"}, {u"PRIM_NOVIDA_200A", u"frm200A_Prim_Novida"},
    {u"ING_INV_NOVIDA_200A", u"frm200A_Ing_Inv_Novida"}, {u"SINIES_NOVIDA_200A", u"frm200A_Sinies_Novida"},
    {u"PAR_BENEF_NOVIDA_200A", u"frm200A_Par_Benef_Novida"}, {u"GAS_EXP_NOVIDA_200A", u"frm200A_Gas_Exp_Novida"},
    {u"GAS_TEC_NOVIDA_200A", u"frm200A_Gas_Tec_Novida"}, {u"GAS_INV_NOVIDA_200A", u"frm200A_Gas_Inv_Novida"},
    {u"PRIM_VIDA_200A", u"frm200A_Prim_Vida"}, {u"ING_INV_VIDA_200A", u"frm200A_Ing_Inv_Vida"},
    {u"SINIES_VIDA_200A", u"frm200A_Sinies_Vida"}, {u"VAR_PROV_TEC_200A", u"frm200A_Var_Prov_Tec"},
    {u"PAR_BENEF_VIDA_200A", u"frm200A_Par_Benef_Vida"}, {u"GAS_EXP_VIDA_200A", u"frm200A_Gas_Exp_Vida"},
    {u"GAS_TEC_VIDA_200A", u"frm200A_Gas_Tec_Vida"}, {u"GAS_INV_VIDA_200A", u"frm200A_Gas_Inv_Vida"},
    {u"ING_INV_NOTEC_200A", u"frm200A_Ing_Inv_Notec"}, {u"GAS_INV_NOTEC_200A", u"frm200A_Gas_Inv_Notec"},
    {u"BAL_200B", u"frm200B_BAL"}, {u"PYG_200B", u"frm200B_PYG"}, {u"DIS_200B", u"frm200B_DIS"},
    {u"INT_CAR_ASI_200B", u"frm200B_INT_CAR_ASI"}, {u"INT_REN_ASI_200B", u"frm200B_INT_REN_ASI"},
    {u"DIVIDENDOS_200B", u"frm200B_DIVIDENDOS"}, {u"PER_OPE_FIN_200B", u"frm200B_PER_OPE_FIN"},
    {u"GAS_PER_200B", u"frm200B_GAS_PER"}, {u"AMO_SAN_INMO_ACT_INMA_200B", u"frm200B_AMO_SAN_INMO_ACT_INMA"},
    {u"QUE_EXTRA_200B", u"frm200B_QUE_EXTRA"}, {u"BENEF_OPE_FIN_200B", u"frm200B_BENEF_OPE_FIN"},
    {u"BENEF_EXT_ATI_200B", u"frm200B_BENEF_EXT_ATI"}, {u"BENEFICIOS_200B", u"frm200B_BENEFICIOS"},
    {u"PERD_ANT_REG_200B", u"frm200B_PERD_ANT_REG"}, {u"RENT_FIJA_200B", u"frm200B_RENT_FIJA"},
    {u"RENT_VAR_200B", u"frm200B_RENT_VAR"}, {u"INMOVILIZADO_200B", u"frm200B_INMOVILIZADO_200B"},
    {u"ACTIVO_CUEN_DIV_200B", u"frm200B_ACTIVO_CUEN_DIV"}, {u"ACRE_OTR_RES_200B", u"frm200B_ACRE_OTR_RES"},
    {u"PASIVO_CUEN_DIV_200B", u"frm200B_PASIVO_CUEN_DIV"}, {u"FON_ESP_200B", u"frm200B_FON_ESP"},
    {u"RESERVAS_200B", u"frm200B_RESERVAS"}, {u"BAL_201", u"frm201_BAL"}, {u"PYG_201", u"frm201_PYG"},
    {u"DIS_201", u"frm201_DIS"}, {u"SUEL_SAL_201", u"frm201_Suel_Sal"}, {u"CARGAS_SOC_201", u"frm201_Cargas_Soc"},
    // The remarks, opened by the declaration window's remarks button.
    {u"OBSERVACIONES", u"frmObservaciones"},
};

// The keys of the list table, which must not appear among the sections. The window cannot be
// worked out from the key, so each pair is spelled out: SOCIOS_LST opens frmSOCIOS_DET, while
// DAT_ADM_G opens frmDAT_ADM_G.
const Acceso kListas[] = {
    {u"DAT_ADM_G", u"frmDAT_ADM_G"}, {u"DAT_PART_DEC_G", u"frmDAT_PART_DEC_G"},
    {u"DAT_PART_OTR_G", u"frmDAT_PART_OTR_G"}, {u"DAT_EST_G", u"frmDAT_EST_G"}, {u"DAT_ADM_EMP", u"frmDAT_ADM_EMP"},
    {u"SOCIOS_LST", u"frmSOCIOS_DET"}, {u"REL_EMP", u"frmREL_EMP"},
    {u"VOLUMEN_OPER_LSTG_G", u"frmVOLUMEN_OPER_LSTG_G"}, {u"VOLUMEN_OPER_LSTNR_G", u"frmVOLUMEN_OPER_LSTNR_G"},
    {u"DESAFECTACION_INV_LST", u"frmDESAFECTACION_INV_DET"}, {u"DED_BAS_IMP_NEG_ANT_LST", u"frmDED_BAS_IMP_NEG_ANT_DET"},
    {u"REG_ESP_TRAN_FIS_LST", u"frmREG_ESP_TRAN_FIS_DET"}, {u"REG_ESP_SOC_ABS_ESC_LST", u"frmREG_ESP_SOC_ABS_ESC_DET"},
    {u"TEN_VAL_PARA_FISC_LST", u"frmTEN_VAL_PARA_FISC_DET"}, {u"OP_PARA_FISC_LST", u"frmOP_PARA_FISC_DET"},
    {u"DATOS_BUQUE", u"frmBuquesMNT"},
};

// The key tables as the program's definitions hold them.
class TablasDelPrograma : public ::testing::Test {
 protected:
  // Path and read-only mode are set before opening, and loading needs the open database. The fatal
  // checks matter: when one fails in SetUp, GoogleTest skips the test body, which would otherwise
  // report every key as missing. If loading fails, the recorded messages are printed as the
  // explanation.
  void SetUp() override {
    bd.strRuta(QDir(pruebas::carpetaPrograma()).filePath(u"QUELTR03.MDB"_s));
    // The tests share the program's own definitions file, so they open it without the right to
    // change it.
    bd.booSoloLectura(true);
    ASSERT_TRUE(bd.booAbrir());
    ASSERT_TRUE(accesos.booCargar(bd)) << interaccion.textos().join(u'\n').toStdString();
  }
  // Declared first, so it is built before the database and the tables and destroyed after them,
  // and is in place for messages raised at any point of their lives.
  pruebas::InteraccionGrabadora interaccion;
  ConexionBD bd;
  AccesosPaginas accesos;
};

// Proves that the loaded tables equal the expected ones. Each key must give its window in its own
// table and nothing in the other, and the final counts then rule out extra rows: with 127 expected
// keys found and 127 loaded, no room is left for an unknown one.
TEST_F(TablasDelPrograma, CadaClaveDaSuVentana) {
  // Guards the expected lists themselves, so a row dropped by accident from this source does not
  // go unnoticed. A new window needs its row above and both counts of its table raised, here and
  // at the end.
  ASSERT_EQ(std::size(kApartados), 127u);
  ASSERT_EQ(std::size(kListas), 16u);
  for (const Acceso& a : kApartados) {
    const QString clave = QString::fromUtf16(a.clave);
    EXPECT_EQ(accesos.strVentana(Tabla::Apartado, clave), QString::fromUtf16(a.ventana)) << clave.toStdString();
    // An unknown key gives an empty name, not an error, so looking in the wrong table can be
    // tested in this way.
    EXPECT_TRUE(accesos.strVentana(Tabla::Lista, clave).isEmpty()) << clave.toStdString();
  }
  for (const Acceso& a : kListas) {
    const QString clave = QString::fromUtf16(a.clave);
    EXPECT_EQ(accesos.strVentana(Tabla::Lista, clave), QString::fromUtf16(a.ventana)) << clave.toStdString();
    EXPECT_TRUE(accesos.strVentana(Tabla::Apartado, clave).isEmpty()) << clave.toStdString();
  }
  // Nothing more than these keys.
  EXPECT_EQ(accesos.colClaves(Tabla::Apartado).size(), 127);
  EXPECT_EQ(accesos.colClaves(Tabla::Lista).size(), 16);
}

// Keys must match exactly. Neither letter case nor a space at either end is forgiven, so "bal_200"
// and "BAL_200 " find nothing although "BAL_200" exists. Callers therefore have to pass the key
// just as the table holds it.
TEST_F(TablasDelPrograma, LasClavesSeComparanTalCual) {
  for (const QString& clave : {u"bal_200"_s, u" BAL_200"_s, u"BAL_200 "_s, u"Bal_200"_s})
    EXPECT_TRUE(accesos.strVentana(Tabla::Apartado, clave).isEmpty()) << clave.toStdString();
  // The keys of the openers with windows of their own are in neither table.
  for (const QString& clave : {u"GAN_PER_INF_PATR"_s, u"GAN_PER_SUP_PATR"_s, u"DEDUCCIONES"_s, u"OTRO_TGRAVAMEN"_s})
    for (const Tabla t : {Tabla::Apartado, Tabla::Lista})
      EXPECT_TRUE(accesos.strVentana(t, clave).isEmpty()) << clave.toStdString();
}

// A row that must be refused when it is added after the two good ones the test puts in first.
struct FilaMala {
  const char* nombre;
  Tabla tabla;
  const char16_t* clave;
  const char16_t* ventana;
  // A fragment of the expected error, looked for with contains, so the wording around it can
  // change without breaking the case.
  const char* falta;
};

class FilasMalas : public ::testing::TestWithParam<FilaMala> {};

// Each case starts from a new object with one good row in each table, so a clash can be provoked
// within one table or across both. The good rows are added under fatal checks, because without
// them the faulty row would have nothing to clash with.
TEST_P(FilasMalas, SeRechazanConSuFalta) {
  AccesosPaginas a;
  ASSERT_TRUE(a.booAgregar(Tabla::Apartado, u"BAL_200"_s, u"frm200_BAL"_s));
  ASSERT_TRUE(a.booAgregar(Tabla::Lista, u"SOCIOS_LST"_s, u"frmSOCIOS_DET"_s));
  const FilaMala& f = GetParam();
  // A refusal shows in two ways: the call returns false, and the reason is appended to colErrores.
  EXPECT_FALSE(a.booAgregar(f.tabla, QString::fromUtf16(f.clave), QString::fromUtf16(f.ventana)));
  // Exactly one error is expected, so the two good rows must have left none and the bad row must
  // not be reported twice. The check is fatal because first() needs an element.
  ASSERT_EQ(a.colErrores().size(), 1);
  EXPECT_TRUE(a.colErrores().first().contains(QString::fromUtf8(f.falta))) << a.colErrores().first().toStdString();
  // A refused row must not overwrite anything: after the attempt to give BAL_200 the window
  // frm200_OTRA, the key still opens frm200_BAL.
  EXPECT_EQ(a.strVentana(Tabla::Apartado, u"BAL_200"_s), u"frm200_BAL"_s);  // the first row stays
}

// Keys are unique across both tables, so BAL_200 is refused as a list once it is a section.
// Windows are unique too, and unlike keys they are compared without regard to case: FRM200_BAL
// clashes with frm200_BAL, and the error names the key that already shows it. A window name made
// of a single space counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Accesos, FilasMalas,
    ::testing::Values(
        FilaMala{"clave_repetida", Tabla::Apartado, u"BAL_200", u"frm200_OTRA", "already a key of PanMantenimiento"},
        FilaMala{"clave_en_las_dos_tablas", Tabla::Lista, u"BAL_200", u"frmOtra", "already a key of PanMantenimiento"},
        FilaMala{"ventana_de_dos_claves", Tabla::Apartado, u"BAL_201", u"FRM200_BAL", "already shows 'BAL_200'"},
        FilaMala{"sin_ventana", Tabla::Lista, u"X_LST", u" ", "needs CLAVE and VENTANA"}),
    [](const ::testing::TestParamInfo<FilaMala>& i) { return std::string(i.param.nombre); });

}  // namespace
