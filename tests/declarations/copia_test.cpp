/*
 * Checks how declaration files are copied one at a time and in batches, and which files a folder
 * offers for import. The first tests share a fixture that builds a source file under origen and an
 * empty destino folder, then calls booCopiarDec with the answers queued in a recording user
 * interface. Results are judged by the boxes shown and by the name read back from the destination
 * with SQL. The later tests build their own scenario, or pass plain row numbers to
 * lngFilaTrasBorrar.
 */
#include "common/rutas.h"
#include "common/bloqueodeclaracion.h"
#include "declarations/logic/copiadeclaracion.h"
#include "declarations/logic/ficherosdeclaracion.h"
#include "fixturedeclaraciones.h"
#include "interacciongrabadora.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

// Row 2 of PARTIDAS is where crearDeclaracion stores the name, so this value tells which file
// ended up at the path. With no such row, value(0) gives an empty string and the comparison fails
// instead of crashing.
QString nombreEn(const QString& nativa) {
  const QStringList f = filasSql(nativa, u"SELECT VALOR FROM PARTIDAS WHERE CONTADORPARTIDA = 2"_s);
  return f.value(0);
}

class Copia : public ::testing::Test {
 protected:
  // The source is "A01 - Origen". The destino folder is made here but left without a file, so a
  // test that wants a collision creates its own destino/A.S03.
  Copia() {
    crearDeclaracion(esc_.nativa(u"origen/A.S03"_s), 8, u"A01"_s, u"Origen"_s);
    QDir().mkpath(esc_.nativa(u"destino"_s));
  }
  // The result tells whether a run of copies may go on, not whether this file was copied:
  // answering No, or choosing Omitir, gives true with nothing written, while Cancelar and Anular
  // give false.
  bool copiar(const QString& destino = u"destino\\A.S03"_s) {
    return booCopiarDec(esc_.programa(u"origen\\A.S03"_s), esc_.programa(destino), *esc_.actual);
  }
  EscenarioDeclaraciones esc_;
  InteraccionGrabadora ui_;
};

TEST_F(Copia, SinDestinoSeCopiaSinPreguntar) {
  EXPECT_TRUE(copiar());
  EXPECT_TRUE(ui_.mensajes().isEmpty());
  EXPECT_EQ(nombreEn(esc_.nativa(u"destino/A.S03"_s)), u"Origen"_s);
}

TEST_F(Copia, ConDestinoPreguntaMostrandoAmbasYObedece) {
  struct Caso {
    Respuesta respuesta;
    bool resultado;
    QString nombreFinal;
  };
  const Caso casos[] = {{Respuesta::Si, true, u"Origen"_s},
                        {Respuesta::No, true, u"Destino"_s},
                        {Respuesta::Cancelar, false, u"Destino"_s}};
  for (const Caso& c : casos) {
    ui_.limpiar();
    // A round answered Si leaves the source's content here, and crearDeclaracion issues plain
    // CREATE TABLE statements that fail on a file already holding those tables. The old file has
    // to go before "D02 - Destino" is written afresh.
    QFile::remove(esc_.nativa(u"destino/A.S03"_s));
    crearDeclaracion(esc_.nativa(u"destino/A.S03"_s), 8, u"D02"_s, u"Destino"_s);
    ui_.responder(c.respuesta);
    EXPECT_EQ(copiar(), c.resultado);
    ASSERT_EQ(ui_.mensajes().size(), 1);
    const PeticionMensaje& m = ui_.mensajes()[0];
    EXPECT_EQ(m.titulo, u"Reemplazar Declaración"_s);
    EXPECT_EQ(m.botones, Botones::SiNoCancelar);
    EXPECT_TRUE(m.texto.startsWith(u"¿Desear reemplazar la declaración la declaración existente \r\n\r\n     D02 - Destino\r\n"
                                   "          con última modificación  "_s))
        << m.texto.toStdString();
    // The two positions pin the order of the question: the file about to be lost is described
    // before " por esta otra? " and the incoming one after it.
    EXPECT_LT(m.texto.indexOf(u"D02 - Destino"_s), m.texto.indexOf(u" por esta otra? "_s));
    EXPECT_GT(m.texto.indexOf(u"A01 - Origen"_s), m.texto.indexOf(u" por esta otra? "_s));
    EXPECT_EQ(nombreEn(esc_.nativa(u"destino/A.S03"_s)), c.nombreFinal);
  }
}

TEST_F(Copia, UnaDeclaracionAbiertaNoSeReemplaza) {
  crearDeclaracion(esc_.nativa(u"destino/A.S03"_s), 8, u"D02"_s, u"Destino"_s);
  BloqueoDeclaracion abierta;
  // The lock lives as long as abierta, so it still holds during the copy. The box is then a notice
  // rather than the replace question, and the destination keeps its name.
  ASSERT_TRUE(abierta.booBloquear(esc_.nativa(u"destino/A.S03"_s)));
  EXPECT_TRUE(copiar());
  ASSERT_EQ(ui_.mensajes().size(), 1);
  EXPECT_TRUE(ui_.mensajes()[0].texto.startsWith(u"La declaración existente está abierta"_s));
  EXPECT_EQ(nombreEn(esc_.nativa(u"destino/A.S03"_s)), u"Destino"_s);
}

