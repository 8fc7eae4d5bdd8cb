/*
 * Checks the path functions in two stages: first as plain text, with backslashes and no disk, then
 * against real files in a temporary folder. The disk tests build their files with native paths and
 * call the functions with program paths, so each call also goes through the conversion and the
 * search for names in other letters. Results are then read back through Qt with the exact native
 * spelling, independently of the functions under test. Failures are expected as return values, and
 * a message recorder shows that several of these functions stay silent. The last test changes
 * process-wide settings and restores them at its end.
 */
#include "common/rutas.h"
#include "casostexto.h"
#include "interacciongrabadora.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// Creates the missing parent folders and replaces the content of an existing file. The assertion
// leaves only this helper when it fails; the calling test records the failure and goes on.
void escribir(const QString& nativa, const QByteArray& contenido) {
  QDir().mkpath(QFileInfo(nativa).path());
  QFile f(nativa);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(contenido);
}

// A file that cannot be opened reads as empty, just like a file with nothing in it, so the callers
// compare with content that is not empty.
QByteArray leer(const QString& nativa) {
  QFile f(nativa);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A temporary folder with its program path.
class RutasEnDisco : public ::testing::Test {
 protected:
  // Spells the path exactly as given, with no search on disk; expectations can therefore tell one
  // spelling from another.
  QString nativa(const QString& relativa) const { return dir_.path() + u'/' + relativa; }
  // An empty relative path gives the folder itself without a backslash at the end.
  QString programa(const QString& relativa) const {
    return rutaPrograma(dir_.path()) + (relativa.isEmpty() ? QString() : u'\\' + relativa);
  }
  // Each test gets its own fixture and so its own folder, removed with its contents when the
  // fixture is destroyed.
  QTemporaryDir dir_;
};

}  // namespace

TEST(RutasTexto, ComponenYSeparanRutasConLaBarraInversa) {
  // Composing trims both parts and drops a single leading backslash from the name: "\F.MDB" after
  // "C:\DATOS\" keeps one separator, but "\\F" after "C:\X" still has two. An empty folder adds no
  // separator, while an empty name leaves the folder ending in one. Only a dot after the last
  // backslash starts an extension, so "C:\X.D\LEEME" has none. The search gives positions counted
  // from 1, leaving 0 for not found: in "C:\A\B" the last backslash is the fifth character.
  const std::vector<pruebas::CasoTexto> casos = {
      {"componer", [] { return strComponerRuta(uR"(C:\DATOS)"_s, u"F.MDB"_s); }, uR"(C:\DATOS\F.MDB)"_s},
      {"componer", [] { return strComponerRuta(uR"(C:\DATOS\)"_s, uR"(\F.MDB)"_s); }, uR"(C:\DATOS\F.MDB)"_s},
      {"componer", [] { return strComponerRuta(u""_s, u" F.MDB "_s); }, u"F.MDB"_s},
      {"componer", [] { return strComponerRuta(uR"( C:\X )"_s, u""_s); }, uR"(C:\X\)"_s},
      {"componer", [] { return strComponerRuta(uR"(C:\X)"_s, uR"(\\F)"_s); }, uR"(C:\X\\F)"_s},
      {"componer", [] { return strComponerRuta(uR"(C:\X)"_s, uR"(\ F )"_s); }, uR"(C:\X\F)"_s},
      {"ruta", [] { return strExtraerRuta(uR"(C:\A\B.TXT)"_s); }, uR"(C:\A\)"_s},
      {"ruta", [] { return strExtraerRuta(u"F.MDB"_s); }, u""_s},
      {"ruta", [] { return strExtraerRuta(uR"( C:\X\ )"_s); }, uR"(C:\X\)"_s},
      {"fichero", [] { return strExtraerFichero(uR"(C:\X\)"_s); }, u""_s},
      {"fichero", [] { return strExtraerFichero(u" F.MDB "_s); }, u"F.MDB"_s},
      {"fichero", [] { return strExtraerFichero(uR"(C:\A\ B.TXT )"_s); }, u"B.TXT"_s},
      {"nombre", [] { return strExtraerNombre(uR"(C:\X\.INI)"_s); }, u""_s},
      {"nombre", [] { return strExtraerNombre(uR"(C:\X\A.B.TXT)"_s); }, u"A.B"_s},
      {"nombre", [] { return strExtraerNombre(uR"(C:\X.D\LEEME)"_s); }, u"LEEME"_s},
      {"extension", [] { return strExtraerExtension(uR"(C:\X\A.B.TXT)"_s); }, u"TXT"_s},
      {"extension", [] { return strExtraerExtension(uR"(C:\X\A.)"_s); }, u""_s},
      {"extension", [] { return strExtraerExtension(uR"(C:\X.D\LEEME)"_s); }, u""_s},
      {"cambiar", [] { return strCambiarExtension(uR"(C:\X\A.S03)"_s, u"TMP"_s); }, uR"(C:\X\A.TMP)"_s},
      {"cambiar", [] { return strCambiarExtension(u" A.S03 "_s, u" TMP "_s); }, u"A.TMP"_s},
      {"cambiar", [] { return strCambiarExtension(uR"(C:\X\LEEME)"_s, u"TXT"_s); }, uR"(C:\X\LEEME.TXT)"_s},
      {"buscar", [] { return QString::number(strBurcarCaracterDesdeElFinal(uR"(C:\A\B)"_s, uR"(\)"_s)); }, u"5"_s},
      {"buscar", [] { return QString::number(strBurcarCaracterDesdeElFinal(u"abcb"_s, u"bx"_s)); }, u"4"_s},
      {"buscar", [] { return QString::number(strBurcarCaracterDesdeElFinal(u"abc"_s, u"C"_s)); }, u"0"_s},
      {"buscar", [] { return QString::number(strBurcarCaracterDesdeElFinal(u"abc"_s, u""_s)); }, u"0"_s},
  };
  pruebas::comprobarTextos(casos);
}

