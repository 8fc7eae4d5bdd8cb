/*
 * Makes backups of a work folder through the controller, restores them, and compares the folder's
 * files byte by byte before and after. The controller's questions are answered from replies queued
 * beforehand, and the order of its steps is read from registro_, which tests clear before the
 * action they measure. A restore that goes ahead closes the windows, then the open declaration,
 * then lets the work database go and takes it back. A refused one has to leave files, open
 * declaration and database alone. The network tests add a second workstation connected to the same
 * lock database.
 */
#include "entornoabierta.h"

#include "common/rutas.h"
#include "store/basebloqueos.h"
#include "shell/logic/clsgestorred.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"
#include "store/archivocopia.h"
#include "shell/logic/copiaseguridad.h"
#include "common/bloqueodeclaracion.h"
#include "store/clsgestordeclaraciones.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace quelt::pruebas {
namespace {

using Contenido = QMap<QString, QByteArray>;  // path in the work folder -> bytes

const QString kA = QStringLiteral("2003AAAA.S03");
const QString kB = QStringLiteral("2003BBBB.S03");
const QString kC = QStringLiteral("2003CCCC.S03");

// A work folder with three declarations and a note in a subfolder. Backups go to fuera_, a
// separate temporary folder, so that writing one never shows up in contenido().
class CopiaTest : public EntornoAbierta {
 protected:
  void SetUp() override {
    EntornoAbierta::SetUp();
    ASSERT_TRUE(fuera_.isValid());
    crearDeclaracion(kA, {{kNombre, QStringLiteral("EMPRESA A")}, {kCif, QStringLiteral("A11111111")}});
    crearDeclaracion(kB, {{kNombre, QStringLiteral("EMPRESA B")}});
    crearDeclaracion(kC, {{kNombre, QStringLiteral("EMPRESA C")}});
    ASSERT_TRUE(QDir().mkpath(nativa(QStringLiteral("DATOS/NOTAS"))));
    escribir(nativa(QStringLiteral("DATOS/NOTAS/LEEME.TXT")), "notas del asesor\n");
  }

  // A failed ASSERT here only leaves this helper; the calling test carries on with the failure
  // recorded.
  static void escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // An unreadable file gives the same empty result as an empty one.
  static QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Every file of the work folder.
  Contenido contenido() const {
    // Keys are relative paths, so two snapshots compare directly. Hidden files are included so
    // that leftovers with a dot name are noticed; empty folders are not listed.
    Contenido c;
    const QDir raiz(rutaNativa(trabajo()));
    QDirIterator it(raiz.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString ruta = it.next();
      c.insert(raiz.relativeFilePath(ruta), leer(ruta));
    }
    return c;
  }
  QString copia() const { return QDir(fuera_.path()).filePath(QStringLiteral("DOD2003.SG")); }
  // The file reply is queued first because BackUp asks for the destination while it runs. The
  // recorder is cleared at the end, so the caller counts only the messages of its own steps.
  void hacerCopia() {
    interaccion_->responderFichero(copia());
    controlador().BackUp();
    ASSERT_TRUE(QFileInfo(copia()).isFile()) << mensajes().join(u'\n').toStdString();
    interaccion_->limpiar();
  }
  // Queues both replies a restore may ask for, the file and then the confirmation, before starting
  // it. A copy refused early may never reach the second one.
  void restaurar(const QString& desde) {
    interaccion_->responderFichero(desde);
    interaccion_->responder(Respuesta::Si);
    controlador().RestaurarCopia();
  }
  // The model that comes back through the reference is not needed by these tests.
  bool abrir(const QString& fichero) {
    QString modelo;
    return controlador().booAbrirDeclaracion(fichero, modelo);
  }
  // A restore that was refused: the work folder and the open declaration
  // are as they were, and nothing was let go.
  void expectNadaCambia(const Contenido& antes, const char* caso) {
    // Needs a declaration opened beforehand, a snapshot taken just before the restore, and a
    // registro_ without an earlier "liberar base"; otherwise one of these checks fails for reasons
    // unrelated to the restore.
    EXPECT_EQ(contenido(), antes) << caso;
    EXPECT_TRUE(controlador().booDeclaracionAbierta()) << caso;
    EXPECT_FALSE(registro_.contains(QStringLiteral("liberar base"))) << caso;
  }

