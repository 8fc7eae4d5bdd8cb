/*
 * Exercises clsGestorRed, which grants locks on object and value pairs to users of a shared
 * database. A manager first takes a user slot with booInicializar, then gets the database path,
 * then connects; after that booBloquear and Desbloquear change rows that the tests read back
 * through filas(). Other users are played by further managers, or by rows and slot files made by
 * hand. Warnings are collected by InteraccionGrabadora, and many tests also check that none were
 * raised.
 */
#include "entornored.h"
#include "interacciongrabadora.h"

#include "common/rutas.h"
#include "shell/logic/bloqueofichero.h"
#include "shell/logic/clsgestorred.h"

#include <QDir>
#include <QFile>

#include <memory>

using namespace quelt;
using namespace Qt::StringLiterals;
using namespace quelt::pruebas;

namespace {

class GestorRed : public EntornoRed {
 protected:
  // A registered user connected to the shared lock database.
  std::unique_ptr<clsGestorRed> conectado() {
    // EXPECT is used because ASSERT leaves with a plain return, which doesn't compile in a
    // function that returns a value.
    auto gestor = std::make_unique<clsGestorRed>();
    EXPECT_TRUE(gestor->booInicializar(usuarios()));
    gestor->setStrBD_RED(baseBloqueos());
    EXPECT_TRUE(gestor->booConectarAccesoCompartido());
    return gestor;
  }
  // Builds a row in the form filas() gives, such as DECL|3| followed by the manager's user name.
  QString fila(const QString& objeto, const QString& valor, const clsGestorRed& g) const {
    return objeto + u'|' + valor + u'|' + g.strUsuario();
  }
};

TEST_F(GestorRed, LosBloqueosSeGuardanNormalizadosYUnaSolaVez) {
  struct Caso {
    const char* objeto;
    const char* valor;
    const char* objetoGuardado;
    const char* valorGuardado;
  };
  // Both parts are trimmed and put in upper case, and an empty value is stored as "-": "
  // expediente " with "" becomes EXPEDIENTE|-. The rows with apostrophes and SQL words must come
  // back as plain text.
  const Caso casos[] = {
      {"  expediente ", "", "EXPEDIENTE", "-"},
      {"Declaracion", " 2003abcd.s03 ", "DECLARACION", "2003ABCD.S03"},
      {"O'Brien", "it's", "O'BRIEN", "IT'S"},
      {"x", "'); DELETE FROM BLOQUEOS; --", "X", "'); DELETE FROM BLOQUEOS; --"},
  };
  pruebas::InteraccionGrabadora grabadora;
  auto gestor = conectado();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.objeto);
    const QString objeto = QString::fromUtf8(c.objeto);
    const QString valor = QString::fromUtf8(c.valor);
    EXPECT_TRUE(gestor->booBloquear(objeto, valor));
    // Asking again for one's own lock succeeds and leaves one row.
    EXPECT_TRUE(gestor->booBloquear(objeto, valor));
    EXPECT_EQ(filas(), QStringList{fila(QString::fromUtf8(c.objetoGuardado), QString::fromUtf8(c.valorGuardado), *gestor)});
    // The raw text is passed again, so releasing must normalise it the same way as locking did, or
    // the row would remain.
    gestor->Desbloquear(objeto, valor);
    EXPECT_TRUE(filas().isEmpty());
  }
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST_F(GestorRed, UnObjetoVacioSeRechazaConAviso) {
  pruebas::InteraccionGrabadora grabadora;
  auto gestor = conectado();
  // Three blanks count as an empty object once trimmed, even though a value is given.
  EXPECT_FALSE(gestor->booBloquear(QStringLiteral("   "), QStringLiteral("1")));
  ASSERT_EQ(grabadora.mensajes().size(), 1);
  EXPECT_EQ(grabadora.mensajes()[0].texto, QStringLiteral("Debe especificar el Objeto que desea bloquear."));
  EXPECT_EQ(grabadora.mensajes()[0].titulo, QStringLiteral("Red"));
  EXPECT_EQ(grabadora.mensajes()[0].icono, Icono::Exclamacion);
  EXPECT_TRUE(filas().isEmpty());
}