TEST(RutasFrontera, ConvierteEntreRutasDelProgramaYDelSistema) {
  // The drive disappears, repeated separators become one and a separator at the end goes, except
  // for the root itself. "C:" means the root, but an empty path must stay empty and not turn into
  // "/".
  const std::vector<std::pair<QString, QString>> casos = {
      {uR"(C:\)"_s, u"/"_s},
      {u"C:"_s, u"/"_s},
      {uR"(c:\tmp)"_s, u"/tmp"_s},
      {uR"(\tmp\)"_s, u"/tmp"_s},
      {uR"(\\tmp\\x)"_s, u"/tmp/x"_s},
      {u" /tmp/x "_s, u"/tmp/x"_s},
      {u""_s, u""_s},
  };
  for (const auto& [programa, nativa] : casos) {
    SCOPED_TRACE(programa.toStdString());
    EXPECT_EQ(rutaNativa(programa), nativa);
  }
  // No drive is added on the way back, so a native path survives the round trip, while a program
  // path with a drive would return without it.
  EXPECT_EQ(rutaPrograma(u"/tmp/x/A.TXT"_s), uR"(\tmp\x\A.TXT)"_s);
  EXPECT_EQ(rutaNativa(rutaPrograma(u"/tmp"_s)), u"/tmp"_s);
}

TEST_F(RutasEnDisco, LosNombresDelDiscoSeEncuentranSinMirarMayusculas) {
  escribir(nativa(u"_Html/Ayuda.htm"_s), "x");
  escribir(nativa(u"Datos/2003abcd.s03"_s), "x");
  // Both the folder and the file differ in case from the disk, so every part of the path has to be
  // searched, not just the last.
  EXPECT_EQ(rutaNativa(programa(uR"(_HTML\AYUDA.HTM)"_s)), nativa(u"_Html/Ayuda.htm"_s));
  EXPECT_EQ(rutaNativa(programa(uR"(DATOS\2003ABCD.S03)"_s)), nativa(u"Datos/2003abcd.s03"_s));
  // What does not exist keeps its spelling from the first missing part on.
  EXPECT_EQ(rutaNativa(programa(uR"(DATOS\NUEVA\F.TXT)"_s)), nativa(u"Datos/NUEVA/F.TXT"_s));
  // The existence test has to cope with spaces around the path as well as with other letters.
  EXPECT_TRUE(booExisteFichero(u" "_s + programa(uR"(datos\2003ABCD.S03)"_s) + u" "_s));
  EXPECT_TRUE(booExisteDirectorio(programa(u"_HTML"_s)));
}