  QTemporaryDir fuera_;
};

TEST_F(CopiaTest, LaCopiaRestauradaEnUnaCarpetaVaciaDevuelveCadaFicheroByteAByte) {
  hacerCopia();
  const Contenido antes = contenido();
  ASSERT_EQ(antes.size(), 5);  // three declarations, the notes and the work database

  // Both the data folder and the work database go, so every file found afterwards must have come
  // out of the backup.
  ASSERT_TRUE(QDir(nativa(QStringLiteral("DATOS"))).removeRecursively());
  ASSERT_TRUE(QFile::remove(nativa(QStringLiteral("QUELTW03.MDB"))));
  ASSERT_TRUE(contenido().isEmpty());

  restaurar(copia());
  EXPECT_EQ(contenido(), antes);
  // Nothing of the restore's own is left behind.
  EXPECT_EQ(QDir(rutaNativa(trabajo())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("DATOS"), QStringLiteral("QUELTW03.MDB")}));
  // Filtering by " base" leaves just the database steps, which must be one release followed by one
  // recovery.
  EXPECT_EQ(registro_.filter(QStringLiteral(" base")),
            (QStringList{QStringLiteral("liberar base"), QStringLiteral("recuperar base")}));
  EXPECT_EQ(mensajes().last(), QStringLiteral("La copia de seguridad se ha restaurado."));
}

TEST_F(CopiaTest, LaCopiaGuardaFechasYDiceCuantosFicheros) {
  // A date well in the past cannot be confused with the moment at which the restore writes the
  // file.
  const QDateTime fecha(QDate(2004, 3, 1), QTime(10, 30, 0));
  {
    // Setting the time needs an open file. The block closes it again before the backup reads the
    // declaration.
    QFile f(declaracion(kB));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(fecha, QFileDevice::FileModificationTime));
  }
  interaccion_->responderFichero(copia());
  controlador().BackUp();
  ASSERT_EQ(interaccion_->peticionesFichero().size(), 1);
  EXPECT_EQ(interaccion_->peticionesFichero().first().nombreInicial, QStringLiteral("DOD2003.SG"));
  EXPECT_EQ(interaccion_->peticionesFichero().first().tipo, TipoDialogoFichero::Guardar);
  EXPECT_EQ(mensajes(), QStringList{QStringLiteral("La copia de seguridad se ha guardado en '%1' (5 ficheros).").arg(copia())});

  // With the original deleted, the date checked below belongs to the file the restore has made.
  ASSERT_TRUE(QFile::remove(declaracion(kB)));
  restaurar(copia());
  EXPECT_EQ(QFileInfo(declaracion(kB)).lastModified(), fecha);
}

