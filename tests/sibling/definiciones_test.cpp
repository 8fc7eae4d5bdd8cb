/*
 * Checks the definitions databases from two sides: the ones the build made must satisfy the rules,
 * and small sets of test sources must generate or fail as expected. A generation or a check
 * returns a list of error texts, and an empty list means success. The tests that look inside a
 * database load it into a ModeloDefiniciones and ask it for tables by name. Tests that break
 * something work on a temporary copy or on a FuentesPrueba of their own, so they share no state
 * and can run in any order.
 */
#include "comprobadordefiniciones.h"
#include "fuentesprueba.h"
#include "generadordefiniciones.h"
#include "modelodefiniciones.h"
#include "rutas.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// An empty list joins to an empty string, so comparing the result with QString() asks for no
// errors at all. When that fails, gtest prints the joined texts, which say more than a wrong count
// would.
QString unidas(const QStringList& l) { return l.join(u'\n'); }

// The databases the build generated keep every rule.
TEST(Definiciones, LasBasesGeneradasSonCoherentes) {
  // The two checks below take different inputs: the first reads the finished databases through
  // this model, the second goes straight to the folder of text sources and needs no model.
  ModeloDefiniciones modelo;
  QString error;
  ASSERT_TRUE(modelo.booLeerCarpetaPrograma(pruebas::carpetaPrograma(), error)) << error.toStdString();
  EXPECT_EQ(unidas(ComprobadorDefiniciones::Comprobar(modelo)), QString());
  // And the text sources check clean as well.
  EXPECT_EQ(unidas(GeneradorDefiniciones::Comprobar(QDir(pruebas::carpetaFuentes()).filePath(u"definitions"_s))), QString());
}

// The same rules catch a database changed behind the generator's back.
TEST(Definiciones, LaComprobacionDeLaBaseDetectaUnCampoColgante) {
  // The damage goes into a copy, because the test above reads the same QUELTR03.MDB in the program
  // folder and expects it to be free of errors. The folder and the copy go away when dir is
  // destroyed at the end of the test.
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(u"QUELTR03.MDB"_s);
  ASSERT_TRUE(pruebas::copiar(QDir(pruebas::carpetaPrograma()).filePath(u"QUELTR03.MDB"_s), ruta));
  {
    // The connection has a name of its own, so the default connection is left alone. The inner
    // block makes db and q go out of scope before removeDatabase: Qt warns that a connection is
    // still in use, and its queries stop working, if a handle to it is alive at that point.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"estropear"_s);
    db.setDatabaseName(ruta);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    // The database accepts this row although the record has no field NO_EXISTE, so finding the
    // dangling reference is left to the checker.
    ASSERT_TRUE(q.exec(u"INSERT INTO DefPantallas_DefRegistros (PANTALLA, CONTROL, INDICE, REGISTRO, CAMPO) "
                       "VALUES ('DECLARACION', 'edText', 7, 'DAT_IDEN_EMP_G', 'NO_EXISTE')"_s));
    // An UPDATE that matches no row also succeeds, so this assertion does not prove that a text
    // was blanked. The expectation about message MDI 2 does.
    ASSERT_TRUE(q.exec(u"UPDATE Mensajes SET TEXTO_EUS = '' WHERE GRUPO = 'MDI'"_s));
    db.close();
  }
  QSqlDatabase::removeDatabase(u"estropear"_s);
  ModeloDefiniciones modelo;
  QString error;
  // Only the damaged file is read here, not a whole program folder as in the other tests.
  ASSERT_TRUE(modelo.booLeerBase(ruta, u"QUELTR03"_s, error));
  const QString errores = unidas(ComprobadorDefiniciones::Comprobar(modelo));
  // The UPDATE blanks the whole MDI group, so more errors than these two may be reported. The test
  // therefore looks for fragments and does not compare the full text.
  EXPECT_TRUE(errores.contains(u"DAT_IDEN_EMP_G.NO_EXISTE, which is not a field"_s)) << errores.toStdString();
  EXPECT_TRUE(errores.contains(u"message MDI 2 of Mensajes has no TEXTO_EUS"_s)) << errores.toStdString();
}