// A name written in other letters than every entry of its folder: one
// entry that matches is taken; of several spellings, the first in the order
// of names, as a sorted listing gives them.
TEST_F(RutasEnDisco, DeVariasGrafiasSeTomaLaPrimeraPorOrdenDeNombre) {
  struct Caso {
    const char* nombre;
    QStringList entradas;  // in the folder CASO
    QString pedida;
  };
  const Caso casos[] = {
      {"una", {u"Leeme.txt"_s, u"otro.txt"_s}, u"LEEME.TXT"_s},
      {"dos", {u"leeme.TXT"_s, u"LEEME.txt"_s, u"z.txt"_s}, u"Leeme.Txt"_s},
      {"tres y una carpeta", {u"b/"_s, u"B.x"_s, u"b.X"_s, u"B/"_s}, u"b.x"_s},
      {"ninguna", {u"otro.txt"_s}, u"LEEME.TXT"_s},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A numbered folder for each case keeps the entries of one from matching the name asked for in
    // another.
    const QString carpeta = u"CASO"_s + QString::number(++n);
    for (const QString& e : c.entradas) {
      // A slash at the end of an entry marks a folder to create; it is cut off before the path is
      // made.
      if (e.endsWith(u'/'))
        QDir().mkpath(nativa(carpeta + u'/' + e.chopped(1)));
      else
        escribir(nativa(carpeta + u'/' + e), "x");
    }
    QString esperada;
    // The expected name comes from a real listing, hidden entries and folders included, in the
    // order of character codes. Asked for "Leeme.Txt" with "leeme.TXT" and "LEEME.txt" present,
    // the answer is "LEEME.txt", because "L" sorts before "l".
    for (const QString& e : QDir(nativa(carpeta)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                QDir::NoDotAndDotDot,
                                                            QDir::Name))
      if (esperada.isEmpty() && e.compare(c.pedida, Qt::CaseInsensitive) == 0) esperada = e;
    const QString obtenida = rutaNativa(programa(carpeta + u'\\' + c.pedida));
    // With no match in the listing the name must come back as it was asked for.
    EXPECT_EQ(obtenida, nativa(carpeta + u'/' + (esperada.isEmpty() ? c.pedida : esperada)));
  }
}

// Names outside ASCII are compared as the program's texts are: an accented
// letter in other case, and a sign that folds to an ASCII letter (the
// Kelvin sign to "k"), are found like any other spelling.
TEST_F(RutasEnDisco, LosNombresConLetrasFueraDeAsciiSeEncuentranComoLosDemas) {
  struct Caso {
    const char* nombre;
    QStringList entradas;
    QString pedida;
    // Left empty when several entries match and the listing has to decide.
    QString esperada;
  };
  // Only case is folded, not accents: "ANO.TXT" must not find "año.txt". In the last case both
  // "Kilo.Txt" and the Kelvin spelling match "kilo.txt", and "Kilo.Txt" wins because the ASCII "K"
  // has the lower code.
  const std::vector<Caso> casos = {
      {"acento", {u"año.txt"_s, u"otro.txt"_s}, u"AÑO.TXT"_s, u"año.txt"_s},
      {"acento pedido en ascii", {u"año.txt"_s}, u"ANO.TXT"_s, u"ANO.TXT"_s},
      {"signo que se pliega", {u"\u212A.txt"_s}, u"k.TXT"_s, u"\u212A.txt"_s},
      {"ascii entre otras", {u"ñ.txt"_s, u"Kilo.Txt"_s, u"\u212Ailo.txt"_s}, u"kilo.txt"_s, {}},
  };
  // The cases with the Kelvin sign mean something only if Qt itself folds it to "k", so the test
  // stops here if it does not.
  ASSERT_EQ(u"\u212A"_s.compare(u"k"_s, Qt::CaseInsensitive), 0);
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString carpeta = u"LETRAS"_s + QString::number(++n);
    for (const QString& e : c.entradas) escribir(nativa(carpeta + u'/' + e), "x");
    QString esperada = c.esperada;
    if (esperada.isEmpty()) {
      // Several spellings: the first in the order of names.
      for (const QString& e : QDir(nativa(carpeta)).entryList(QDir::Files, QDir::Name))
        if (esperada.isEmpty() && e.compare(c.pedida, Qt::CaseInsensitive) == 0) esperada = e;
    }
    EXPECT_EQ(rutaNativa(programa(carpeta + u'\\' + c.pedida)), nativa(carpeta + u'/' + esperada));
  }
}

