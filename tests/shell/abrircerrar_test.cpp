/*
 * Drives the declaration controller through opening, saving, closing and switching files, over
 * real SQLite files. A test makes a file, opens it, changes records in memory and then reads the
 * file directly, so what is on disk is judged apart from what the program holds. The controller
 * and its control agent share one connection and one declaration, and both are asked whether
 * something is open. Windows and the progress display leave their calls in registro_, whose order
 * shows the order of the steps, while messages to the user are collected apart. Failures come from
 * damaged files or from blocked writing.
 */
#include "entornoabierta.h"

#include "common/rutas.h"
#include "shell/logic/clsgestorultimasdec.h"
#include "sibling/agentecontrol.h"
#include "sibling/conexionbd.h"
#include "sibling/conversionsql.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "program/agentecontrolprograma.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace quelt::pruebas {
namespace {

const QString kA = QStringLiteral("2003AAAA.S03");
const QString kB = QStringLiteral("2003BBBB.S03");

// Finds a record by name in a declaration. Without a declaration it gives null, so a test can
// assert on the result. Not to be confused with registro_, the list of noted calls.
RegistroPtr registro(const std::shared_ptr<DatosDeclaracion>& d, const char* nombre) {
  return d ? RegistroDatos::objRegistroDeclaracion(d->objRegistroRaiz(), QString::fromLatin1(nombre)) : nullptr;
}

class AbrirCerrarTest : public EntornoAbierta {
 protected:
  // An empty model leaves the one stored in the file as it is.
  bool abrir(const QString& fichero, QString modelo = {}) {
    return controlador().booAbrirDeclaracion(fichero, modelo);
  }
  // Returns nothing, so whether the save worked has to be seen in the file, the messages or the
  // recent list.
  void guardar() { controlador().Ejecutar(QStringLiteral("GUARDAR"), TipoAccion::Guardar, -1, {}, {}, false, nullptr); }
  // Looked up anew at each call, because opening another file replaces the agent's declaration and
  // a kept pointer would still show the old one.
  RegistroPtr empresa() const { return registro(agente_->declaracion, "DAT_IDEN_EMP_G"); }
  // Positions count from 1, the most recent. An unused position gives an empty text.
  QString reciente(qint16 n) const { return boundary_->objGesUltimasDec()->strObtenerDeclaracion(n); }
  // Controller and agent must agree that nothing is open, and neither may keep a declaration or a
  // connection.
  void expectCerrada() const {
    EXPECT_FALSE(controlador().booDeclaracionAbierta());
    EXPECT_FALSE(agente_->abierta);
    EXPECT_EQ(agente_->declaracion, nullptr);
    EXPECT_EQ(agente_->conexion, nullptr);
    EXPECT_EQ(controlador().objBDDeclaracion(), nullptr);
  }
};

TEST_F(AbrirCerrarTest, AbrirGuardarCerrarYVolverAAbrirConservaLosCambios) {
  crearDeclaracion(kA, {{kCif, QStringLiteral("B12345678")}, {kNombre, QStringLiteral("EMPRESA UNO")},
                        {kModelo, QStringLiteral("200")}});
  ASSERT_TRUE(abrir(kA));
  EXPECT_TRUE(agente_->abierta);
  ASSERT_NE(agente_->conexion, nullptr);
  // The same object, not a second connection to the same file.
  EXPECT_EQ(agente_->conexion, controlador().objBDDeclaracion());
  EXPECT_EQ(agente_->conexion->strNombre(), QStringLiteral("BD-DECLARACION"));
  ASSERT_NE(empresa(), nullptr);
  EXPECT_EQ(empresa()->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA UNO"));
  // The whole list is compared, so a step that is added, lost or moved fails here. The progress
  // display must be taken down last.
  EXPECT_EQ(registro_, (QStringList{QStringLiteral("actividad titulo Abriendo la declaración"),
                                    QStringLiteral("actividad mostrar"),
                                    QStringLiteral("actividad mensaje Abriendo el fichero de la declaración ..."),
                                    QStringLiteral("actividad mensaje Cargando los datos de la declaración ..."),
                                    QStringLiteral("actividad descargar")}));

  // Drops the calls of the opening, so the checks below see those of the save alone.
  registro_.clear();
  // strValor with a second argument writes the field; with the name alone it reads it.
  empresa()->strValor(QStringLiteral("APEL_NOM"), QStringLiteral("EMPRESA DOS"));
  guardar();
  EXPECT_EQ(leerPartidas(declaracion(kA)).value(kNombre), QStringLiteral("EMPRESA DOS"));
  EXPECT_EQ(reciente(1), kA);
  // Saving is no page: nothing is recalculated.
  EXPECT_FALSE(registro_.contains(QStringLiteral("calcular 1")));
  EXPECT_TRUE(registro_.contains(QStringLiteral("actividad titulo Guardando la declaración")));
  EXPECT_TRUE(registro_.contains(QStringLiteral("actividad mensaje Datos guardados.")));

  // This change is not saved by hand. Finding it in the file afterwards shows that closing saves.
  empresa()->strValor(QStringLiteral("CIF"), QStringLiteral("A87654321"));
  ASSERT_TRUE(controlador().booCerrarDeclaracion());
  expectCerrada();
  EXPECT_EQ(leerPartidas(declaracion(kA)).value(kCif), QStringLiteral("A87654321"));

  ASSERT_TRUE(abrir(kA));
  // Both changes come back from the file: the name through the explicit save, the CIF through the
  // close.
  EXPECT_EQ(empresa()->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA DOS"));
  EXPECT_EQ(empresa()->strValor(QStringLiteral("CIF")), QStringLiteral("A87654321"));
  EXPECT_TRUE(mensajes().isEmpty()) << mensajes().join(u'\n').toStdString();
}

// B is closed first and A second, so A must come first in the list. Neither was changed, yet
// closing still records them.
TEST_F(AbrirCerrarTest, CerrarSinCambiosGuardaYLaPoneLaPrimeraDeLasRecientes) {
  crearDeclaracion(kA, {{kNombre, QStringLiteral("EMPRESA A")}});
  crearDeclaracion(kB, {{kNombre, QStringLiteral("EMPRESA B")}});
  ASSERT_TRUE(abrir(kB));
  ASSERT_TRUE(controlador().booCerrarDeclaracion());
  ASSERT_TRUE(abrir(kA));
  ASSERT_TRUE(controlador().booCerrarDeclaracion());
  EXPECT_EQ(reciente(1), kA);
  EXPECT_EQ(reciente(2), kB);
  // With nothing open, closing has nothing to do.
  EXPECT_TRUE(controlador().booCerrarDeclaracion());
}

// Besides the model itself, the marks for insurers and banks are checked. The file starts as a
// bank and not an insurer: "200A" sets the insurer mark and leaves the bank mark on, and "200" and
// "201" do not clear it either.
TEST_F(AbrirCerrarTest, ElModeloDeUnaDeclaracionNuevaSeEscribeSoloCuandoSeDa) {
  struct Caso {
    const char* modelo;
    const char* esperado;
    bool aseguradora;
    bool banco;
  };
  // The file was made as a credit institution's 200B.
  const Caso casos[] = {
      {"", "200B", false, true}, {"200", "200", false, true}, {"201", "201", false, true},
      {"200A", "200A", true, true}, {"200B", "200B", false, true},
  };
  for (const Caso& c : casos) {
    // Made again for each case, because closing writes the model and the next case has to start
    // from 200B.
    crearDeclaracion(kA, {{kModelo, QStringLiteral("200B")}, {kBanco, QStringLiteral("1")}});
    ASSERT_TRUE(abrir(kA, QString::fromLatin1(c.modelo))) << c.modelo;
    const RegistroPtr fiscal = registro(agente_->declaracion, "REG_FIS");
    ASSERT_NE(fiscal, nullptr);
    EXPECT_EQ(agente_->declaracion->objRegistroRaiz()->strValor(QStringLiteral("MODELO")), QString::fromLatin1(c.esperado))
        << c.modelo;
    EXPECT_EQ(fiscal->booValor(QStringLiteral("ASEGURADORA")), c.aseguradora) << c.modelo;
    EXPECT_EQ(fiscal->booValor(QStringLiteral("BANCO")), c.banco) << c.modelo;
    ASSERT_TRUE(controlador().booCerrarDeclaracion());
    // The model reaches the file with the save on closing. In the first case, where none is given,
    // it is still 200B.
    EXPECT_EQ(leerPartidas(declaracion(kA)).value(kModelo), QString::fromLatin1(c.esperado)) << c.modelo;
  }
}

// The cases fail at different depths: no file, a file SQLite does not accept, a database without
// the table, and a value that does not fit its field. The outcome must be the same: nothing half
// open, a message, and the progress display gone.
TEST_F(AbrirCerrarTest, UnaCargaFallidaNoAbreNadaYLoDice) {
  const QString fallido = QStringLiteral("2003FALL.S03");
  struct Caso {
    const char* nombre;
    // A failed ASSERT inside one of these functions leaves that function alone; the test itself
    // goes on.
    std::function<void()> preparar;
  };
  const Caso casos[] = {
      {"fichero que falta", [] {}},
      {"fichero que no es una base de datos",
       [&] {
         QFile f(declaracion(fallido));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(QByteArray(4096, 'x'));
       }},
      {"base de datos sin PARTIDAS",
       [&] { ASSERT_TRUE(ejecutarEn(declaracion(fallido), QStringLiteral("CREATE TABLE OTRA (A TEXT)"))); }},
      {"casilla numerica con letras", [&] { crearDeclaracion(fallido, {{kNumero, QStringLiteral("doce")}}); }},
  };
  for (const Caso& c : casos) {
    // Clears away the file of the case before. Otherwise the later cases would prepare theirs on
    // top of it.
    QFile::remove(declaracion(fallido));
    c.preparar();
    // The file is on the recent list: a failed opening refreshes the menu.
    boundary_->objGesUltimasDec()->RegistrarDeclaracion(fallido, QStringLiteral("FALLIDA"));
    // Emptied after the preparation, so the messages and calls checked below belong to the failed
    // opening.
    interaccion_->limpiar();
    registro_.clear();
    EXPECT_FALSE(abrir(fallido)) << c.nombre;
    expectCerrada();
    EXPECT_FALSE(mensajes().isEmpty()) << c.nombre;
    EXPECT_TRUE(registro_.contains(QStringLiteral("actividad mensaje No se ha podido abrir la declaración.")))
        << c.nombre;
    EXPECT_EQ(registro_.last(), QStringLiteral("actividad descargar")) << c.nombre;
    const bool existe = QFile::exists(declaracion(fallido));
    // The entry goes from the list when the file is missing and stays when the file exists but
    // cannot be read. So the first case expects it gone and the other three expect it kept.
    EXPECT_EQ(reciente(1) == fallido, existe) << c.nombre;
  }
}

TEST_F(AbrirCerrarTest, UnGuardadoFallidoDejaElFicheroAnteriorYLaDeclaracionAbierta) {
  crearDeclaracion(kA, {{kNombre, QStringLiteral("EMPRESA UNO")}, {kCif, QStringLiteral("B12345678")}});
  ASSERT_TRUE(abrir(kA));
  // Blocked after the opening, so it is the save that fails and not the opening.
  bloquearEscritura(kA);
  const Partidas antes = leerPartidas(declaracion(kA));
  empresa()->strValor(QStringLiteral("APEL_NOM"), QStringLiteral("EMPRESA CAMBIADA"));

  guardar();
  EXPECT_FALSE(mensajes().isEmpty());
  EXPECT_EQ(leerPartidas(declaracion(kA)), antes);
  // The recent list is updated by a save that worked, so at this point it is still empty.
  EXPECT_TRUE(reciente(1).isEmpty()) << "a declaration that was not saved is not the most recently saved one";

  // Clears the message of the failed save, so that the one looked for below comes from the failed
  // close.
  interaccion_->limpiar();
  // A close that cannot save must refuse: going on would lose the changes held in memory.
  EXPECT_FALSE(controlador().booCerrarDeclaracion());
  EXPECT_TRUE(controlador().booDeclaracionAbierta());
  EXPECT_NE(agente_->declaracion, nullptr);
  EXPECT_TRUE(mensajes().join(u'\n').contains(QStringLiteral("sigue abierta")));
  EXPECT_EQ(leerPartidas(declaracion(kA)), antes);
  // The previous file is whole and opens elsewhere.
  std::shared_ptr<DatosDeclaracion> copia;
  // Reads the file through another connection while the declaration is still open with its
  // changes. The old name must come back, not the changed one.
  ASSERT_TRUE(controlador().booAbrirDeclaracionTemporal(rutaPrograma(declaracion(kA)), copia, true));
  EXPECT_EQ(registro(copia, "DAT_IDEN_EMP_G")->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA UNO"));

  // Once the file takes writes again, the kept changes are saved.
  desbloquearEscritura(kA);
  // The change is not made again here. It reaches the file because the failed save and the failed
  // close left it in memory.
  ASSERT_TRUE(controlador().booCerrarDeclaracion());
  EXPECT_EQ(leerPartidas(declaracion(kA)).value(kNombre), QStringLiteral("EMPRESA CAMBIADA"));
}

TEST_F(AbrirCerrarTest, AbrirOtraGuardaYCierraLaAbiertaAntes) {
  crearDeclaracion(kA, {{kNombre, QStringLiteral("EMPRESA A")}});
  crearDeclaracion(kB, {{kNombre, QStringLiteral("EMPRESA B")}});
  ASSERT_TRUE(abrir(kA));
  empresa()->strValor(QStringLiteral("CIF"), QStringLiteral("B11111111"));
  // Cleared so that the first entry is the first step of switching from A to B.
  registro_.clear();
  ASSERT_TRUE(abrir(kB));
  // The declaration window went first, then the declaration was saved.
  ASSERT_FALSE(registro_.isEmpty());
  EXPECT_EQ(registro_.first(), QStringLiteral("cerrar ventana declaracion"));
  EXPECT_EQ(leerPartidas(declaracion(kA)).value(kCif), QStringLiteral("B11111111"));
  EXPECT_EQ(reciente(1), kA);
  EXPECT_EQ(empresa()->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA B"));
  // The connection must now be on B's file. Comparing the end of the path leaves out the temporary
  // folder, which changes from run to run.
  EXPECT_EQ(rutaPrograma(controlador().objBDDeclaracion()->strRuta()).right(kB.size()), kB);

  // One that cannot be saved stays open, and the other is not opened.
  bloquearEscritura(kB);
  empresa()->strValor(QStringLiteral("CIF"), QStringLiteral("B22222222"));
  // Opening A first has to save B, which is blocked. The refusal leaves B open with its change, so
  // nothing is lost.
  EXPECT_FALSE(abrir(kA));
  EXPECT_TRUE(controlador().booDeclaracionAbierta());
  EXPECT_EQ(empresa()->strValor(QStringLiteral("CIF")), QStringLiteral("B22222222"));
  EXPECT_EQ(rutaPrograma(controlador().objBDDeclaracion()->strRuta()).right(kB.size()), kB);
  desbloquearEscritura(kB);
}

// Opens a recent entry while another declaration is open. The open one has to be saved and closed
// by way of its window before the new one is loaded.
TEST_F(AbrirCerrarTest, ElMenuDeRecientesAbreSobreOtraTrasGuardarla) {
  crearDeclaracion(kA, {{kNombre, QStringLiteral("EMPRESA A")}});
  crearDeclaracion(kB, {{kNombre, QStringLiteral("EMPRESA B")}});
  ASSERT_TRUE(abrir(kB));
  ASSERT_TRUE(controlador().booCerrarDeclaracion());
  ASSERT_TRUE(abrir(kA));
  empresa()->strValor(QStringLiteral("CIF"), QStringLiteral("B33333333"));
  // The window's unload closes the declaration, as the real one does.
  ventana().alCerrarDeclaracion = [this] { boundary_->Ejecutar(QStringLiteral("CERRAR-DECLARACION"), QString()); };
  registro_.clear();
  // Entry 2 is B (A was opened, not saved, since).
  ASSERT_EQ(reciente(2), QString());
  // Opening A did not put it on the list. B, the last one saved, holds the first place and is what
  // ABRIR_MENU_01 opens.
  ASSERT_EQ(reciente(1), kB);
  boundary_->Ejecutar(QStringLiteral("ABRIR_MENU_01"), QString());
  EXPECT_EQ(leerPartidas(declaracion(kA)).value(kCif), QStringLiteral("B33333333"));
  EXPECT_EQ(empresa()->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA B"));
  // The window is closed once, although its unload calls back into the closing command while the
  // opening is still under way.
  EXPECT_EQ(registro_.count(QStringLiteral("cerrar ventana declaracion")), 1);
  // The window for B comes last, after A has been saved and B loaded.
  EXPECT_EQ(registro_.last(), QStringLiteral("ventana de declaracion"));
}

TEST_F(AbrirCerrarTest, LaAperturaTemporalNoTocaLaDeclaracionAbierta) {
  crearDeclaracion(kA, {{kNombre, QStringLiteral("EMPRESA A")}});
  crearDeclaracion(kB, {{kNombre, QStringLiteral("EMPRESA B")}});
  const QString fuera = nativa(QStringLiteral("ANTERIOR.S03"));
  // Moved to another name, so the temporary opening has to work from the full path it is given.
  ASSERT_TRUE(QFile::rename(declaracion(kB), fuera));
  ASSERT_TRUE(abrir(kA));
  // Kept to compare identity later: the agent must hold the very same connection and declaration,
  // not equal ones.
  ConexionBD* conexion = agente_->conexion;
  const std::shared_ptr<DatosDeclaracion> abierta = agente_->declaracion;

  std::shared_ptr<DatosDeclaracion> otra;
  ASSERT_TRUE(controlador().booAbrirDeclaracionTemporal(rutaPrograma(fuera), otra, false));
  EXPECT_EQ(registro(otra, "DAT_IDEN_EMP_G")->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA B"));
  EXPECT_EQ(agente_->conexion, conexion);
  EXPECT_EQ(agente_->declaracion, abierta);
  // Closing the temporary file must not close the connection of the open declaration along with
  // it.
  EXPECT_TRUE(conexion->booAbierta());
  EXPECT_EQ(empresa()->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA A"));
  // Its file is closed again: writing through it fails cleanly.
  interaccion_->limpiar();
  // The data stay readable after the file is closed, but a save has nowhere to go. It returns
  // false and leaves the fault in objUltimoFallo without showing a message.
  EXPECT_FALSE(otra->booGuardar());
  EXPECT_EQ(otra->objUltimoFallo().strTitulo(), QStringLiteral("booGuardar"));
  EXPECT_TRUE(mensajes().isEmpty());

  std::shared_ptr<DatosDeclaracion> ninguna;
  EXPECT_FALSE(controlador().booAbrirDeclaracionTemporal(rutaPrograma(nativa(QStringLiteral("NOESTA.S03"))), ninguna, true));
  // On failure the result stays null, and the open declaration is still the same one.
  EXPECT_EQ(ninguna, nullptr);
  EXPECT_EQ(agente_->declaracion, abierta);
}

}  // namespace
}  // namespace quelt::pruebas

namespace quelt::pruebas {
namespace {

// The controller over the program's own control agent.
class AgenteProgramaTest : public EntornoAbierta {};

TEST_F(AgenteProgramaTest, LaDeclaracionAbiertaEsLaDelAgenteDeControl) {
  AgenteControl agente;
  // Declared before the controller, so it is destroyed after it. The controller's adapter works on
  // this object.
  agente.objServidor(servidor_.get());
  boundaryMainDeclaracion::Entorno d;
  d.agente = std::make_shared<AgenteControlPrograma>(agente);
  d.strCarpetaTrabajo = trabajo();
  boundaryMainDeclaracion controlador(std::move(d));

  crearDeclaracion(kA, {{kNombre, QStringLiteral("EMPRESA A")}});
  // The file has no model of its own, so the 201 seen in the agent, and in the file after closing,
  // comes from this argument.
  QString modelo = QStringLiteral("201");
  ASSERT_TRUE(controlador.booAbrirDeclaracion(kA, modelo));
  EXPECT_TRUE(agente.booDeclaracionAbierta());
  ASSERT_NE(agente.objDeclaracion(), nullptr);
  EXPECT_EQ(agente.objBDDeclaracion(), controlador.objBDDeclaracion());
  EXPECT_EQ(agente.objRegistroRaiz()->strValor(QStringLiteral("MODELO")), QStringLiteral("201"));
  // The whole-declaration calculation runs on the agent's declaration.
  controlador.Ejecutar(QStringLiteral("PAGINA_QUE_NO_EXISTE"), TipoAccion::PanMantenimiento, -1, {}, {}, false, nullptr);
  // An unknown page must leave the declaration in place with its data.
  EXPECT_EQ(agente.objDeclaracion()->objRegistroRaiz()->strValor(QStringLiteral("MODELO")), QStringLiteral("201"));

  ASSERT_TRUE(controlador.booCerrarDeclaracion());
  EXPECT_FALSE(agente.booDeclaracionAbierta());
  EXPECT_EQ(agente.objDeclaracion(), nullptr);
  EXPECT_EQ(agente.objBDDeclaracion(), nullptr);
  EXPECT_EQ(leerPartidas(declaracion(kA)).value(kModelo), QStringLiteral("201"));
}

}  // namespace
}  // namespace quelt::pruebas

namespace quelt::pruebas {
namespace {

// Leaving the program without closing first must not lose the change, so SALIR has to save and
// close by itself.
TEST_F(AbrirCerrarTest, SalirGuardaYCierraLaDeclaracionQueSigueAbierta) {
  crearDeclaracion(kA, {{kNombre, QStringLiteral("EMPRESA A")}});
  ASSERT_TRUE(abrir(kA));
  empresa()->strValor(QStringLiteral("CIF"), QStringLiteral("B44444444"));
  boundary_->Ejecutar(QStringLiteral("SALIR"), QString());
  expectCerrada();
  EXPECT_EQ(leerPartidas(declaracion(kA)).value(kCif), QStringLiteral("B44444444"));
}

}  // namespace
}  // namespace quelt::pruebas

namespace quelt::pruebas {
namespace {

using Filas = QList<QList<std::optional<QString>>>;

// The rows a statement selects, read behind the program's back, each value
// as the text of what Qt's driver gives.
Filas filasDe(const QString& ruta, const QString& sql) {
  Filas filas;
  // A connection name of its own keeps this reading apart from the connections the program has
  // open.
  const QString nombre = QStringLiteral("abrircerrar_filas");
  {
    // The inner block ends the lives of bd and q before removeDatabase is called. Qt warns of a
    // connection still in use if either is left.
    QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    bd.setDatabaseName(ruta);
    if (bd.open()) {
      QSqlQuery q(bd);
      EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
      while (q.next()) {
        QList<std::optional<QString>> fila;
        for (int k = 0; k < q.record().count(); ++k) fila.append(textoDesdeSql(q.value(k)));
        filas.append(fila);
      }
    }
    bd.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  return filas;
}

// List rows written by another program, with values of every kind at their
// edges, open with each value read as its field's type reads it, and are
// saved back as they were read.
TEST_F(AbrirCerrarTest, LasFilasConValoresEnSusLimitesSeAbrenYSeGuardanComoSeLeen) {
  crearDeclaracion(kA, {{kNombre, QStringLiteral("EMPRESA A")}});
  // 4102 characters, with the two that are not ASCII right after the first 4000, so a value that
  // is cut short or counted in bytes shows up in the comparison.
  const QString largo = QString(4000, u'v') + QStringLiteral("ñ€") + QString(100, u'w');
  struct Lista {
    const char* registro;  // the record that holds it
    const char* lista;
    QString tabla;
    QStringList columnas;  // after CLAVE_INSERCION
    // Runs in step with columnas and tipos. The names can differ: the column ARR_EXTRANJERO is the
    // field MARCA.
    QStringList campos;
    QStringList tipos;
    // Each text must have as many values as columnas has names, as it is pasted into the INSERT as
    // it stands.
    QStringList filas;  // the values of each row as SQL, after its key
  };
  const std::vector<Lista> listas = {
      {"REL_EST_G", "REL_EST_LST", QStringLiteral("ESTABLECIMIENTOS"),
       {QStringLiteral("VIA"), QStringLiteral("NUMERO"), QStringLiteral("ARR_EXTRANJERO"), QStringLiteral("IMPORTE_ALQ")},
       {QStringLiteral("VIA"), QStringLiteral("NUMERO"), QStringLiteral("MARCA"), QStringLiteral("IMPORTE_ALQ")},
       {QStringLiteral("TX"), QStringLiteral("N0"), QStringLiteral("MR"), QStringLiteral("IM")},
       {QStringLiteral("NULL, NULL, NULL, NULL"), QStringLiteral("'', '', '', ''"),
        QStringLiteral("'") + largo + QStringLiteral("', -42, 'X', '-1234.56'"),
        QStringLiteral("' espacios ', '0007', '0', '1234,5'"),
        QStringLiteral("'Añó 😀', 9223372036854775807, 'S', 0.1"),
        QStringLiteral("'x', 12.5, 'N', '99999999999999.99'"),
        QStringLiteral("'y', '-0', 1, '-0.005'")}},
      {"SOCIOS", "SOCIOS_LST", QStringLiteral("SOCIOS"),
       {QStringLiteral("PORC_PARTICIP"), QStringLiteral("BASE"), QStringLiteral("MARCA_SUJ_PAS"),
        QStringLiteral("APEL_NOM")},
       {QStringLiteral("PORC_PARTICIP"), QStringLiteral("BASE"), QStringLiteral("MARCA_SUJ_PAS"),
        QStringLiteral("APEL_NOM")},
       {QStringLiteral("PR"), QStringLiteral("IM"), QStringLiteral("MR"), QStringLiteral("TX")},
       {QStringLiteral("'12.5', '-0.01', '1', 'O''Brien'"), QStringLiteral("'100', '.5', '0', '\t'"),
        QStringLiteral("'-3.125', 7, NULL, '  '"), QStringLiteral("0.333, -1234567.891, 'x', 'ÇÑ'")}},
  };
  // What each value reads as, from the values Qt's driver gives.
  std::vector<Filas> esperadas;
  for (const Lista& l : listas) {
    // The keys run K_0, K_1 and so on, and are later sorted as text. Ten rows or fewer keep their
    // order; with more, K_10 would come before K_2. The row values are put in last, so nothing in
    // them is taken for a placeholder.
    for (int f = 0; f < l.filas.size(); ++f)
      ASSERT_TRUE(ejecutarEn(declaracion(kA), QStringLiteral("INSERT INTO %1 (CLAVE_INSERCION, %2) VALUES ('K_%3', %4)")
                                                  .arg(l.tabla, l.columnas.join(QStringLiteral(", ")))
                                                  .arg(f)
                                                  .arg(l.filas[f])))
          << l.tabla.toStdString() << " " << f;
    // Row ids follow the order of insertion, so the position in the result matches the index in
    // filas.
    Filas leidas = filasDe(declaracion(kA), QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                                .arg(l.columnas.join(QStringLiteral(", ")), l.tabla));
    for (auto& fila : leidas)
      for (int k = 0; k < fila.size(); ++k) {
        // The type decides the reading: '0007' becomes 7 as N0, and would stay as written in a
        // text field.
        const ValorLeido v = normalizarValorLeido(fila[k], TipoDato(l.tipos[k]));
        ASSERT_TRUE(v.valido) << l.tabla.toStdString() << " " << fila[k].value_or(QString()).toStdString();
        fila[k] = v.valor;
      }
    esperadas.push_back(leidas);
  }
  // A few by hand, so that the reference itself is held to account.
  EXPECT_EQ(esperadas[0][0][0], std::nullopt);
  // The indexes are list, row and column. This is the empty text in NUMERO, which reads as no
  // value.
  EXPECT_EQ(esperadas[0][1][1], std::nullopt);
  EXPECT_EQ(esperadas[0][2][0], largo);
  EXPECT_EQ(esperadas[0][2][1], QStringLiteral("-42"));
  EXPECT_EQ(esperadas[0][2][3], QStringLiteral("-1234.56"));
  // Blanks around a text are kept, unlike a text of nothing but blanks, which reads as no value in
  // the last of these checks.
  EXPECT_EQ(esperadas[0][3][0], QStringLiteral(" espacios "));
  EXPECT_EQ(esperadas[0][3][1], QStringLiteral("7"));
  EXPECT_EQ(esperadas[0][4][0], QStringLiteral("Añó 😀"));
  // The largest signed 64-bit integer. Passing through a double would round it.
  EXPECT_EQ(esperadas[0][4][1], QStringLiteral("9223372036854775807"));
  EXPECT_EQ(esperadas[1][2][3], std::nullopt);

  // Opened after the rows are in the file, since the lists are filled from it.
  ASSERT_TRUE(abrir(kA));
  for (size_t n = 0; n < listas.size(); ++n) {
    const Lista& l = listas[n];
    SCOPED_TRACE(l.lista);
    const RegistroPtr dueno = registro(agente_->declaracion, l.registro);
    ASSERT_NE(dueno, nullptr);
    const ListaPtr filas = dueno->objLista(QString::fromLatin1(l.lista));
    ASSERT_NE(filas, nullptr);
    ASSERT_EQ(filas->lngNumElementos(), l.filas.size());
    for (int f = 0; f < l.filas.size(); ++f)
      for (int k = 0; k < l.campos.size(); ++k) {
        // List elements count from 1, the expected rows from 0.
        const RegistroPtr fila = filas->objElemento(f + 1);
        const int indice = fila->objDefinicion()->intIndiceCampo(l.campos[k]);
        EXPECT_EQ(fila->valorBaseDatos(indice), esperadas[n][f][k]) << "fila " << f << " " << l.campos[k].toStdString();
      }
  }
  // Nothing has been edited, so whatever differs in the file afterwards comes from reading and
  // writing alone.
  guardar();
  for (size_t n = 0; n < listas.size(); ++n) {
    const Lista& l = listas[n];
    SCOPED_TRACE(l.lista);
    // Sorted by key and not by row id, because a save that writes the rows again may give them
    // other ids.
    const Filas guardadas = filasDe(declaracion(kA), QStringLiteral("SELECT %1 FROM %2 ORDER BY CLAVE_INSERCION")
                                                         .arg(l.columnas.join(QStringLiteral(", ")), l.tabla));
    // The saved values are compared without normalizing them again: the '0007' put in by hand must
    // now stand in the file as 7. Rows left untouched by the save would fail here.
    EXPECT_EQ(guardadas, esperadas[n]);
  }
  EXPECT_TRUE(mensajes().isEmpty()) << mensajes().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