TEST_F(CopiaTest, RestaurarCierraLoAbiertoSustituyeLoQueHabiaYResincronizaElCatalogo) {
  hacerCopia();
  Contenido copiado = contenido();
  // After the backup: one declaration more, one changed on disk, one open.
  crearDeclaracion(QStringLiteral("2003DDDD.S03"), {{kNombre, QStringLiteral("EMPRESA D")}});
  escribir(nativa(QStringLiteral("DATOS/NOTAS/LEEME.TXT")), "otras notas\n");
  ASSERT_TRUE(abrir(kA));

  // A real catalogue over the same work folder, so the restore is tried with the work database in
  // use. It sees four declarations here: the three backed up and the later D.
  std::unique_ptr<clsGestorDeclaraciones> catalogo = std::make_unique<clsGestorDeclaraciones>(trabajo());
  ASSERT_TRUE(catalogo->booInicializar(2003));
  catalogo->booRecuperarDeclaraciones();
  catalogo->lngActualizarDirectorio();
  ASSERT_EQ(catalogo->lstDeclaraciones().size(), 4);
  // The restore calls this hook before it replaces the work database, and the catalogue goes away
  // with it. Both hooks hold a reference to the local variable, so no restore may run once this
  // test body has ended.
  liberarBase_ = [&] { catalogo.reset(); };
  recuperarBase_ = [&] {
    catalogo = std::make_unique<clsGestorDeclaraciones>(trabajo());
    if (!catalogo->booInicializar(2003)) return;
    catalogo->booRecuperarDeclaraciones();
    // The list was read before the directory was compared with it, so it is read again when the
    // update reports one change or more.
    if (catalogo->lngActualizarDirectorio() >= 1) catalogo->booRecuperarDeclaraciones();
  };

  registro_.clear();
  restaurar(copia());
  // The declarations are the backup's; the work database has been
  // re-synchronised by the catalogue since.
  Contenido restaurado = contenido();
  restaurado.remove(QStringLiteral("QUELTW03.MDB"));
  copiado.remove(QStringLiteral("QUELTW03.MDB"));
  EXPECT_EQ(restaurado, copiado);
  EXPECT_FALSE(controlador().booDeclaracionAbierta());
  EXPECT_EQ(agente_->declaracion, nullptr);
  // Windows first, then the declaration, then the work database.
  const qsizetype ventanas = registro_.indexOf(QStringLiteral("cerrar ventanas"));
  // indexOf gives -1 for a missing entry. Once ventanas is known to be 0 or more, each later
  // position must exceed the one before, so the chain also proves that every step took place.
  const qsizetype liberar = registro_.indexOf(QStringLiteral("liberar base"));
  ASSERT_GE(ventanas, 0);
  EXPECT_GT(registro_.indexOf(QStringLiteral("actividad titulo Cerrando la declaración")), ventanas);
  EXPECT_GT(liberar, registro_.indexOf(QStringLiteral("actividad titulo Cerrando la declaración")));
  EXPECT_GT(registro_.indexOf(QStringLiteral("recuperar base")), liberar);

  ASSERT_NE(catalogo, nullptr);
  // Sorted because only the set of files matters. D is gone: it was created after the backup, and
  // the restore replaces the declarations instead of merging them.
  QStringList ficheros;
  for (const auto& entrada : catalogo->lstDeclaraciones()) ficheros << entrada->strFichero;
  ficheros.sort();
  EXPECT_EQ(ficheros, (QStringList{kA, kB, kC}));
  EXPECT_EQ(catalogo->objDeclaracion(kA)->strNombre, QStringLiteral("EMPRESA A"));
}