// A name found in other letters is looked up once; whatever happens to the
// file or its folder afterwards shows at the next look-up, as if the name
// were looked up again. Each case: the folder's entries, the first answer,
// what changes, the answer after the change (both relative to the folder).
TEST_F(RutasEnDisco, UnNombreEncontradoSigueAlFicheroQueCambiaDeNombreSeBorraOSeCrea) {
  using Cambio = std::function<bool(const QString& carpeta)>;
  // The names are captured by value because the change runs long after this call has returned.
  // Each change reports success, so that a step that did nothing stops the test instead of passing
  // unnoticed.
  const auto renombrar = [](QString de, QString a) -> Cambio {
    return [=](const QString& c) { return QDir(c).rename(de, a); };
  };
  const auto borrar = [](QString f) -> Cambio { return [=](const QString& c) { return QFile::remove(c + u'/' + f); }; };
  // Makes the parent folders too, and counts as done only if its single byte is written.
  const auto crear = [](QString f) -> Cambio {
    return [=](const QString& c) {
      QDir().mkpath(QFileInfo(c + u'/' + f).path());
      QFile nuevo(c + u'/' + f);
      return nuevo.open(QIODevice::WriteOnly) && nuevo.write("y") == 1;
    };
  };
  struct Caso {
    const char* nombre;
    QStringList entradas;
    QString pedida;
    QString primera;
    // Applied in this order, which matters: a folder can be removed only once its file is gone.
    std::vector<Cambio> cambios;
    QString despues;  // empty: the first spelling of a sorted listing
  };
  const QString ini = u"QUELT_2003.INI"_s;
  // The two cases with another spelling alongside differ in which file is there first. If
  // "quelt_2003.ini" is, the later "QUELT_2003.ini" sorts ahead and the answer must move to it;
  // the other way round the answer must stay, although the folder has changed.
  const std::vector<Caso> casos = {
      {"renombrado", {u"QUELT_2003.ini"_s}, ini, u"QUELT_2003.ini"_s,
       {renombrar(u"QUELT_2003.ini"_s, u"Quelt_2003.Ini"_s)}, u"Quelt_2003.Ini"_s},
      {"borrado", {u"QUELT_2003.ini"_s}, ini, u"QUELT_2003.ini"_s, {borrar(u"QUELT_2003.ini"_s)}, ini},
      {"borrado y hecho en otras letras", {u"QUELT_2003.ini"_s}, ini, u"QUELT_2003.ini"_s,
       {borrar(u"QUELT_2003.ini"_s), crear(u"quelt_2003.INI"_s)}, u"quelt_2003.INI"_s},
      {"la grafia exacta hecha al lado", {u"QUELT_2003.ini"_s}, ini, u"QUELT_2003.ini"_s, {crear(ini)}, ini},
      {"otra grafia al lado", {u"quelt_2003.ini"_s}, ini, u"quelt_2003.ini"_s, {crear(u"QUELT_2003.ini"_s)}, {}},
      {"otra grafia al lado, al reves", {u"QUELT_2003.ini"_s}, ini, u"QUELT_2003.ini"_s,
       {crear(u"quelt_2003.ini"_s)}, {}},
      {"carpeta renombrada", {u"Datos/2003abcd.s03"_s}, uR"(DATOS\2003ABCD.S03)"_s, u"Datos/2003abcd.s03"_s,
       {renombrar(u"Datos"_s, u"datos"_s)}, u"datos/2003abcd.s03"_s},
      {"carpeta borrada", {u"Datos/2003abcd.s03"_s}, uR"(DATOS\2003ABCD.S03)"_s, u"Datos/2003abcd.s03"_s,
       {borrar(u"Datos/2003abcd.s03"_s), [](const QString& c) { return QDir(c).rmdir(u"Datos"_s); }},
       u"DATOS/2003ABCD.S03"_s},
      {"hecho donde no habia", {}, ini, ini, {crear(u"quelt_2003.ini"_s)}, u"quelt_2003.ini"_s},
      {"exacto y luego en otras letras", {ini}, ini, ini, {borrar(ini), crear(u"Quelt_2003.ini"_s)},
       u"Quelt_2003.ini"_s},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString carpeta = u"SIGUE"_s + QString::number(++n);
    // Needed for the case that starts with no entries, where no file creation would make the
    // folder.
    QDir().mkpath(nativa(carpeta));
    for (const QString& e : c.entradas) escribir(nativa(carpeta + u'/' + e), "x");
    // Set back as an installed folder's are, so that a change made within
    // the same tick of the clock as the listing still shows in its times.
    const timespec antes[2] = {{1000000000, 0}, {1000000000, 0}};
    // This has to follow the creation of the entries, since adding one renews the time of its
    // folder. Only direct subfolders are listed, which is as deep as the cases go.
    for (const QString& e : QDir(nativa(carpeta)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(nativa(carpeta + u'/' + e)).constData(), antes, 0), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(nativa(carpeta)).constData(), antes, 0), 0);

    const QString pedida = programa(carpeta + u'\\' + c.pedida);
    // Asked twice with nothing changed in between, so that a remembered answer has to equal the
    // first one.
    for (int vez = 0; vez < 2; ++vez) EXPECT_EQ(rutaNativa(pedida), nativa(carpeta + u'/' + c.primera));
    // The changes go straight to the disk, and nothing tells the path functions about them; the
    // next look-up has to notice by itself.
    for (const Cambio& cambio : c.cambios) ASSERT_TRUE(cambio(nativa(carpeta)));
    QString despues = c.despues;
    // Worked out after the changes, so the listing already holds the new spelling.
    if (despues.isEmpty()) {
      for (const QString& e : QDir(nativa(carpeta)).entryList(QDir::Files, QDir::Name))
        if (despues.isEmpty() && e.compare(c.pedida, Qt::CaseInsensitive) == 0) despues = e;
    }
    for (int vez = 0; vez < 2; ++vez) EXPECT_EQ(rutaNativa(pedida), nativa(carpeta + u'/' + despues));
  }
}