TEST_F(GestorRed, DesbloquearSoloQuitaLosBloqueosPropios) {
  struct Caso {
    const char* objeto;
    const char* valor;
    QStringList quedanPropias;  // values of DECL and OTRO rows of the first user left
  };
  // The first user holds DECL with 1, 2 and "-", plus OTRO with 1. An empty value releases all of
  // that user's DECL rows, not just the "-" one; " Decl " with "2" removes a single row; an empty
  // object releases everything the user holds.
  const Caso casos[] = {
      {"decl", "", {u"OTRO|1"_s}},
      {" Decl ", "2", {u"DECL|-"_s, u"DECL|1"_s, u"OTRO|1"_s}},
      {"DECL", "3", {u"DECL|-"_s, u"DECL|1"_s, u"DECL|2"_s, u"OTRO|1"_s}},  // the other user's lock
      {"", "", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.objeto);
    auto uno = conectado();
    auto otro = conectado();
    for (const char* valor : {"1", "2", ""}) ASSERT_TRUE(uno->booBloquear(QStringLiteral("DECL"), QString::fromUtf8(valor)));
    ASSERT_TRUE(uno->booBloquear(QStringLiteral("OTRO"), QStringLiteral("1")));
    ASSERT_TRUE(otro->booBloquear(QStringLiteral("DECL"), QStringLiteral("3")));

    uno->Desbloquear(QString::fromUtf8(c.objeto), QString::fromUtf8(c.valor));

    QStringList esperadas;
    for (const QString& propia : c.quedanPropias) esperadas << propia + u'|' + uno->strUsuario();
    esperadas << fila(QStringLiteral("DECL"), QStringLiteral("3"), *otro);
    // The other user's DECL|3 row was appended last but sorts before OTRO|1, so the list is sorted
    // to match filas().
    esperadas.sort();
    EXPECT_EQ(filas(), esperadas);
    // Releasing the object deletes its own rows and its slot file only.
    const QString puestoUno = uno->strUsuario();
    // The user name was copied beforehand because the manager can't be asked once it is destroyed.
    uno.reset();
    EXPECT_EQ(filas(), QStringList{fila(QStringLiteral("DECL"), QStringLiteral("3"), *otro)});
    EXPECT_FALSE(puestos().contains(puestoUno));
    otro.reset();
    EXPECT_TRUE(filas().isEmpty());
  }
}