TEST_F(CopiaTest, UnaCopiaDanadaSeRechazaSinTocarNada) {
  hacerCopia();
  // The good copy stays in memory, and each case receives its own copy by value, so one damage
  // never adds to another.
  const QByteArray buena = leer(copia());
  struct Caso {
    const char* nombre;
    std::function<QByteArray(QByteArray)> danar;
  };
  const Caso casos[] = {
      {"le falta el ultimo byte", [](QByteArray b) { return b.left(b.size() - 1); }},
      {"cortada a la mitad", [](QByteArray b) { return b.left(b.size() / 2); }},
      {"solo la cabecera", [](QByteArray b) { return b.left(64); }},
      {"cortada en la cabecera", [](QByteArray b) { return b.left(20); }},
      {"un byte de mas", [](QByteArray b) { return b + 'x'; }},
      {"un byte cambiado en un fichero",
       [](QByteArray b) {
         // An exclusive or with a mask other than zero changes the byte whatever its value was, so
         // the case cannot turn into an intact copy by chance.
         b[b.size() - 10] = static_cast<char>(b[b.size() - 10] ^ 0x55);
         return b;
       }},
      {"un byte cambiado en el indice",
       [](QByteArray b) {
         // Position 70 lies beyond the 64 bytes that the header-only case keeps.
         b[70] = static_cast<char>(b[70] ^ 0x01);
         return b;
       }},
      {"vacia", [](QByteArray) { return QByteArray(); }},
  };
  ASSERT_TRUE(abrir(kA));
  const QString danada = QDir(fuera_.path()).filePath(QStringLiteral("DANADA.SG"));
  for (const Caso& c : casos) {
    escribir(danada, c.danar(buena));
    // Taken anew in each round, so a difference is charged to the case that caused it. The damaged
    // file itself lies outside the work folder and does not count.
    const Contenido antes = contenido();
    registro_.clear();
    interaccion_->limpiar();
    restaurar(danada);
    expectNadaCambia(antes, c.nombre);
    ASSERT_EQ(mensajes().size(), 1) << c.nombre << ": " << mensajes().join(u'\n').toStdString();
    EXPECT_TRUE(mensajes().first().contains(QStringLiteral("No se ha cambiado nada."))) << c.nombre;
  }
}

TEST_F(CopiaTest, UnFicheroAjenoSeRechazaSinTocarNada) {
  const QString ajeno = QDir(fuera_.path()).filePath(QStringLiteral("AJENO.SG"));
  // Writes well-formed archives, so those cases are refused for what they declare and not for
  // being damaged.
  const ArchivoCopia archivo(QStringLiteral("CAS"));
  const QString nota = nativa(QStringLiteral("DATOS/NOTAS/LEEME.TXT"));
  // A file of the backup layout that holds the notes under `ruta`.
  auto escribirArchivo = [&](const char* contenido, const char* base, const char* ruta) {
    QString error;
    ASSERT_TRUE(archivo.booEscribir(ajeno, QString::fromLatin1(contenido), QString::fromLatin1(base),
                                    {{QString::fromLatin1(ruta), nota}}, error))
        << error.toStdString();
  };
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
  };
  // The first two are not archives at all. Each of the others breaks one rule: a path that climbs
  // out of the folder, an absolute path, a different kind of content, or a base that is not the
  // work database.
  const Caso casos[] = {
      {"un texto", [&] { escribir(ajeno, "esto no es una copia\n"); }},
      {"una base de datos", [&] { ASSERT_TRUE(QFile::copy(nativa(QStringLiteral("QUELTW03.MDB")), ajeno)); }},
      {"una ruta que sale de la carpeta", [&] { escribirArchivo("DECLARACIONES", "QUELTW03.MDB", "DATOS/../../FUERA.TXT"); }},
      {"una ruta absoluta", [&] { escribirArchivo("DECLARACIONES", "QUELTW03.MDB", "/tmp/FUERA.TXT"); }},
      {"otro contenido", [&] { escribirArchivo("PROGRAMA", "QUELTW03.MDB", "DATOS/LEEME.TXT"); }},
      {"la base de definiciones", [&] { escribirArchivo("DECLARACIONES", "QUELTR03.MDB", "QUELTR03.MDB"); }},
  };
  ASSERT_TRUE(abrir(kA));
  for (const Caso& c : casos) {
    // QFile::copy does not overwrite an existing file, so the one from the previous case has to go
    // first.
    QFile::remove(ajeno);
    c.preparar();
    const Contenido antes = contenido();
    registro_.clear();
    interaccion_->limpiar();
    restaurar(ajeno);
    expectNadaCambia(antes, c.nombre);
    ASSERT_EQ(mensajes().size(), 1) << c.nombre;
    EXPECT_TRUE(mensajes().first().contains(QStringLiteral("No se ha cambiado nada."))) << c.nombre;
  }
  EXPECT_FALSE(QFileInfo::exists(QDir(rutaNativa(trabajo())).filePath(QStringLiteral("../../FUERA.TXT"))));
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/FUERA.TXT")));
}