TEST(Generador, UnasFuentesCorrectasGeneranLasTresBases) {
  pruebas::FuentesPrueba fuentes;
  ASSERT_EQ(unidas(fuentes.generar()), QString());
  // The output folder belongs to this fixture, so the files found here come from the generation
  // just run. NEW.MDB goes into a subfolder, unlike the other two.
  const QDir programa(fuentes.carpetaPrograma());
  for (const char* f : {"QUELTR03.MDB", "QUELTW03.MDB", "_NEW/NEW.MDB"})
    EXPECT_TRUE(QFileInfo::exists(programa.filePath(QString::fromUtf8(f)))) << f;
  ModeloDefiniciones modelo;
  QString error;
  ASSERT_TRUE(modelo.booLeerCarpetaPrograma(fuentes.carpetaPrograma(), error));
  const TablaDefiniciones* lst = modelo.objTabla(u"LST_MAESTRO"_s);
  ASSERT_TRUE(lst);
  EXPECT_EQ(lst->colFilas.size(), 10);  // nine boxes in 200N, TEXTO also in 201
  EXPECT_EQ(modelo.objTabla(u"PARTIDAS_MAESTRO"_s)->colFilas.size(), 10);
  EXPECT_TRUE(modelo.objTabla(pruebas::FuentesPrueba::tablaRara()));
  // One model holds the tables of the databases in the folder and remembers where each came from.
  // SUBFILAS is found by name like the others, yet its strBase is NEW, without folder or
  // extension, which shows that the subfolder was read too.
  EXPECT_EQ(modelo.objTabla(u"SUBFILAS"_s)->strBase, u"NEW"_s);
}

// Each broken source fails the generation with a message that names the line.
struct CasoRoto {
  // Becomes the end of the test's name, so it must be unique among the cases and hold only
  // letters, digits or underscores, as gtest requires.
  const char* nombre;
  // Path relative to the definitions folder, with '/' as the separator. The test splits it there
  // to get the folder name.
  const char* fichero;
  // Text with tabs between columns and a line end after each row. Cases that start a new file,
  // such as campos/g.tsv, give the header row first; those that extend an existing one, such as
  // casillas/c.tsv, give only the data row.
  const char* lineas;
  // A fragment of the expected error, not the whole text.
  const char* mensaje;
};

// Holds no state: gtest needs the class to hand over the CasoRoto, and each run builds its own
// sources.
class FuenteRota : public ::testing::TestWithParam<CasoRoto> {};

// The sources generate without errors until the case's lines are added, as the test above shows,
// so whatever is reported comes from those lines.
TEST_P(FuenteRota, LaGeneracionFallaYDiceDonde) {
  const CasoRoto& c = GetParam();
  pruebas::FuentesPrueba fuentes;
  fuentes.agregar(QString::fromUtf8(c.fichero), QString::fromUtf8(c.lineas));
  const QString errores = unidas(fuentes.generar());
  // The fragment may be in any of the errors, but the start is tested on the joined text, so the
  // first error must be the one that points at the added file. For NoExiste/x.tsv, both
  // "definitions/NoExiste/x.tsv" and "definitions/NoExiste:" are accepted.
  EXPECT_TRUE(errores.contains(QString::fromUtf8(c.mensaje))) << errores.toStdString();
  // The message names the file (or, for a misplaced folder, the folder).
  EXPECT_TRUE(errores.startsWith(u"definitions/"_s + QString::fromUtf8(c.fichero)) ||
              errores.startsWith(u"definitions/"_s + QString::fromUtf8(c.fichero).section(u'/', 0, 0) + u':'))
      << errores.toStdString();
  // Nothing was generated in this folder before, so a failed run must not leave even a partly
  // written database.
  EXPECT_FALSE(QFileInfo::exists(QDir(fuentes.carpetaPrograma()).filePath(u"QUELTR03.MDB"_s)));
}