TEST_F(RutasEnDisco, LasPruebasDeExistenciaDistinguenFicheroYCarpeta) {
  escribir(nativa(u"A.TXT"_s), "x");
  QDir().mkpath(nativa(u"SUB"_s));
  struct Caso {
    QString ruta;
    bool fichero;
    bool carpeta;
  };
  // A file is not a folder nor a folder a file, and an empty path is neither, rather than the root
  // or the current folder.
  const std::vector<Caso> casos = {
      {programa(u"A.TXT"_s), true, false},
      {programa(u"SUB"_s), false, true},
      {programa(u"FALTA.TXT"_s), false, false},
      {u""_s, false, false},
  };
  pruebas::InteraccionGrabadora grabadora;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.ruta.toStdString());
    EXPECT_EQ(booExisteFichero(caso.ruta), caso.fichero);
    EXPECT_EQ(booExisteDirectorio(caso.ruta), caso.carpeta);
  }
  // A missing or empty path is an ordinary answer here and must not produce a message.
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST_F(RutasEnDisco, BorrarQuitaElSoloLecturaYNoBorraCarpetas) {
  escribir(nativa(u"RO.TXT"_s), "x");
  QFile::setPermissions(nativa(u"RO.TXT"_s), QFileDevice::ReadOwner);
  EXPECT_TRUE(booQuitarAtributos(programa(u"RO.TXT"_s)));
  EXPECT_TRUE(QFileInfo(nativa(u"RO.TXT"_s)).permissions() & QFileDevice::WriteOwner);
  // The call above has made the file writable, so it is set to read-only again; otherwise the
  // deletion below would not meet a read-only file.
  QFile::setPermissions(nativa(u"RO.TXT"_s), QFileDevice::ReadOwner);

  EXPECT_TRUE(booBorrarFichero(programa(u"ro.txt"_s)));
  EXPECT_FALSE(QFileInfo::exists(nativa(u"RO.TXT"_s)));
  // The file is gone by now: deleting it again and clearing its attributes must both report
  // failure.
  EXPECT_FALSE(booBorrarFichero(programa(u"RO.TXT"_s)));
  EXPECT_FALSE(booQuitarAtributos(programa(u"RO.TXT"_s)));
  QDir().mkpath(nativa(u"SUB"_s));
  // A folder is refused even when it is empty, and must still be there afterwards.
  EXPECT_FALSE(booBorrarFichero(programa(u"SUB"_s)));
  EXPECT_TRUE(QFileInfo(nativa(u"SUB"_s)).isDir());
}