TEST_F(Copia, UnErrorDeCopiaSeAnulaSeReintentaOSeOmite) {
  struct Caso {
    QList<Respuesta> respuestas;
    bool resultado;
    int cajas;
  };
  // One box appears per failed attempt. Two Reintentar answers followed by Omitir therefore give
  // three boxes: the first failure and two repeated ones, the last of which is skipped.
  const Caso casos[] = {{{Respuesta::Anular}, false, 1},
                        {{Respuesta::Omitir}, true, 1},
                        {{Respuesta::Reintentar, Respuesta::Reintentar, Respuesta::Omitir}, true, 3}};
  for (const Caso& c : casos) {
    ui_.limpiar();
    for (Respuesta r : c.respuestas) ui_.responder(r);
    // The folder no-existe is not created by the fixture, which is what makes the copy fail on
    // each attempt.
    EXPECT_EQ(copiar(u"no-existe\\A.S03"_s), c.resultado);
    ASSERT_EQ(ui_.mensajes().size(), c.cajas);
    EXPECT_EQ(ui_.mensajes()[0].titulo, u"Copiar Declaración"_s);
    EXPECT_EQ(ui_.mensajes()[0].botones, Botones::AnularReintentarOmitir);
    EXPECT_TRUE(ui_.mensajes()[0].texto.contains(u"Origen: "_s));
  }
  // A retry that finds the way clear copies the file.
  ui_.limpiar();
  ui_.responder(Respuesta::Reintentar);
  QDir().mkpath(esc_.nativa(u"tarde"_s));
  EXPECT_TRUE(copiar(u"tarde\\A.S03"_s));
  EXPECT_TRUE(ui_.mensajes().isEmpty());
}

TEST(FicherosDeclaracion, FilaQueSeSeleccionaTrasBorrar) {
  struct Caso {
    QList<qint32> seleccion;
    qint32 n;
    qint32 esperado;
  };
  // Rows count from 1 and the result uses the numbering from before the deletion, with 0 for no
  // row. Deleting 2 and 3 of 5 gives 4, the old number of the row that moves up to place 2. An
  // empty selection also gives 0.
  const Caso casos[] = {{{4, 5}, 5, 3},  // the last rows: the one before
                        {{2, 3}, 5, 4},  // a middle block: the one after
                        {{1}, 1, 0},     // the only entry: none
                        {{1, 2}, 2, 0},  // every entry: none
                        {{1, 3}, 4, 4},  // scattered: after the last
                        {{}, 3, 0}};
  for (const Caso& c : casos) EXPECT_EQ(lngFilaTrasBorrar(c.seleccion, c.n), c.esperado);
}

// Only declarations of this version or an older one are offered, whatever
// the letter case of their extension or the quotes in their names.
TEST(FicherosDeclaracion, SoloSeOfrecenLasDeclaracionesLegibles) {
  EscenarioDeclaraciones esc;
  InteraccionGrabadora ui;
  const QString c = esc.nativa(u"disco/"_s);
  crearDeclaracion(c + u"BUENA.S03"_s, 8, u"B1"_s, u"Buena"_s);
  crearDeclaracion(c + u"antigua.s03"_s, 6, u"B2"_s, u"Antigua"_s);
  crearDeclaracion(c + u"O'NEIL.S03"_s, 8, u"B3"_s, u"Comilla"_s);
  crearDeclaracion(c + u"FUTURA.S03"_s, 9, u"B4"_s, u"Futura"_s);
  crearDeclaracion(c + u"OTRA.TXT"_s, 8, u"B5"_s, u"Texto"_s);
  // Three kinds of file that match the extension but must be left out: one that is not a database,
  // a database without the declaration tables, and a folder named like a declaration.
  escribirFichero(c + u"ROTA.S03"_s, "esto no es sqlite");
  ejecutarSql(c + u"AJENA.S03"_s, {u"CREATE TABLE CLIENTES (ID INTEGER)"_s});
  QDir().mkpath(c + u"CARPETA.S03"_s);

  QStringList nombres;
  for (const auto& e : colLeerImportables(esc.programa(u"disco"_s), *esc.actual))
    nombres << e->strFichero + u'=' + e->strNombre;
  // The expected order ignores letter case: a case-sensitive sort would put "antigua" after the
  // capitals. FUTURA is absent because its version 9 is above 8, while version 6 is accepted.
  EXPECT_EQ(nombres, (QStringList{u"antigua.s03=Antigua"_s, u"BUENA.S03=Buena"_s, u"O'NEIL.S03=Comilla"_s}));
  EXPECT_TRUE(ui.mensajes().isEmpty());
}

TEST(FicherosDeclaracion, LaCopiaDeVariasSeDetieneCuandoElUsuarioCancela) {
  EscenarioDeclaraciones esc;
  InteraccionGrabadora ui;
  for (const QString& f : {u"A.S03"_s, u"B.S03"_s, u"C.S03"_s})
    crearDeclaracion(esc.nativa(u"disco/"_s + f), 8, f, f);
  // Only B.S03 already exists in the target folder, so the single queued answer is used up by the
  // second file.
  crearDeclaracion(esc.nativa(u"trabajo/DATOS/B.S03"_s), 8, u"X"_s, u"Existente"_s);
  ui.responder(Respuesta::Cancelar);
  QStringList vistos;
  const qint32 n = lngCopiarDeclaraciones({u"A.S03"_s, u"B.S03"_s, u"C.S03"_s}, esc.programa(u"disco"_s),
                                          esc.entorno.strCarpetaDatos(), *esc.actual,
                                          [&](qint32, const QString& f) { vistos << f; });
  // The 2 takes in B.S03, at which Cancelar stopped the run. The callback has seen B as well, but
  // C was neither announced nor copied.
  EXPECT_EQ(n, 2);
  EXPECT_EQ(vistos, (QStringList{u"A.S03"_s, u"B.S03"_s}));
  EXPECT_TRUE(QFileInfo::exists(esc.nativa(u"trabajo/DATOS/A.S03"_s)));
  EXPECT_FALSE(QFileInfo::exists(esc.nativa(u"trabajo/DATOS/C.S03"_s)));
}

}  // namespace