TEST_F(CopiaTest, UnaCopiaQueNombraFicherosDelProgramaOUnNombreRepetidoSeRechazaSinTocarNada) {
  // A local installation keeps the program's own files in the work folder.
  escribir(nativa(QStringLiteral("QUELT_2003.ini")), "[Preferencias]\r\nIdioma=CAS\r\n");
  // The literal is split because E is a hexadecimal digit: written together, the escape would take
  // it in as part of the number.
  escribir(nativa(QStringLiteral("QUELT_2003")), "\x7f" "ELF el programa");
  ASSERT_TRUE(QDir().mkpath(nativa(QStringLiteral("_NEW"))));
  escribir(nativa(QStringLiteral("_NEW/NEW.MDB")), "la plantilla");
  const QString ajena = QDir(fuera_.path()).filePath(QStringLiteral("AJENA.SG"));
  const QString nota = nativa(QStringLiteral("DATOS/NOTAS/LEEME.TXT"));
  struct Caso {
    const char* nombre;
    const char* base;
    QStringList rutas;  // every one holds the notes
  };
  // A backslash must count as a separator too, even where the file system takes it as an ordinary
  // character. The last case holds 2003AAAA.S03 and 2003aaaa.s03, which are the same file once
  // letter case is ignored.
  const Caso casos[] = {
      {"el INI del programa", "QUELT_2003.ini", {QStringLiteral("QUELT_2003.ini")}},
      {"el ejecutable", "QUELT_2003", {QStringLiteral("QUELT_2003")}},
      {"la carpeta de la plantilla", "_NEW", {QStringLiteral("_NEW")}},
      {"un nombre con ..\\", "..\\x", {QStringLiteral("..\\x")}},
      {"una declaracion con ..\\", "QUELTW03.MDB", {QStringLiteral("DATOS/..\\x")}},
      {"un nombre repetido", "QUELTW03.MDB",
       {QStringLiteral("QUELTW03.MDB"), QStringLiteral("DATOS/2003AAAA.S03"), QStringLiteral("DATOS/2003aaaa.s03")}},
  };
  const ArchivoCopia archivo(QStringLiteral("CAS"));
  ASSERT_TRUE(abrir(kA));
  for (const Caso& c : casos) {
    QList<ArchivoCopia::Origen> ficheros;
    for (const QString& r : c.rutas) ficheros.append({r, nota});
    QString error;
    QFile::remove(ajena);
    // The content mark is the right one for declarations, which leaves the base name or the paths
    // as the only ground for refusal.
    ASSERT_TRUE(archivo.booEscribir(ajena, CopiaSeguridad::kContenidoDeclaraciones, QString::fromLatin1(c.base),
                                    ficheros, error))
        << error.toStdString();
    const Contenido antes = contenido();
    registro_.clear();
    interaccion_->limpiar();
    restaurar(ajena);
    expectNadaCambia(antes, c.nombre);
    // The archive offers a plain file called _NEW, and accepting it would put that file in the
    // place of the template folder.
    EXPECT_TRUE(QFileInfo(nativa(QStringLiteral("_NEW"))).isDir()) << c.nombre;
    ASSERT_EQ(mensajes().size(), 1) << c.nombre << ": " << mensajes().join(u'\n').toStdString();
    EXPECT_TRUE(mensajes().first().contains(QStringLiteral("No se ha cambiado nada."))) << c.nombre;
  }
}