TEST_F(RutasEnDisco, CopiarSustituyeElDestinoYConservaLaFecha) {
  escribir(nativa(u"ORIGEN.MDB"_s), "nuevo contenido");
  escribir(nativa(u"DESTINO.MDB"_s), "viejo");
  const QDateTime fecha(QDate(2003, 5, 6), QTime(7, 8, 9));
  {
    // Append opens the file for writing without emptying it, as setting its time needs an open
    // file. The block closes it before the copy starts.
    QFile f(nativa(u"ORIGEN.MDB"_s));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.setFileTime(fecha, QFileDevice::FileModificationTime);
  }
  pruebas::InteraccionGrabadora grabadora;
  EXPECT_TRUE(booCopiarFichero(programa(u"ORIGEN.MDB"_s), programa(u"DESTINO.MDB"_s)));
  EXPECT_EQ(leer(nativa(u"DESTINO.MDB"_s)), "nuevo contenido");
  EXPECT_EQ(QFileInfo(nativa(u"DESTINO.MDB"_s)).lastModified(), fecha);
  // A new target, and a target written in another case that already exists.
  EXPECT_TRUE(booCopiarFichero(programa(u"ORIGEN.MDB"_s), programa(u"COPIA.MDB"_s)));
  EXPECT_EQ(leer(nativa(u"COPIA.MDB"_s)), "nuevo contenido");
  // Different content, so that the next check passes only if the copy really writes to this file.
  escribir(nativa(u"COPIA.MDB"_s), "otro");
  EXPECT_TRUE(booCopiarFichero(programa(u"ORIGEN.MDB"_s), programa(u"copia.mdb"_s)));
  EXPECT_EQ(leer(nativa(u"COPIA.MDB"_s)), "nuevo contenido");
  // Copying to "copia.mdb" must reuse the existing "COPIA.MDB"; a second file beside it would
  // leave two spellings of one name.
  EXPECT_FALSE(QFileInfo::exists(nativa(u"copia.mdb"_s)));
  // Copying a file onto itself keeps it whole.
  EXPECT_TRUE(booCopiarFichero(programa(u"ORIGEN.MDB"_s), programa(u"ORIGEN.MDB"_s)));
  EXPECT_EQ(leer(nativa(u"ORIGEN.MDB"_s)), "nuevo contenido");
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST_F(RutasEnDisco, UnaCopiaFallidaLoDiceYDejaElDestinoComoEstaba) {
  escribir(nativa(u"DESTINO.MDB"_s), "viejo");
  escribir(nativa(u"ORIGEN.MDB"_s), "x");
  struct Caso {
    QString origen;
    QString destino;
  };
  // One case for each way to fail: a missing source, a target in a folder that does not exist, and
  // an empty source.
  const std::vector<Caso> casos = {
      {programa(u"FALTA.MDB"_s), programa(u"DESTINO.MDB"_s)},
      {programa(u"ORIGEN.MDB"_s), programa(uR"(NO\EXISTE\D.MDB)"_s)},
      {programa(u""_s), programa(u"DESTINO.MDB"_s)},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.origen.toStdString() + " -> " + caso.destino.toStdString());
    // A new recorder for each case, so that the count of one below covers this failure alone.
    pruebas::InteraccionGrabadora grabadora;
    const Resultado copia = booCopiarFichero(caso.origen, caso.destino);
    EXPECT_FALSE(copia);
    // The copy shows nothing; its caller shows the failure.
    EXPECT_TRUE(grabadora.mensajes().isEmpty());
    // Showing a failed result displays its message and still yields false, so a caller can show
    // and test it in one expression.
    EXPECT_FALSE(mostrar(copia));
    ASSERT_EQ(grabadora.mensajes().size(), 1);
    const PeticionMensaje& m = grabadora.mensajes().first();
    EXPECT_EQ(m.titulo, u"KGZ_COMUN:booCopiarFichero"_s);
    EXPECT_EQ(m.icono, Icono::Informacion);
    // The message quotes both paths as the caller wrote them, in program form, and an empty source
    // leaves its line blank after the label.
    const QString inicio = u"Origen: "_s + caso.origen + u"\r\nDestino: "_s + caso.destino + u"\r\nError: "_s;
    EXPECT_TRUE(m.texto.startsWith(inicio)) << m.texto.toStdString();
    // The reason itself is not fixed; it only has to be present after "Error: ".
    EXPECT_GT(m.texto.size(), inicio.size());
  }
  // Checked after all the cases, two of which name this file as their target.
  EXPECT_EQ(leer(nativa(u"DESTINO.MDB"_s)), "viejo");
}