// Each case should break one rule only. That is why most added boxes use counter 99: with 14,
// taken by DATOS.ENTERO, the counter error would join the one under test. Some cases also fix how
// values are compared: "general" with number 1 repeats GENERAL+1, so case is ignored, and
// "TEXTO=A" and "TEXTO = A" are the same filter, so spaces around the sign do not count.
INSTANTIATE_TEST_SUITE_P(
    Generador, FuenteRota,
    ::testing::Values(
        CasoRoto{"CampoColgante", "DefPantallas_DefRegistros/p.tsv", "DATOS\tedText\t1\tED\tDATOS\tNO_EXISTE\n",
                 "DATOS.NO_EXISTE, which is not a field"},
        CasoRoto{"RegistroColgante", "DefPantallas_DefRegistros/p.tsv", "DATOS\tedText\t2\tED\tNADA\tTEXTO\n",
                 "NADA, which is not a record"},
        CasoRoto{"PantallaSinDefinir", "DefPantallas_DefRegistros/p.tsv", "OTRA\tedText\t0\tED\tDATOS\tTEXTO\n",
                 "screen OTRA is not defined"},
        CasoRoto{"ContadorRepetido", "casillas/c.tsv", "DATOS\tOTRO\tTX\t14\t\t\t\tOtro\tBeste\n",
                 "counter 14 of DATOS.OTRO is already the counter of DATOS.ENTERO"},
        CasoRoto{"MensajeSinEuskera", "Mensajes/m.tsv", "GENERAL\t2\tAdiós\t\n", "message GENERAL 2 of Mensajes has no TEXTO_EUS"},
        CasoRoto{"MensajeRepetido", "Mensajes/m.tsv", "general\t1\tOtra vez\tBerriz\n", "repeats GRUPO+NUMERO 'GENERAL+1'"},
        CasoRoto{"CasillaSinEuskera", "casillas/c.tsv", "DATOS\tOTRO\tTX\t99\t\t\t\tOtro\t\n", "DES_EUS needs a value"},
        CasoRoto{"MenuConUnSoloIdioma", "DefMenus/m.tsv", "GRUPO\tMENU\tINDICE\tCAPTION_CAS\nMAIN\tmnuX\t0\t&Salir\n",
                 "CAPTION is given in one language only"},
        CasoRoto{"TablaDesconocida", "NoExiste/x.tsv", "A\tB\n1\t2\n", "unknown table 'NoExiste'"},
        CasoRoto{"ColumnaDesconocida", "ListasValores/l.tsv", "LISTA\tORDEN\tCOLOR\nL\t1\trojo\n", "has no column 'COLOR'"},
        CasoRoto{"TipoDesconocido", "casillas/c.tsv", "DATOS\tOTRO\tXX\t99\t\t\t\tOtro\tBeste\n", "'XX' is not a field type"},
        CasoRoto{"NumeroQueNoEsNumero", "casillas/c.tsv", "DATOS\tOTRO\tTX\tcien\t\t\t\tOtro\tBeste\n",
                 "CONTADOR must be a whole number"},
        CasoRoto{"CasillaFueraDeLaDeclaracion", "casillas/c.tsv", "FILA\tOTRO\tTX\t99\t\t\t\tOtro\tBeste\n",
                 "box FILA.OTRO is not in the declaration"},
        CasoRoto{"RegistroSinDefinir", "casillas/c.tsv", "NADIE\tOTRO\tTX\t99\t\t\t\tOtro\tBeste\n",
                 "record NADIE is not defined in DefRegistros"},
        CasoRoto{"FilaSinClave", "campos/f.tsv", "DECLARACION\tSUELTAS\tLS\tDATOS\tSUELTAS\t\t\n",
                 "list row DATOS needs the row key field CLAVE_INSERCION"},
        CasoRoto{"DosListasEnUnaTabla", "campos/f.tsv", "DECLARACION\tOTRAS\tLS\tFILA\tFILAS\t\t\n", "table FILAS already holds"},
        // Lists share a table only through FILTRO: one field of their rows,
        // a value of their own each.
        CasoRoto{"FiltroRepetido", "campos/g.tsv",
                 "REGISTRO\tCAMPO\tTIPO\tDEFINICION\tTABLA\tFILTRO\n"
                 "DECLARACION\tUNAS\tLS\tRARA\tCOMUN\tTEXTO=A\nDECLARACION\tOTRAS\tLS\tRARA\tCOMUN\tTEXTO = A\n",
                 "table COMUN already holds the rows TEXTO = A"},
        CasoRoto{"FiltroDeOtroCampo", "campos/g.tsv",
                 "REGISTRO\tCAMPO\tTIPO\tDEFINICION\tTABLA\tFILTRO\n"
                 "DECLARACION\tUNAS\tLS\tRARA\tCOMUN\tTEXTO=A\nDECLARACION\tOTRAS\tLS\tRARA\tCOMUN\tCLAVE_INSERCION=B\n",
                 "both need the same rows' record and the same FILTRO field"},
        CasoRoto{"FiltroSinCampoEnLasFilas", "campos/g.tsv",
                 "REGISTRO\tCAMPO\tTIPO\tDEFINICION\tTABLA\tFILTRO\nDECLARACION\tUNAS\tLS\tRARA\tCOMUN\tNO_HAY=A\n",
                 "the FILTRO field NO_HAY is not a field of the rows' record RARA"},
        CasoRoto{"FiltroSinValor", "campos/g.tsv",
                 "REGISTRO\tCAMPO\tTIPO\tDEFINICION\tTABLA\tFILTRO\nDECLARACION\tUNAS\tLS\tRARA\tCOMUN\tTEXTO\n",
                 "FILTRO must be FIELD=VALUE, not 'TEXTO'"},
        CasoRoto{"FiltroDeUnaListaDeFilas", "campos/g.tsv",
                 "REGISTRO\tCAMPO\tTIPO\tDEFINICION\tTABLA\tFILTRO\nFILA\tOTRAS\tLS\tSUBFILA\tCOMUN\tTEXTO=A\n",
                 "a list held by list rows keeps a table of its own"},
        CasoRoto{"RegistroQueSeContiene", "DefRegistros/r.tsv", "A\tB\tA\tA\nB\tA\tB\tB\n", "contains itself through its PADRE"},
        CasoRoto{"AccesoATablaQueNoExiste", "DefAccesoBD/a.tsv", "ACCESO\tTABLA\tREGISTRO\tBASE\nX\tNO_HAY\tDATOS\tQUELTR03\n",
                 "the definitions database has no table NO_HAY"},
        CasoRoto{"FicheroFueraDeSuCarpeta", "suelto.tsv", "A\n1\n", "belongs in the folder of its table"},
        CasoRoto{"TablaDerivadaEscrita", "LST_MAESTRO/x.tsv", "MODELO\n200N\n", "is derived by the generator"},
        // What a binding would get anyway is not written again, and the
        // three ways of saying "computed" must agree.
        CasoRoto{"EtiquetaQueRepiteLaDescripcion", "DefPantallas_DefRegistros/q.tsv",
                 "PANTALLA\tCONTROL\tINDICE\tREGISTRO\tCAMPO\tETIQUETA_CAS\tETIQUETA_EUS\nDATOS\tedText\t3\tDATOS\tFECHA\tFecha\tData\n",
                 "the label repeats the description of DATOS.FECHA; leave ETIQUETA_CAS and ETIQUETA_EUS empty"},
        CasoRoto{"EtiquetaConRotuloPropio", "DefPantallas_DefRegistros/q.tsv",
                 "PANTALLA\tCONTROL\tINDICE\tREGISTRO\tCAMPO\tINDICE_ETIQUETA\tETIQUETA_CAS\tETIQUETA_EUS\n"
                 "DATOS\tedText\t3\tDATOS\tFECHA\t7\tDía\tEguna\n",
                 "the label of the box has a caption of its own at definitions/DefPantallas_Controles/p.tsv:2"},
        CasoRoto{"SalidaQueRepiteLaFormula", "DefPantallas_DefRegistros/q.tsv",
                 "PANTALLA\tCONTROL\tINDICE\tREGISTRO\tCAMPO\tSALIDA\nDATOS\tedText\t3\tDATOS\tIMPORTE\tS\n",
                 "DATOS.IMPORTE is computed by the formula at definitions/REGLAS_FORMULAS/r.tsv:2, so its box is an "
                 "output box already"},
        CasoRoto{"SalidaNSinFormula", "DefPantallas_DefRegistros/q.tsv",
                 "PANTALLA\tCONTROL\tINDICE\tREGISTRO\tCAMPO\tSALIDA\nDATOS\tedText\t3\tDATOS\tFECHA\tN\n",
                 "SALIDA N, but no formula computes DATOS.FECHA"},
        CasoRoto{"InactivaSinFormula", "DefPantallas_DefRegistros/q.tsv",
                 "PANTALLA\tCONTROL\tINDICE\tREGISTRO\tCAMPO\tAJUSTES\nDATOS\tedText\t3\tDATOS\tFECHA\tMaxLength=8;booActivo=False\n",
                 "booActivo=False in AJUSTES disagrees with SALIDA and the formulas: no formula computes DATOS.FECHA"},
        CasoRoto{"ActivaConFormula", "DefPantallas_DefRegistros/q.tsv",
                 "PANTALLA\tCONTROL\tINDICE\tREGISTRO\tCAMPO\tAJUSTES\nDATOS\tedText\t3\tDATOS\tIMPORTE\tbooActivo=True\n",
                 "booActivo=True in AJUSTES disagrees with SALIDA and the formulas: DATOS.IMPORTE is an output box"},
        CasoRoto{"InactivaQueRepiteLaSalida", "DefPantallas_DefRegistros/q.tsv",
                 "PANTALLA\tCONTROL\tINDICE\tREGISTRO\tCAMPO\tSALIDA\tAJUSTES\nDATOS\tedText\t3\tDATOS\tFECHA\tS\tbooActivo=False\n",
                 "booActivo in AJUSTES repeats what SALIDA and the formulas say"},
        // The settings of a detail page name what the page edits.
        CasoRoto{"DetalleDeUnaPaginaQueNoEsDeDetalle", "DefPantallas_Detalle/d.tsv", "PANTALLA\tCAMPO_NIF\nDATOS\tTEXTO\n",
                 "DATOS is not a screen of the detail template"},
        CasoRoto{"DetalleConUnCampoAjenoALaFila", "DefPantallas_Detalle/d.tsv", "PANTALLA\tCAMPO_NIF\tCAMPO_FJ\nFILA\tNOMBRE\tNIF\n",
                 "CAMPO_FJ NIF is not a field of FILA, the row the page edits"},
        CasoRoto{"DetalleConUnAvisoSinMensaje", "DefPantallas_Detalle/d.tsv",
                 "PANTALLA\tCAMPO_PORCENTAJE\tAVISO_PORCENTAJE\tMENSAJE_AVISO\nFILA\tCANTIDAD\tCERO\t4\n",
                 "the warning is message FILA 4, which Mensajes does not have"},
        // A Basque text that copies the Spanish one is a missing translation.
        CasoRoto{"MensajeEnEuskeraCopiado", "Mensajes/m.tsv", "GENERAL\t4\tAviso\tAviso\n",
                 "TEXTO_EUS repeats the Spanish text 'Aviso': translate it, or write \"=\" where it is the same on purpose"},
        CasoRoto{"CasillaEnEuskeraCopiada", "casillas/c.tsv", "DATOS\tOTRO\tTX\t99\t\t\t\tOtro dato\tOtro dato\n",
                 "DES_EUS repeats the Spanish text 'Otro dato'"},
        CasoRoto{"IgualAUnCastellanoVacio", "Mensajes/m.tsv", "GENERAL\t3\t\t=\n",
                 "TEXTO_EUS is \"=\" (the Spanish text), but TEXTO_CAS is empty"}),
    [](const ::testing::TestParamInfo<CasoRoto>& info) { return std::string(info.param.nombre); });