TEST_F(CopiaTest, UnaCopiaDeCienMilFicherosSeCompruebaEnteraYUnoRepetidoLaRechaza) {
  const QString vacio = QDir(fuera_.path()).filePath(QStringLiteral("VACIO"));
  // One empty file serves as the source of all the entries, so the archive is large in its index
  // and not in its data.
  escribir(vacio, QByteArray());
  QList<ArchivoCopia::Origen> ficheros;
  for (int i = 0; i < 100000; ++i)
    ficheros.append({QStringLiteral("DATOS/2003%1.S03").arg(i, 6, 10, QLatin1Char('0')), vacio});
  // The names are padded to six digits and so are all different: number 7 becomes
  // DATOS/2003000007.S03 and the last one DATOS/2003099999.S03.
  const ArchivoCopia archivo(QStringLiteral("CAS"));
  QString error;
  ASSERT_TRUE(archivo.booEscribir(copia(), CopiaSeguridad::kContenidoDeclaraciones, QStringLiteral("QUELTW03.MDB"),
                                  ficheros, error));
  ArchivoCopia::Indice indice;
  EXPECT_TRUE(archivo.booVerificar(copia(), indice, error)) << error.toStdString();
  EXPECT_EQ(indice.entradas.size(), 100000);

  // The last one repeats the first, in other letters.
  ficheros.last().strRuta = QStringLiteral("DATOS/2003000000.s03");
  // Writing accepts the repeated name; it is verification that refuses it. The error quotes the
  // later spelling, the one in small letters.
  ASSERT_TRUE(archivo.booEscribir(copia(), CopiaSeguridad::kContenidoDeclaraciones, QStringLiteral("QUELTW03.MDB"),
                                  ficheros, error));
  EXPECT_FALSE(archivo.booVerificar(copia(), indice, error));
  EXPECT_EQ(error, QStringLiteral("La copia contiene dos veces el fichero 'DATOS/2003000000.s03'."));
}

TEST_F(CopiaTest, UnaDeclaracionAbiertaEnOtroProgramaNoSeSustituye) {
  hacerCopia();
  // Another program has B open: it holds the file's exclusive lock.
  BloqueoDeclaracion otroPrograma;
  // The lock belongs to a separate object in this same process, which is enough for the restore to
  // find B taken.
  ASSERT_TRUE(otroPrograma.booBloquear(declaracion(kB)));
  const Contenido antes = contenido();
  interaccion_->limpiar();
  restaurar(copia());
  // One locked declaration stops the whole restore: A and C, which nobody holds, are not replaced
  // either.
  EXPECT_EQ(contenido(), antes);
  ASSERT_FALSE(mensajes().isEmpty());
  EXPECT_TRUE(mensajes().last().contains(QStringLiteral("La declaración '2003BBBB.S03' está abierta en otro programa")))
      << mensajes().join(u'\n').toStdString();
  // Once it is let go, the restore goes ahead.
  otroPrograma.Liberar();
  interaccion_->limpiar();
  restaurar(copia());
  EXPECT_EQ(mensajes().last(), QStringLiteral("La copia de seguridad se ha restaurado."));
}

TEST_F(CopiaTest, SinConfirmacionOConVentanasQueNoSeCierranNoSeRestaura) {
  hacerCopia();
  // D is not in the backup, so a restore that went ahead by mistake would remove it and the
  // snapshots would differ.
  crearDeclaracion(QStringLiteral("2003DDDD.S03"), {});
  ASSERT_TRUE(abrir(kA));
  const Contenido antes = contenido();

  interaccion_->responderFichero(copia());
  interaccion_->responder(Respuesta::No);
  controlador().RestaurarCopia();
  expectNadaCambia(antes, "no confirmada");
  EXPECT_TRUE(interaccion_->textos().last().contains(QStringLiteral("¿Desea continuar?")));

  // From here on the windows refuse to close. The confirmation is given this time, so the open
  // windows are what stops the restore.
  ventana().cierranLasVentanas = false;
  interaccion_->limpiar();
  restaurar(copia());
  expectNadaCambia(antes, "ventana abierta");
  EXPECT_EQ(mensajes().last(), QStringLiteral("Cierre las ventanas abiertas antes de restaurar la copia de seguridad."));

  // Cancelling the file dialog asks nothing more.
  interaccion_->limpiar();
  // No file reply is queued, which the recorder treats as a cancelled dialog for both operations.
  controlador().RestaurarCopia();
  controlador().BackUp();
  EXPECT_TRUE(mensajes().isEmpty());
  expectNadaCambia(antes, "cancelada");
}