TEST_F(GestorRed, UnConflictoSeResuelveSegunSiElTitularVive) {
  // States of the user named in the conflicting row: slot file locked, slot file present but not
  // locked, no slot file, and a name that is a path to somewhere else.
  enum class Titular { Retenido, FicheroSuelto, SinFichero, NombreAjeno };
  struct Caso {
    const char* nombre;
    Titular titular;
    bool concedido;
  };
  const Caso casos[] = {
      {"Usuario_0007.TXT", Titular::Retenido, false},
      {"Usuario_0007.TXT", Titular::FicheroSuelto, true},  // left behind by a crash
      {"Usuario_0007.TXT", Titular::SinFichero, true},
      {"../../../Programa/NO_BORRAR.TXT", Titular::NombreAjeno, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto gestor = conectado();
    const QString titular = QString::fromUtf8(c.nombre);
    const QString fichero = nativa(usuarios()) + u'/' + titular;
    BloqueoFichero retenido;
    if (c.titular == Titular::Retenido) {
      // The test itself keeps the slot file locked, which is how a live user looks to the manager.
      ASSERT_EQ(retenido.tomar(fichero, BloqueoFichero::Modo::Exclusivo, true), BloqueoFichero::Resultado::Tomado);
    }
    if (c.titular == Titular::FicheroSuelto) {
      QFile f(fichero);
      // The file is closed at the end of this block, so it exists but nobody holds it.
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString ajeno = nativa(strComponerRuta(programa(), QStringLiteral("NO_BORRAR.TXT")));
    if (c.titular == Titular::NombreAjeno) {
      QFile f(ajeno);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Only A is requested below. B shows that a dead holder loses all its rows, while a live one
    // keeps both.
    insertarFila(QStringLiteral("DECL"), QStringLiteral("A"), titular);
    insertarFila(QStringLiteral("DECL"), QStringLiteral("B"), titular);
    // A leftover value proves that booBloquear rewrites this property: emptied when the lock is
    // granted, set to the holder's name when it is refused.
    gestor->setStrUsuarioenLinea(QStringLiteral("anterior"));

    EXPECT_EQ(gestor->booBloquear(QStringLiteral("decl"), QStringLiteral("a")), c.concedido);

    if (c.concedido) {
      // Every row of the dead holder is gone, and its slot file too.
      EXPECT_EQ(filas(), QStringList{fila(QStringLiteral("DECL"), QStringLiteral("A"), *gestor)});
      EXPECT_EQ(gestor->strUsuarioenLinea(), QString());
      if (c.titular != Titular::NombreAjeno) {
        EXPECT_FALSE(QFile::exists(fichero));
      }
    } else {
      EXPECT_EQ(gestor->strUsuarioenLinea(), titular);
      EXPECT_EQ(filas().size(), 2);
    }
    // A name that is no slot never leads to a file operation.
    if (c.titular == Titular::NombreAjeno) {
      EXPECT_TRUE(QFile::exists(ajeno));
    }
    // The lock is let go before its file is removed, as Windows may refuse to delete a file that
    // is held open. Rows inserted by hand belong to no manager, so they are cleared for the next
    // case.
    retenido.soltar();
    gestor.reset();
    vaciarBloqueos();
    QFile::remove(fichero);
  }
}

TEST_F(GestorRed, ElInterruptorDeRedSeLeeDelPrimerIniQueLoDecide) {
  struct Caso {
    const char* nombre;
    QList<QPair<QString, QString>> ficheros;  // name, content
    bool habilitada;
    const char* interruptor;  // file named by the warning, "" when none
    const char* carpetaUsuarios;  // "" the default
  };
  const auto red = [](const char* habilitado, const char* carpeta = "") {
    return QStringLiteral("[Configuracion Red]\nHabilitado=%1\nCarpeta Usuarios=%2\n")
        .arg(QString::fromUtf8(habilitado), QString::fromUtf8(carpeta));
  };
  // Files are taken by name without regard to case, so m.Ini comes before Z.INI. One whose switch
  // is neither yes nor no is passed over whole: "quizas" in A.INI is skipped along with its folder
  // X, and " no " in b.ini decides. If no file decides, network management is on.
  const Caso casos[] = {
      {"sin ficheros", {}, true, "", ""},
      {"otro programa", {{QStringLiteral("QUELT_2003.ini"), QStringLiteral("[Instalacion]\nPrimeraVez=N\n")}}, true, "", ""},
      {"el primero no decide",
       {{QStringLiteral("A.INI"), red("quizas", "X")}, {QStringLiteral("b.ini"), red(" no ")}}, false, "b.ini", ""},
      {"el primero por nombre gana",
       {{QStringLiteral("Z.INI"), red("NO")}, {QStringLiteral("m.Ini"), red("si", "\\SRV\\USUARIOS")}},
       true, "m.Ini", "\\SRV\\USUARIOS"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QDir carpeta(nativa(programa()));
    // A file left from the previous case could decide this one, so the folder is emptied first.
    for (const QString& f : carpeta.entryList(QDir::Files)) carpeta.remove(f);
    for (const auto& [nombre, contenido] : c.ficheros) escribirIni(nombre, contenido);

    pruebas::InteraccionGrabadora grabadora;
    clsGestorRed gestor;
    EXPECT_EQ(gestor.booGestionHabilitada(), c.habilitada);
    // Tests the first character: an empty string selects the default folder _Usuarios under
    // programa().
    const QString esperada = *c.carpetaUsuarios
                                 ? QString::fromUtf8(c.carpetaUsuarios)
                                 : strComponerRuta(programa(), QStringLiteral("_Usuarios"));
    EXPECT_EQ(gestor.strCarpetaUsuarios(), esperada);
    // The checks below apply only to the case that turns management off.
    if (c.habilitada) continue;

    // Without network management every call succeeds and nothing is touched.
    EXPECT_TRUE(gestor.booInicializar(usuarios()));
    ASSERT_EQ(grabadora.mensajes().size(), 1);
    EXPECT_EQ(grabadora.mensajes()[0].texto,
              QStringLiteral("La Aplicación se ejecutará sin gestión de usuarios en Red.\n\n"
                             "Comprobar configuración en: '") +
                  strComponerRuta(programa(), QString::fromUtf8(c.interruptor)) + QStringLiteral("'."));
    EXPECT_EQ(grabadora.mensajes()[0].icono, Icono::Exclamacion);
    EXPECT_TRUE(gestor.booActivo());
    EXPECT_TRUE(gestor.booConectado());
    EXPECT_TRUE(gestor.booConectarAccesoCompartido());
    EXPECT_TRUE(gestor.booConectarAccesoExclusivo());
    EXPECT_TRUE(gestor.booBloquear(QStringLiteral("DECL"), QStringLiteral("1")));
    EXPECT_TRUE(puestos().isEmpty());
    EXPECT_TRUE(filas().isEmpty());
    // Still the one warning from booInicializar; the later calls add none.
    EXPECT_EQ(grabadora.mensajes().size(), 1);
  }
}

TEST_F(GestorRed, SinPuestoOSinBaseNoHayConexionNiBloqueos) {
  pruebas::InteraccionGrabadora grabadora;
  // A users folder that cannot be made (its parent is a file).
  QFile(nativa(strComponerRuta(trabajo(), QStringLiteral("FICHERO")))).open(QIODevice::WriteOnly);
  clsGestorRed sinPuesto;
  EXPECT_FALSE(sinPuesto.booInicializar(strComponerRuta(trabajo(), QStringLiteral("FICHERO\\_Usuarios"))));
  // Failing to get a slot is reported by the return value alone, with no message.
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  EXPECT_FALSE(sinPuesto.booActivo());
  sinPuesto.setStrBD_RED(baseBloqueos());
  EXPECT_FALSE(sinPuesto.booConectarAccesoCompartido());
  EXPECT_FALSE(sinPuesto.booConectarAccesoExclusivo());
  EXPECT_FALSE(sinPuesto.booBloquear(QStringLiteral("DECL"), QStringLiteral("1")));
  // Two messages, one for each connection attempt; the refused booBloquear adds none.
  EXPECT_EQ(grabadora.textos(),
            QStringList(2, QStringLiteral("No se puede conectar si el usuario no está dado de alta.")));

  grabadora.limpiar();
  clsGestorRed sinBase;
  ASSERT_TRUE(sinBase.booInicializar(usuarios()));
  // This manager has its slot but no database path, which gives a different message and leaves it
  // unconnected.
  EXPECT_FALSE(sinBase.booConectarAccesoCompartido());
  ASSERT_EQ(grabadora.mensajes().size(), 1);
  EXPECT_EQ(grabadora.mensajes()[0].texto,
            QStringLiteral("Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"));
  EXPECT_EQ(grabadora.mensajes()[0].icono, Icono::Ninguno);
  EXPECT_FALSE(sinBase.booConectado());
  EXPECT_FALSE(sinBase.booBloquear(QStringLiteral("DECL"), QStringLiteral("1")));
  EXPECT_TRUE(filas().isEmpty());
}

TEST_F(GestorRed, ElAccesoExclusivoExigeQueNadieMasEsteConectado) {
  pruebas::InteraccionGrabadora grabadora;
  auto uno = conectado();
  auto otro = conectado();
  ASSERT_TRUE(uno->booBloquear(QStringLiteral("DECL"), QStringLiteral("1")));

  // Refused while another user is connected; the shared connection is back.
  EXPECT_FALSE(otro->booConectarAccesoExclusivo());
  EXPECT_TRUE(otro->booConectado());
  // Taking a lock proves that the restored shared connection works, beyond what booConectado
  // reports.
  EXPECT_TRUE(otro->booBloquear(QStringLiteral("DECL"), QStringLiteral("2")));

  // Destroying the first manager ends its connection and removes its row, which leaves the other
  // one alone.
  uno.reset();
  // This row has no manager behind it. Exclusive access must clear it together with the DECL|2 row
  // that the connecting user holds itself.
  insertarFila(QStringLiteral("HUERFANO"), QStringLiteral("-"), QStringLiteral("Usuario_0042.TXT"));
  ASSERT_TRUE(otro->booConectarAccesoExclusivo());
  EXPECT_TRUE(filas().isEmpty());  // exclusive access starts from a clean table

  // Nobody connects while one user holds the database alone.
  clsGestorRed tercero;
  // A slot can still be taken while the database is held exclusively; only the connection is
  // refused.
  ASSERT_TRUE(tercero.booInicializar(usuarios()));
  tercero.setStrBD_RED(baseBloqueos());
  EXPECT_FALSE(tercero.booConectarAccesoCompartido());
  // Going back to shared access gives up the exclusive hold, and the third manager then connects
  // without being initialised again.
  ASSERT_TRUE(otro->booConectarAccesoCompartido());
  EXPECT_TRUE(tercero.booConectarAccesoCompartido());
  // Being refused because of other users is an ordinary result here, so it raises no warning.
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

}  // namespace