// What the sources leave out, the generator writes into the database: a
// box's label is its description unless its label is a heading of its own, a
// box is an output box when a formula computes it, a bound control without a
// kind is an entry box, and a Basque "=" is the Spanish text.
TEST(Generador, LoQueLasFuentesNoRepitenLoDerivaElGenerador) {
  pruebas::FuentesPrueba fuentes;
  ASSERT_EQ(unidas(fuentes.generar()), QString());
  ModeloDefiniciones modelo;
  QString error;
  ASSERT_TRUE(modelo.booLeerCarpetaPrograma(fuentes.carpetaPrograma(), error)) << error.toStdString();
  const TablaDefiniciones* enlaces = modelo.objTabla(u"DefPantallas_DefRegistros"_s);
  ASSERT_TRUE(enlaces);
  struct Esperado {
    const char* control;
    int indice;
    const char* tipo;
    const char* cas;
    const char* eus;
    const char* salida;
  };
  // Rows are matched by position, so a binding added to or moved in the test sources must be added
  // or moved here too. Index 5 is the computed box, hence its S; index 6 has empty labels because
  // its label is a heading of its own.
  const Esperado esperados[] = {{"edText", 0, "ED", "Texto", "Testua", ""},
                                {"chk", 0, "CHK", "Marca", "Marka", ""},
                                {"edText", 5, "ED", "Importe", "Zenbatekoa", "S"},
                                {"edText", 6, "ED", "", "", ""}};
  // Must stop the test on a mismatch, since the loop uses the row number as an index into
  // esperados.
  ASSERT_EQ(enlaces->colFilas.size(), std::size(esperados));
  for (int f = 0; f < enlaces->colFilas.size(); ++f) {
    const Esperado& e = esperados[f];
    // Adds the row's origin to any failure inside the loop, because the expectations alone do not
    // say which row they were checking.
    SCOPED_TRACE(enlaces->colOrigenes[f].toStdString());
    EXPECT_EQ(enlaces->strValor(f, u"CONTROL"_s), QString::fromUtf8(e.control));
    EXPECT_EQ(enlaces->strValor(f, u"INDICE"_s).toInt(), e.indice);
    EXPECT_EQ(enlaces->strValor(f, u"TIPO_CONTROL"_s), QString::fromUtf8(e.tipo));
    EXPECT_EQ(enlaces->strValor(f, u"ETIQUETA_CAS"_s), QString::fromUtf8(e.cas));
    EXPECT_EQ(enlaces->strValor(f, u"ETIQUETA_EUS"_s), QString::fromUtf8(e.eus));
    EXPECT_EQ(enlaces->strValor(f, u"SALIDA"_s), QString::fromUtf8(e.salida));
  }
  const TablaDefiniciones* mensajes = modelo.objTabla(u"Mensajes"_s);
  ASSERT_TRUE(mensajes);
  ASSERT_EQ(mensajes->colFilas.size(), 2);
  // Row 1 is the second message, counting from zero. The database must hold the Spanish text
  // itself, so that a reader of the table never meets the "=" mark.
  EXPECT_EQ(mensajes->strValor(1, u"TEXTO_EUS"_s), u"IVA"_s);
}

// A failed generation leaves the databases of the last good one.
TEST(Generador, UnaGeneracionFallidaNoTocaLasBasesAnteriores) {
  pruebas::FuentesPrueba fuentes;
  // This run has to succeed, or there would be no earlier database to preserve.
  ASSERT_EQ(fuentes.generar(), QStringList());
  const QString ruta = QDir(fuentes.carpetaPrograma()).filePath(u"QUELTR03.MDB"_s);
  // Read before the sources are broken, since the second generation aims at the same folder.
  const QByteArray antes = pruebas::bytes(ruta);
  fuentes.agregar(u"casillas/c.tsv"_s, u"DATOS\tOTRO\tTX\t10\t\t\t\tOtro\tBeste\n"_s);
  // Which error comes out does not matter here, only that there is one: after a successful run the
  // comparison below would say nothing about failed ones.
  EXPECT_FALSE(fuentes.generar().isEmpty());
  // Comparing the full contents also catches a file that still exists but was emptied or partly
  // rewritten.
  EXPECT_EQ(pruebas::bytes(ruta), antes);
}

}  // namespace
