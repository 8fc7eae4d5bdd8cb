/*
 * Runs the INI functions on real files in a temporary folder and compares the values they return
 * and the exact bytes they leave. Tests create files by their native path and hand the functions
 * the path in the program's form. Results carry a value and a failure together, so a reading that
 * fails still gives its default and no message is shown. Reads are answered from a remembered copy
 * of the file, counted by intLecturasIni(), and the later tests check that this copy follows
 * changes made by other programs, by renaming or by the functions' own writes.
 */
#include "common/ini.h"
#include "common/rutas.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <vector>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// Gives every test its own empty folder and a recorder of messages, so files with the same name in
// two tests do not meet.
class Ini : public ::testing::Test {
 protected:
  QString nativa(const QString& nombre) const { return dir_.path() + u'/' + nombre; }
  // The INI functions take this form of the path; Qt's file classes in these tests take the native
  // one.
  QString programa(const QString& nombre) const { return rutaPrograma(nativa(nombre)); }
  // Replaces the file's content byte for byte: it is opened without the text flag, so line ends
  // stay as the test writes them.
  void escribir(const QString& nombre, const QByteArray& contenido) const {
    QFile f(nativa(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  }
  // A file that cannot be opened gives the same empty result as an empty one.
  QByteArray leer(const QString& nombre) const {
    QFile f(nativa(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir dir_;
  pruebas::InteraccionGrabadora grabadora_;
};

struct Lectura {
  QString seccion;
  QString clave;
  QString porDefecto;
  QString esperado;
};

// Compares the value alone; a failure carried in the result goes unnoticed here, so tests that
// care look at objFallo themselves.
void comprobarLecturas(const QString& fichero, const std::vector<Lectura>& casos) {
  for (const auto& caso : casos) {
    SCOPED_TRACE((caso.seccion + u'/' + caso.clave).toStdString());
    EXPECT_EQ(leerIni(fichero, caso.seccion, caso.clave, caso.porDefecto).strValor, caso.esperado);
  }
}

}  // namespace

TEST_F(Ini, LeeConValoresPorDefectoSinMirarMayusculasYRecortandoBlancos) {
  const QByteArray larga(300, 'x');
  // Blanks surround a key, a value and a section name on purpose. "Corta" holds 254 letters, two
  // blanks and a "z": the cut at 255 leaves the letters and one blank, and that blank is then
  // trimmed.
  escribir(u"QUELT_2003.ini"_s, "[Instalacion]\r\nPrimeraVez=N\r\n  Espacios =   abc   \r\nVacia=\r\n"
                                "[ preferencias ]\r\nIdioma=EUS\r\nLarga=" + larga + "\r\nCorta=" +
                                QByteArray(254, 'y') + "  z\r\n");
  const QString fichero = programa(u"QUELT_2003.ini"_s);
  // A key that is there but empty gives an empty value and not the default. The default itself is
  // treated like a value, so " S " comes back as "S" and 300 letters come back as 255.
  comprobarLecturas(fichero, {
      {u"Instalacion"_s, u"PrimeraVez"_s, u"S"_s, u"N"_s},
      {u"INSTALACION"_s, u"primeravez"_s, u"S"_s, u"N"_s},
      {u"Instalacion"_s, u"Espacios"_s, u""_s, u"abc"_s},
      {u"Instalacion"_s, u"Vacia"_s, u"X"_s, u""_s},
      {u"Instalacion"_s, u"Falta"_s, u" S "_s, u"S"_s},
      {u"NoHay"_s, u"PrimeraVez"_s, u" S "_s, u"S"_s},
      {u"Preferencias"_s, u"Idioma"_s, u"CAS"_s, u"EUS"_s},
      {u"Preferencias"_s, u"Larga"_s, u""_s, QString(255, u'x')},
      // Cut at 255 characters, then trimmed again.
      {u"Preferencias"_s, u"Corta"_s, u""_s, QString(254, u'y')},
      {u"Preferencias"_s, u"Falta"_s, QString(300, u'd'), QString(255, u'd')},
  });
  // The file name itself is found without regard to case.
  EXPECT_EQ(leerIni(programa(u"quelt_2003.INI"_s), u"Instalacion"_s, u"PrimeraVez"_s, u"S"_s).strValor,
            u"N"_s);
  // A missing file is no failure to show: the trimmed default is the answer.
  comprobarLecturas(programa(u"NOEXISTE.INI"_s), {{u"Instalacion"_s, u"PrimeraVez"_s, u" S "_s, u"S"_s}});
  EXPECT_TRUE(grabadora_.mensajes().isEmpty());
}

TEST_F(Ini, EscribeCreandoFicheroYSeccionYLeeLoEscrito) {
  // The file does not exist yet; the first write creates it along with its section.
  const QString fichero = programa(u"NUEVO.INI"_s);
  EXPECT_TRUE(escribirIni(fichero, u"Instalacion"_s, u"PrimeraVez"_s, u"N"_s).booEscrito);
  // The blanks around the value are kept in the file, as the bytes below show, and are dropped
  // when it is read.
  EXPECT_TRUE(escribirIni(fichero, u"Instalacion"_s, u"CarpetaRed"_s, u" \\\\SERVIDOR\\QUELT "_s).booEscrito);
  EXPECT_TRUE(escribirIni(fichero, u"Preferencias"_s, u"Idioma"_s, u"EUS"_s).booEscrito);
  EXPECT_TRUE(escribirIni(fichero, u"Preferencias"_s, u"Vacia"_s, u""_s).booEscrito);
  // Other letters name the same section and key, so the value is changed in place and the spelling
  // already in the file stays.
  EXPECT_TRUE(escribirIni(fichero, u"PREFERENCIAS"_s, u"idioma"_s, u"CAS"_s).booEscrito);
  // A new section is set apart by an empty line, and lines end in CR LF.
  EXPECT_EQ(leer(u"NUEVO.INI"_s),
            "[Instalacion]\r\nPrimeraVez=N\r\nCarpetaRed= \\\\SERVIDOR\\QUELT \r\n\r\n"
            "[Preferencias]\r\nIdioma=CAS\r\nVacia=\r\n");
  comprobarLecturas(fichero, {
      {u"Instalacion"_s, u"PrimeraVez"_s, u"S"_s, u"N"_s},
      {u"Instalacion"_s, u"CarpetaRed"_s, u""_s, u"\\\\SERVIDOR\\QUELT"_s},
      {u"Preferencias"_s, u"Idioma"_s, u""_s, u"CAS"_s},
      {u"Preferencias"_s, u"Vacia"_s, u"POR DEFECTO"_s, u""_s},
  });
  // Names come in the order and spelling of the file, not as they were asked for.
  EXPECT_EQ(leerSeccionesIni(fichero).colNombres, (QStringList{u"Instalacion"_s, u"Preferencias"_s}));
  EXPECT_EQ(leerClavesIni(fichero, u"instalacion"_s).colNombres, (QStringList{u"PrimeraVez"_s, u"CarpetaRed"_s}));
  EXPECT_TRUE(leerClavesIni(fichero, u"NoHay"_s).colNombres.isEmpty());
  EXPECT_TRUE(grabadora_.mensajes().isEmpty());
}

TEST_F(Ini, UnaClaveNuevaVaTrasLaUltimaDeSuSeccionYElRestoNoCambia) {
  // The line "y=2" ends in a bare LF, and [A] comes twice, to show what a write does with each.
  const QByteArray original =
      "; comentario\r\n[A]\r\nx=1\r\n; nota\r\n\r\n[B]\r\ny=2\n[A]\r\nx=duplicada\r\n";
  escribir(u"F.INI"_s, original);
  const QString fichero = programa(u"F.INI"_s);
  EXPECT_TRUE(escribirIni(fichero, u"a"_s, u"z"_s, u"3"_s).booEscrito);
  // The new key goes right after the last key of the first [A], ahead of the comment and the empty
  // line. The bare LF after "y=2" has become CR LF.
  EXPECT_EQ(leer(u"F.INI"_s),
            "; comentario\r\n[A]\r\nx=1\r\nz=3\r\n; nota\r\n\r\n[B]\r\ny=2\r\n[A]\r\nx=duplicada\r\n");
  // The first section and key of a name are the ones that count.
  EXPECT_EQ(leerIni(fichero, u"A"_s, u"x"_s, u""_s).strValor, u"1"_s);
  EXPECT_TRUE(escribirIni(fichero, u"B"_s, u"y"_s, u"dos"_s).booEscrito);
  EXPECT_EQ(leerIni(fichero, u"B"_s, u"Y"_s, u""_s).strValor, u"dos"_s);
  // Keys of the repeated section are not joined to those of the first, so "x" is listed once.
  EXPECT_EQ(leerClavesIni(fichero, u"A"_s).colNombres, (QStringList{u"x"_s, u"z"_s}));
}

TEST_F(Ini, LasLineasDanadasYLosBytesAjenosNoPierdenLasDemasClaves) {
  // Windows-1252 text, a header without its bracket, lines without "=",
  // bytes that are not UTF-8, a NUL, and no line break at the end.
  const QByteArray danado = "[Empresa]\r\nNombre=Pe\xF1" "a y Mu\xF1oz \x80\r\n[Roto\r\nbasura sin igual\r\n"
                            "=sinclave\r\n\x81\x8D\xFF\xFE\x00\x01\r\nNif=A12345678\r\n"
                            "[Otra]\r\nfinal=s\xED"_ba;
  // The _ba literal knows its length, so the NUL inside reaches the file instead of ending the
  // text.
  escribir(u"D.INI"_s, danado);
  const QString fichero = programa(u"D.INI"_s);
  // "[Roto" lacks its bracket and opens no section, so the "Nif" after it still belongs to Empresa
  // and asking for it under Roto gives the default. In Windows-1252 F1 is "ñ", ED is "í" and 80 is
  // the euro sign.
  const std::vector<Lectura> lecturas = {
      {u"Empresa"_s, u"Nombre"_s, u""_s, u"Peña y Muñoz €"_s},
      {u"Empresa"_s, u"Nif"_s, u""_s, u"A12345678"_s},
      {u"Otra"_s, u"final"_s, u""_s, u"sí"_s},
      {u"Roto"_s, u"Nif"_s, u"no"_s, u"no"_s},
      {u"Falta"_s, u"Nif"_s, u"no"_s, u"no"_s},
  };
  comprobarLecturas(fichero, lecturas);

  // Writing keeps every other line byte for byte.
  EXPECT_TRUE(escribirIni(fichero, u"Otra"_s, u"Año"_s, u"2003 €"_s).booEscrito);
  // The last line had no line break, so one is added before the new key. The new text is written
  // in the file's own encoding, "ñ" as F1 and the euro sign as 80.
  EXPECT_EQ(leer(u"D.INI"_s), QByteArray(danado).replace("final=s\xED", "final=s\xED\r\nA\xF1o=2003 \x80\r\n"));
  // The same readings are repeated to show that the write lost none of them.
  comprobarLecturas(fichero, lecturas);
  // Case is ignored for accented letters too: "AÑO" finds "Año".
  EXPECT_EQ(leerIni(fichero, u"OTRA"_s, u"AÑO"_s, u""_s).strValor, u"2003 €"_s);
  EXPECT_TRUE(grabadora_.mensajes().isEmpty());
}

TEST_F(Ini, UnFicheroConMarcaUtf8SeLeeYSeEscribeEnUtf8) {
  // The bytes EF BB BF at the start mark the file as UTF-8, where "ñ" is C3 B1. Without them it
  // would be taken for Windows-1252 and "ñ" read as two characters.
  escribir(u"U.INI"_s, "\xEF\xBB\xBF[S]\r\nk=a\xC3\xB1o\r\n");
  const QString fichero = programa(u"U.INI"_s);
  EXPECT_EQ(leerIni(fichero, u"S"_s, u"k"_s, u""_s).strValor, u"año"_s);
  EXPECT_TRUE(escribirIni(fichero, u"S"_s, u"j"_s, u"ñ"_s).booEscrito);
  // The mark stays at the start and the new value follows its encoding.
  EXPECT_EQ(leer(u"U.INI"_s), "\xEF\xBB\xBF[S]\r\nk=a\xC3\xB1o\r\nj=\xC3\xB1\r\n");
}

TEST_F(Ini, UnValorConSaltosDeLineaNoCreaLineasNuevas) {
  const QString fichero = programa(u"S.INI"_s);
  // Written as it stands, this value would open a section [Otra] with a key of its own. Each CR
  // and each LF becomes a blank instead, so CR LF leaves two.
  EXPECT_TRUE(escribirIni(fichero, u"S"_s, u"k"_s, u"uno\r\n[Otra]\nclave=dos"_s).booEscrito);
  EXPECT_EQ(leerSeccionesIni(fichero).colNombres, QStringList{u"S"_s});
  EXPECT_EQ(leerIni(fichero, u"S"_s, u"k"_s, u""_s).strValor, u"uno  [Otra] clave=dos"_s);
}

TEST_F(Ini, LaEscrituraSustituyeElFicheroEnteroDeUnaVez) {
  escribir(u"A.INI"_s, "[S]\r\nk=viejo\r\n");
  // A second name for the old file shows that it is replaced, not rewritten
  // in place: a crash halfway would leave the old file whole.
  ASSERT_EQ(::link(QFile::encodeName(nativa(u"A.INI"_s)).constData(),
                   QFile::encodeName(nativa(u"VIEJO.INI"_s)).constData()),
            0);
  // If the write went into the existing file, the linked name VIEJO.INI would show the new value
  // as well.
  EXPECT_TRUE(escribirIni(programa(u"A.INI"_s), u"S"_s, u"k"_s, u"nuevo"_s).booEscrito);
  EXPECT_EQ(leer(u"A.INI"_s), "[S]\r\nk=nuevo\r\n");
  EXPECT_EQ(leer(u"VIEJO.INI"_s), "[S]\r\nk=viejo\r\n");
  // Just the two names remain, so the write leaves no working file behind.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(Ini, VariasClavesDeUnaVezDejanElFicheroComoEscritasUnaAUna) {
  // "Fichero1" comes twice in different letters, so the later value, D0002.Q03, must win. The line
  // break and the empty value check that a group of keys gets the same treatment as a single one.
  const QList<QPair<QString, QString>> valores = {
      {u"Fichero1"_s, u"D0001.Q03"_s}, {u"descripcion1"_s, u"Peña, S.A. €"_s}, {u"Fichero2"_s, u""_s},
      {u"Nueva"_s, u"uno\r\ndos"_s}, {u"FICHERO1"_s, u"D0002.Q03"_s}};
  // An empty pair of braces makes a null array, which stands for no file at all.
  const std::vector<std::pair<const char*, QByteArray>> casos = {
      {"sin fichero", {}},
      {"sin la seccion", "[Otra]\r\nk=1\r\n"},
      {"claves con blancos y comentarios",
       "; nota\r\n[Declaraciones]\r\nFichero1 = viejo \r\n; otra\r\nDescripcion1=x\r\n\r\n[B]\r\ny=2"},
      {"seccion repetida y bytes ajenos", "[declaraciones]\nFichero2=\xF1\n[Declaraciones]\nFichero1=a\n\x81\xFF\n"},
      {"marca utf-8", "\xEF\xBB\xBF[Declaraciones]\r\nDescripcion1=a\xC3\xB1o\r\n"},
  };
  for (const auto& [nombre, original] : casos) {
    SCOPED_TRACE(nombre);
    // The cases share one folder, so what the previous one left must go first, above all for the
    // case that starts without a file.
    QFile::remove(nativa(u"UNA.INI"_s));
    QFile::remove(nativa(u"TODAS.INI"_s));
    if (!original.isNull()) {
      escribir(u"UNA.INI"_s, original);
      escribir(u"TODAS.INI"_s, original);
    }
    for (const auto& [clave, valor] : valores)
      ASSERT_TRUE(escribirIni(programa(u"UNA.INI"_s), u"Declaraciones"_s, clave, valor).booEscrito);
    ASSERT_TRUE(escribirIni(programa(u"TODAS.INI"_s), u"Declaraciones"_s, valores).booEscrito);
    // The files are compared whole, so order, spacing, encoding and line ends have to match as
    // well as the values.
    EXPECT_EQ(leer(u"TODAS.INI"_s), leer(u"UNA.INI"_s));
    EXPECT_EQ(leerIni(programa(u"TODAS.INI"_s), u"Declaraciones"_s, u"Fichero1"_s, u""_s).strValor, u"D0002.Q03"_s);
  }
  // A blank key writes nothing at all.
  escribir(u"V.INI"_s, "[Declaraciones]\r\nFichero1=a\r\n");
  // The good pair comes first and is still not written: the group goes in whole or not at all.
  EXPECT_FALSE(escribirIni(programa(u"V.INI"_s), u"Declaraciones"_s, {{u"Fichero1"_s, u"b"_s}, {u" "_s, u"c"_s}})
                   .booEscrito);
  EXPECT_EQ(leer(u"V.INI"_s), "[Declaraciones]\r\nFichero1=a\r\n");
  EXPECT_TRUE(grabadora_.mensajes().isEmpty());
}

TEST_F(Ini, UnFicheroIlegibleDaSuFalloSinPerderNadaYUnaEscrituraImposibleFalla) {
  // A folder where the INI should be: it cannot be read nor replaced.
  QDir().mkpath(nativa(u"CARPETA.INI/dentro"_s));
  // The four calls are made before any check, and each must give its own failure although they
  // follow one another on the same path.
  const QString fichero = programa(u"CARPETA.INI"_s);
  const LecturaIni lectura = leerIni(fichero, u"S"_s, u"k"_s, u" def "_s);
  const EscrituraIni escritura = escribirIni(fichero, u"S"_s, u"k"_s, u"v"_s);
  const NombresIni secciones = leerSeccionesIni(fichero);
  const NombresIni claves = leerClavesIni(fichero, u"S"_s);
  // The trimmed default is still the answer when the file cannot be read.
  EXPECT_EQ(lectura.strValor, u"def"_s);
  EXPECT_FALSE(escritura.booEscrito);
  EXPECT_TRUE(secciones.colNombres.isEmpty());
  EXPECT_TRUE(claves.colNombres.isEmpty());
  for (const Resultado& fallo : {lectura.objFallo, escritura.objFallo, secciones.objFallo, claves.objFallo}) {
    EXPECT_FALSE(fallo);
    // The failure has no title, and its message names the file.
    EXPECT_TRUE(fallo.strTitulo().isEmpty());
    EXPECT_TRUE(fallo.strMensaje().contains(u"CARPETA.INI"_s)) << fallo.strMensaje().toStdString();
  }
  // The core shows nothing itself.
  EXPECT_TRUE(grabadora_.mensajes().isEmpty());
  // The refused write has left the folder and its content in place.
  EXPECT_TRUE(QFileInfo(nativa(u"CARPETA.INI/dentro"_s)).isDir());

  // Nothing written, with nothing to tell.
  for (const EscrituraIni& e : {escribirIni(programa(uR"(NO\EXISTE.INI)"_s), u"S"_s, u"k"_s, u"v"_s),
                                escribirIni(programa(u"X.INI"_s), u""_s, u"k"_s, u"v"_s),
                                escribirIni(programa(u"X.INI"_s), u"S"_s, u" "_s, u"v"_s)}) {
    // A missing folder, an empty section and a blank key write nothing and yet give no failure. A
    // caller that needs to know whether the value was kept must look at booEscrito, not at
    // objFallo.
    EXPECT_FALSE(e.booEscrito);
    EXPECT_TRUE(e.objFallo);
  }
  // The refused section and key did not even create the file.
  EXPECT_FALSE(QFileInfo::exists(nativa(u"X.INI"_s)));
}

TEST_F(Ini, OtroProcesoLeeLoMismoQueSeEscribio) {
  const QString fichero = programa(u"COMPARTIDO.INI"_s);
  struct Clave {
    QString seccion;
    QString clave;
    QString valor;
  };
  const std::vector<Clave> claves = {
      {u"Parametros"_s, u"Fichero"_s, u"C:\\QUELT\\MODIMP\\DATOS IMP.TXT"_s},
      {u"Parametros"_s, u"Idioma"_s, u"  EUS  "_s},
      {u"Parametros"_s, u"Nombre"_s, u"Peña, Muñoz y Cía € ¿?"_s},
      {u"Parametros"_s, u"Vacia"_s, u""_s},
      {u"Otros"_s, u"Larga"_s, QString(300, u'L')},
      {u"Otros"_s, u"Igual"_s, u"a=b=c"_s},
  };
  // The other program gets the native path first, then a section and a key for each value wanted.
  QStringList argumentos{nativa(u"COMPARTIDO.INI"_s)};
  QStringList esperados;
  for (const auto& c : claves) {
    ASSERT_TRUE(escribirIni(fichero, c.seccion, c.clave, c.valor).booEscrito);
  }
  for (const auto& c : claves) {
    // Asks in other letters than those written, so the other reader has to ignore case as well.
    argumentos << c.seccion.toUpper() << c.clave.toLower();
    // The expected text is what leerIni gives, trimmed and cut, and not what was written. The
    // three checks below pin that down: "  EUS  " becomes "EUS" and 300 letters become 255.
    esperados << leerIni(fichero, c.seccion, c.clave, u"<falta>"_s).strValor;
  }
  EXPECT_EQ(esperados[1], u"EUS"_s);
  EXPECT_EQ(esperados[2], claves[2].valor);
  EXPECT_EQ(esperados[4].size(), 255);

  QProcess lector;
  // QUELT_LECTOR_INI comes from the build and must be a string literal with the program to run.
  lector.start(QStringLiteral(QUELT_LECTOR_INI), argumentos);
  ASSERT_TRUE(lector.waitForFinished(30000));
  ASSERT_EQ(lector.exitCode(), 0);
  const QString salida = QString::fromUtf8(lector.readAllStandardOutput());
  // Six values are asked for and one is empty, so five lines remain once empty ones are skipped. A
  // stray line in the output would break the count.
  EXPECT_EQ(salida.split(u'\n', Qt::SkipEmptyParts).size() + 1, claves.size());  // the empty value
  // Splitting after the final line break leaves one more empty piece, so just the first six are
  // compared.
  EXPECT_EQ(salida.split(u'\n').mid(0, static_cast<qsizetype>(claves.size())), esperados);
}

TEST_F(Ini, UnFicheroDeMuchasClavesSeLeeUnaVezYSigueLosCambiosDeFuera) {
  QByteArray contenido = "[Grande]\r\n";
  constexpr int kClaves = 20000;
  for (int i = 0; i < kClaves; ++i) contenido += "Clave" + QByteArray::number(i) + "=v" + QByteArray::number(i) + "\r\n";
  escribir(u"GRANDE.INI"_s, contenido);
  const QString fichero = programa(u"GRANDE.INI"_s);
  // The counter runs on across calls, so it is the difference that counts.
  const qint64 antes = intLecturasIni();
  QElapsedTimer reloj;
  reloj.start();
  // Counts matches instead of checking key by key, which would bury a failure under thousands of
  // messages.
  int iguales = 0;
  for (int i = 0; i < kClaves; ++i) {
    iguales += leerIni(fichero, u"grande"_s, u"clave"_s + QString::number(i), QString()).strValor ==
               u"v"_s + QString::number(i);
  }
  EXPECT_EQ(iguales, kClaves);
  // Twenty thousand questions cost one reading of the file.
  EXPECT_EQ(intLecturasIni() - antes, 1);
  // Parsing the whole file for every key took minutes; reading it once takes
  // a small part of a second (the bound leaves room for a loaded machine).
  EXPECT_LT(reloj.elapsed(), 10000);

  // Another program rewrites the file keeping its size: the new value is read.
  contenido.replace("Clave7=v7\r\n", "Clave7=w7\r\n");
  // "v7" and "w7" have the same length, so the size alone cannot reveal the change.
  escribir(u"GRANDE.INI"_s, contenido);
  EXPECT_EQ(leerIni(fichero, u"Grande"_s, u"Clave7"_s, QString()).strValor, u"w7"_s);
  ASSERT_TRUE(escribirIni(fichero, u"Grande"_s, u"Clave8"_s, u"x8"_s).booEscrito);
  // A value written through escribirIni must also replace the remembered one.
  EXPECT_EQ(leerIni(fichero, u"Grande"_s, u"Clave8"_s, QString()).strValor, u"x8"_s);
  EXPECT_TRUE(grabadora_.mensajes().isEmpty());
}

// The program asks for its INI in other letters than the installed file's:
// each read follows the file as it is renamed, replaced or removed.
TEST_F(Ini, UnFicheroPedidoEnOtrasLetrasSeSigueAlCambiarDeNombre) {
  // The steps below keep PROGRAMA.INI and PROGRAMA.ini side by side, so the test needs a file
  // system that tells letter case apart.
  const QString fichero = programa(u"PROGRAMA.INI"_s);
  // A change to the folder, which reports whether it worked, and the value that must be read after
  // it.
  struct Paso {
    const char* nombre;
    std::function<bool()> cambio;
    QString esperado;
  };
  const auto escrito = [this](const QString& nombre, const QByteArray& contenido) {
    // Returns the write to be done later, when its step is run. It copies the name and content,
    // because the references received are gone by then.
    return [=, this] {
      QFile f(nativa(nombre));
      return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size();
    };
  };
  // The steps build on one another, so their order matters. The exact spelling wins while it
  // exists ("tres"); once it is removed the other file counts again ("dos"), and with both gone
  // the default "-" is given.
  const std::vector<Paso> pasos = {
      {"instalado", escrito(u"Programa.ini"_s, "[S]\r\nk=uno\r\n"), u"uno"_s},
      {"renombrado", [this] { return QFile::rename(nativa(u"Programa.ini"_s), nativa(u"programa.Ini"_s)); }, u"uno"_s},
      {"sustituido en otras letras",
       [&, this] { return QFile::remove(nativa(u"programa.Ini"_s)) && escrito(u"PROGRAMA.ini"_s, "[S]\r\nk=dos\r\n")(); },
       u"dos"_s},
      {"la grafia pedida al lado", escrito(u"PROGRAMA.INI"_s, "[S]\r\nk=tres\r\n"), u"tres"_s},
      {"solo queda la otra", [this] { return QFile::remove(nativa(u"PROGRAMA.INI"_s)); }, u"dos"_s},
      {"borrado", [this] { return QFile::remove(nativa(u"PROGRAMA.ini"_s)); }, u"-"_s},
  };
  for (const Paso& paso : pasos) {
    SCOPED_TRACE(paso.nombre);
    ASSERT_TRUE(paso.cambio());
    // Set back as an installed folder's are, so that the next change shows
    // in the folder's times even within the same tick of the clock.
    const timespec antes[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dir_.path()).constData(), antes, 0), 0);
    // The first read meets the change and the next two may be answered from memory; all three must
    // agree.
    for (int vez = 0; vez < 3; ++vez) EXPECT_EQ(leerIni(fichero, u"s"_s, u"K"_s, u"-"_s).strValor, paso.esperado);
  }
  EXPECT_TRUE(grabadora_.mensajes().isEmpty());
}

TEST_F(Ini, UnFicheroIlegibleDaSuFalloUnaVezHastaQueCambia) {
  // A folder under the INI's name makes the reading fail.
  QDir().mkpath(nativa(u"DANADO.INI"_s));
  const QString fichero = programa(u"DANADO.INI"_s);
  const qint64 antes = intLecturasIni();
  int fallos = 0;
  for (int i = 0; i < 5; ++i) {
    const LecturaIni lectura = leerIni(fichero, u"S"_s, u"k"_s, u"d"_s);
    EXPECT_EQ(lectura.strValor, u"d"_s);
    // A Resultado that is false is a failure, so this adds one for each reading that reports it.
    fallos += !lectura.objFallo;
  }
  // Five reads give the default, but just one carries the failure, so a caller that shows it does
  // not repeat it. The failed attempt is remembered like a good one, which is why the file was
  // tried once.
  EXPECT_EQ(fallos, 1);
  EXPECT_EQ(intLecturasIni() - antes, 1);
  // The folder has to go before a file can take its name.
  ASSERT_TRUE(QDir().rmdir(nativa(u"DANADO.INI"_s)));
  escribir(u"DANADO.INI"_s, "[S]\r\nk=bien\r\n");
  const LecturaIni reparada = leerIni(fichero, u"S"_s, u"k"_s, u"d"_s);
  EXPECT_EQ(reparada.strValor, u"bien"_s);
  // The remembered failure must end with the change and not cling to the repaired file.
  EXPECT_TRUE(reparada.objFallo);
  EXPECT_TRUE(grabadora_.mensajes().isEmpty());
}

TEST_F(Ini, UnaSeccionRepetidaYUnaClaveRepetidaCuentanPorSuPrimeraAparicion) {
  // "K=2" repeats "k", and "[a]" repeats "[A]", since case does not count. The key "j" exists just
  // in the repeated section, so asking for it gives the default "-".
  escribir(u"REPETIDO.INI"_s, "[A]\r\nk=1\r\nK=2\r\n[B]\r\nk=3\r\n[a]\r\nk=4\r\nj=5\r\n");
  comprobarLecturas(programa(u"REPETIDO.INI"_s), {{u"A"_s, u"k"_s, u"-"_s, u"1"_s},
                                                   {u"b"_s, u"K"_s, u"-"_s, u"3"_s},
                                                   {u"a"_s, u"j"_s, u"-"_s, u"-"_s}});
}