TEST_F(RutasEnDisco, CrearRutaCreaDeFueraADentroYCrearDirectorioSoloUnNivel) {
  EXPECT_FALSE(booCrearDirectorio(programa(uR"(A\B)"_s)));  // parent missing
  EXPECT_TRUE(booCrearDirectorio(programa(u"A"_s)));
  EXPECT_FALSE(booCrearDirectorio(programa(u"A"_s)));  // already there
  // "A" is already there from above, so the walk has to pass over existing levels and create only
  // "B" and "C".
  EXPECT_TRUE(booCrearRuta(programa(uR"(A\B\C)"_s)));
  EXPECT_TRUE(QFileInfo(nativa(u"A/B/C"_s)).isDir());
  EXPECT_TRUE(booCrearRuta(programa(uR"(a\b\c\)"_s)));  // exists, other case
  // Had the lower-case path not been matched to "A/B/C", a second tree would have appeared here.
  EXPECT_FALSE(QFileInfo::exists(nativa(u"a"_s)));
  // A drive in front and a path that begins with "\" both work from the root.
  EXPECT_TRUE(booCrearRuta(u"C:"_s + programa(uR"(D\E)"_s)));
  EXPECT_TRUE(QFileInfo(nativa(u"D/E"_s)).isDir());
  // A file in the way stops the walk.
  escribir(nativa(u"F"_s), "x");
  pruebas::InteraccionGrabadora grabadora;
  EXPECT_FALSE(booCrearRuta(programa(uR"(F\G)"_s)));
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST_F(RutasEnDisco, LaCarpetaDeWindowsSaleDelEntornoOdeLaCarpetaDelPrograma) {
  const QByteArray entornoAnterior = qgetenv("QUELT_WINDOWS_DIR");
  // An unset variable and an empty one both read as an empty array, so this flag is what tells
  // them apart when the variable is restored.
  const bool habiaEntorno = qEnvironmentVariableIsSet("QUELT_WINDOWS_DIR");
  const QString programaAnterior = strCarpetaPrograma();

  qunsetenv("QUELT_WINDOWS_DIR");
  establecerCarpetaPrograma(dir_.path());
  EXPECT_EQ(strCarpetaPrograma(), rutaPrograma(dir_.path()));
  escribir(nativa(u"Windows/Kzr.ini"_s), "[S]\r\n");
  const QString windows = strDirectorioWindows();
  // The whole path is put in capitals, the temporary folder's own name included, so it no longer
  // matches the spelling on disk.
  EXPECT_EQ(windows, (rutaPrograma(dir_.path()) + uR"(\WINDOWS)"_s).toUpper());
  // Works only through the search for names in other letters: "WINDOWS\KZR.INI" has to reach
  // "Windows/Kzr.ini".
  EXPECT_TRUE(booExisteFichero(strComponerRuta(windows, u"KZR.INI"_s)));

  qputenv("QUELT_WINDOWS_DIR", "  /tmp/otra carpeta  ");
  // The variable takes precedence over the program folder. Its outer spaces go, the inner one
  // stays, and slashes become backslashes.
  EXPECT_EQ(strDirectorioWindows(), uR"(\TMP\OTRA CARPETA)"_s);

  // An empty folder does not leave the setting empty: a folder in program form still has to come
  // back.
  establecerCarpetaPrograma(QString());
  EXPECT_FALSE(strCarpetaPrograma().isEmpty());
  EXPECT_FALSE(strCarpetaPrograma().contains(u'/'));
  // The variable and the program folder belong to the process and would otherwise reach the tests
  // that follow. The checks above are not fatal, so this part runs even when one of them fails.
  if (habiaEntorno) {
    qputenv("QUELT_WINDOWS_DIR", entornoAnterior);
  } else {
    qunsetenv("QUELT_WINDOWS_DIR");
  }
  establecerCarpetaPrograma(programaAnterior);
}