TEST_F(CopiaTest, UnaCopiaQueNoSePuedeEscribirLoDiceYNoDejaNada) {
  // The parent folder does not exist and BackUp is not expected to create it, so the write fails.
  const QString destino = QDir(fuera_.path()).filePath(QStringLiteral("NOEXISTE/DOD2003.SG"));
  interaccion_->responderFichero(destino);
  controlador().BackUp();
  ASSERT_EQ(mensajes().size(), 1);
  EXPECT_TRUE(mensajes().first().startsWith(QStringLiteral("No se ha podido hacer la copia de seguridad")));
  EXPECT_FALSE(QFileInfo::exists(destino));
}

// Two workstations on one shared work folder.
class CopiaEnRedTest : public CopiaTest {
 protected:
  // The lock database must exist before either manager connects. Both take shared access, ours and
  // the other workstation's, and only then does red_ point to ours.
  void SetUp() override {
    CopiaTest::SetUp();
    ASSERT_TRUE(crearBaseBloqueos(strComponerRuta(trabajo(), QStringLiteral("QV03RED.mdb"))));
    // Looping over the members' addresses lets each new manager be stored in the fixture, where it
    // lives until TearDown.
    for (auto* g : {&nuestro_, &otro_}) {
      *g = std::make_unique<clsGestorRed>();
      ASSERT_TRUE((*g)->booInicializar(strComponerRuta(trabajo(), QStringLiteral("_Usuarios"))));
      (*g)->setStrBD_RED(strComponerRuta(trabajo(), QStringLiteral("QV03RED.mdb")));
      ASSERT_TRUE((*g)->booConectarAccesoCompartido());
    }
    red_ = nuestro_.get();
  }
  // red_ points into nuestro_, so it is cleared first; the managers then go before the base
  // fixture is taken down.
  void TearDown() override {
    red_ = nullptr;
    otro_.reset();
    nuestro_.reset();
    CopiaTest::TearDown();
  }
  std::unique_ptr<clsGestorRed> nuestro_;
  std::unique_ptr<clsGestorRed> otro_;
};

TEST_F(CopiaEnRedTest, ConOtroPuestoConectadoNiSeCopiaNiSeRestaura) {
  const QString aviso = QStringLiteral(
      "No se pueden hacer ni restaurar copias de seguridad mientras otros puestos están usando el programa.");
  // Both operations are refused before any file dialog appears, and our own shared connection
  // survives the refusal.
  const Contenido antes = contenido();
  controlador().BackUp();
  controlador().RestaurarCopia();
  EXPECT_EQ(mensajes(), (QStringList{aviso, aviso}));
  EXPECT_TRUE(interaccion_->peticionesFichero().isEmpty());
  EXPECT_EQ(contenido(), antes);
  EXPECT_TRUE(nuestro_->booConectado());

  // Once the other one has gone, the backup is made and the shared access
  // comes back.
  otro_.reset();
  interaccion_->limpiar();
  hacerCopia();
  // Had the backup left an exclusive hold behind, the second workstation could not connect again
  // below.
  EXPECT_TRUE(nuestro_->booConectado());
  otro_ = std::make_unique<clsGestorRed>();
  ASSERT_TRUE(otro_->booInicializar(strComponerRuta(trabajo(), QStringLiteral("_Usuarios"))));
  otro_->setStrBD_RED(strComponerRuta(trabajo(), QStringLiteral("QV03RED.mdb")));
  EXPECT_TRUE(otro_->booConectarAccesoCompartido()) << "we hold shared access only";
}

}  // namespace
}  // namespace quelt::pruebas
