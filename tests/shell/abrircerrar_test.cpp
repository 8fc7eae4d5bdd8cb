#include "entornoabierta.h"

#include "common/rutas.h"
#include "shell/logic/clsgestorultimasdec.h"
#include "sibling/agentecontrol.h"
#include "sibling/conexionbd.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "program/agentecontrolprograma.h"

#include <QFile>

namespace quelt::pruebas {
namespace {

const QString kA = QStringLiteral("2003AAAA.S03");
const QString kB = QStringLiteral("2003BBBB.S03");

RegistroPtr registro(const std::shared_ptr<DatosDeclaracion>& d, const char* nombre) {
  return d ? RegistroDatos::objRegistroDeclaracion(d->objRegistroRaiz(), QString::fromLatin1(nombre)) : nullptr;
}

class AbrirCerrarTest : public EntornoAbierta {
 protected:
  bool abrir(const QString& fichero, QString modelo = {}) {
    return controlador().booAbrirDeclaracion(fichero, modelo);
  }
  void guardar() { controlador().Ejecutar(QStringLiteral("GUARDAR"), TipoAccion::Guardar, -1, {}, {}, false, nullptr); }
  RegistroPtr empresa() const { return registro(agente_->declaracion, "DAT_IDEN_EMP_G"); }
  QString reciente(qint16 n) const { return boundary_->objGesUltimasDec()->strObtenerDeclaracion(n); }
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
  EXPECT_EQ(agente_->conexion, controlador().objBDDeclaracion());
  EXPECT_EQ(agente_->conexion->strNombre(), QStringLiteral("BD-DECLARACION"));
  ASSERT_NE(empresa(), nullptr);
  EXPECT_EQ(empresa()->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA UNO"));
  EXPECT_EQ(registro_, (QStringList{QStringLiteral("actividad titulo Abriendo la declaración"),
                                    QStringLiteral("actividad mostrar"),
                                    QStringLiteral("actividad mensaje Abriendo el fichero de la declaración ..."),
                                    QStringLiteral("actividad mensaje Cargando los datos de la declaración ..."),
                                    QStringLiteral("actividad descargar")}));

  registro_.clear();
  empresa()->strValor(QStringLiteral("APEL_NOM"), QStringLiteral("EMPRESA DOS"));
  guardar();
  EXPECT_EQ(leerPartidas(declaracion(kA)).value(kNombre), QStringLiteral("EMPRESA DOS"));
  EXPECT_EQ(reciente(1), kA);
  // Saving is no page: nothing is recalculated.
  EXPECT_FALSE(registro_.contains(QStringLiteral("calcular 1")));
  EXPECT_TRUE(registro_.contains(QStringLiteral("actividad titulo Guardando la declaración")));
  EXPECT_TRUE(registro_.contains(QStringLiteral("actividad mensaje Datos guardados.")));

  empresa()->strValor(QStringLiteral("CIF"), QStringLiteral("A87654321"));
  ASSERT_TRUE(controlador().booCerrarDeclaracion());
  expectCerrada();
  EXPECT_EQ(leerPartidas(declaracion(kA)).value(kCif), QStringLiteral("A87654321"));

  ASSERT_TRUE(abrir(kA));
  EXPECT_EQ(empresa()->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA DOS"));
  EXPECT_EQ(empresa()->strValor(QStringLiteral("CIF")), QStringLiteral("A87654321"));
  EXPECT_TRUE(mensajes().isEmpty()) << mensajes().join(u'\n').toStdString();
}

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
    crearDeclaracion(kA, {{kModelo, QStringLiteral("200B")}, {kBanco, QStringLiteral("1")}});
    ASSERT_TRUE(abrir(kA, QString::fromLatin1(c.modelo))) << c.modelo;
    const RegistroPtr fiscal = registro(agente_->declaracion, "REG_FIS");
    ASSERT_NE(fiscal, nullptr);
    EXPECT_EQ(agente_->declaracion->objRegistroRaiz()->strValor(QStringLiteral("MODELO")), QString::fromLatin1(c.esperado))
        << c.modelo;
    EXPECT_EQ(fiscal->booValor(QStringLiteral("ASEGURADORA")), c.aseguradora) << c.modelo;
    EXPECT_EQ(fiscal->booValor(QStringLiteral("BANCO")), c.banco) << c.modelo;
    ASSERT_TRUE(controlador().booCerrarDeclaracion());
    EXPECT_EQ(leerPartidas(declaracion(kA)).value(kModelo), QString::fromLatin1(c.esperado)) << c.modelo;
  }
}

TEST_F(AbrirCerrarTest, UnaCargaFallidaNoAbreNadaYLoDice) {
  const QString fallido = QStringLiteral("2003FALL.S03");
  struct Caso {
    const char* nombre;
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
    QFile::remove(declaracion(fallido));
    c.preparar();
    // The file is on the recent list: a failed opening refreshes the menu.
    boundary_->objGesUltimasDec()->RegistrarDeclaracion(fallido, QStringLiteral("FALLIDA"));
    interaccion_->limpiar();
    registro_.clear();
    EXPECT_FALSE(abrir(fallido)) << c.nombre;
    expectCerrada();
    EXPECT_FALSE(mensajes().isEmpty()) << c.nombre;
    EXPECT_TRUE(registro_.contains(QStringLiteral("actividad mensaje No se ha podido abrir la declaración.")))
        << c.nombre;
    EXPECT_EQ(registro_.last(), QStringLiteral("actividad descargar")) << c.nombre;
    const bool existe = QFile::exists(declaracion(fallido));
    EXPECT_EQ(reciente(1) == fallido, existe) << c.nombre;
  }
}

TEST_F(AbrirCerrarTest, UnGuardadoFallidoDejaElFicheroAnteriorYLaDeclaracionAbierta) {
  crearDeclaracion(kA, {{kNombre, QStringLiteral("EMPRESA UNO")}, {kCif, QStringLiteral("B12345678")}});
  ASSERT_TRUE(abrir(kA));
  bloquearEscritura(kA);
  const Partidas antes = leerPartidas(declaracion(kA));
  empresa()->strValor(QStringLiteral("APEL_NOM"), QStringLiteral("EMPRESA CAMBIADA"));

  guardar();
  EXPECT_FALSE(mensajes().isEmpty());
  EXPECT_EQ(leerPartidas(declaracion(kA)), antes);
  EXPECT_TRUE(reciente(1).isEmpty()) << "a declaration that was not saved is not the most recently saved one";

  interaccion_->limpiar();
  EXPECT_FALSE(controlador().booCerrarDeclaracion());
  EXPECT_TRUE(controlador().booDeclaracionAbierta());
  EXPECT_NE(agente_->declaracion, nullptr);
  EXPECT_TRUE(mensajes().join(u'\n').contains(QStringLiteral("sigue abierta")));
  EXPECT_EQ(leerPartidas(declaracion(kA)), antes);
  // The previous file is whole and opens elsewhere.
  std::shared_ptr<DatosDeclaracion> copia;
  ASSERT_TRUE(controlador().booAbrirDeclaracionTemporal(rutaPrograma(declaracion(kA)), copia, true));
  EXPECT_EQ(registro(copia, "DAT_IDEN_EMP_G")->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA UNO"));

  // Once the file takes writes again, the kept changes are saved.
  desbloquearEscritura(kA);
  ASSERT_TRUE(controlador().booCerrarDeclaracion());
  EXPECT_EQ(leerPartidas(declaracion(kA)).value(kNombre), QStringLiteral("EMPRESA CAMBIADA"));
}

TEST_F(AbrirCerrarTest, AbrirOtraGuardaYCierraLaAbiertaAntes) {
  crearDeclaracion(kA, {{kNombre, QStringLiteral("EMPRESA A")}});
  crearDeclaracion(kB, {{kNombre, QStringLiteral("EMPRESA B")}});
  ASSERT_TRUE(abrir(kA));
  empresa()->strValor(QStringLiteral("CIF"), QStringLiteral("B11111111"));
  registro_.clear();
  ASSERT_TRUE(abrir(kB));
  // The declaration window went first, then the declaration was saved.
  ASSERT_FALSE(registro_.isEmpty());
  EXPECT_EQ(registro_.first(), QStringLiteral("cerrar ventana declaracion"));
  EXPECT_EQ(leerPartidas(declaracion(kA)).value(kCif), QStringLiteral("B11111111"));
  EXPECT_EQ(reciente(1), kA);
  EXPECT_EQ(empresa()->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA B"));
  EXPECT_EQ(rutaPrograma(controlador().objBDDeclaracion()->strRuta()).right(kB.size()), kB);

  // One that cannot be saved stays open, and the other is not opened.
  bloquearEscritura(kB);
  empresa()->strValor(QStringLiteral("CIF"), QStringLiteral("B22222222"));
  EXPECT_FALSE(abrir(kA));
  EXPECT_TRUE(controlador().booDeclaracionAbierta());
  EXPECT_EQ(empresa()->strValor(QStringLiteral("CIF")), QStringLiteral("B22222222"));
  EXPECT_EQ(rutaPrograma(controlador().objBDDeclaracion()->strRuta()).right(kB.size()), kB);
  desbloquearEscritura(kB);
}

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
  ASSERT_EQ(reciente(1), kB);
  boundary_->Ejecutar(QStringLiteral("ABRIR_MENU_01"), QString());
  EXPECT_EQ(leerPartidas(declaracion(kA)).value(kCif), QStringLiteral("B33333333"));
  EXPECT_EQ(empresa()->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA B"));
  EXPECT_EQ(registro_.count(QStringLiteral("cerrar ventana declaracion")), 1);
  EXPECT_EQ(registro_.last(), QStringLiteral("ventana de declaracion"));
}

TEST_F(AbrirCerrarTest, LaAperturaTemporalNoTocaLaDeclaracionAbierta) {
  crearDeclaracion(kA, {{kNombre, QStringLiteral("EMPRESA A")}});
  crearDeclaracion(kB, {{kNombre, QStringLiteral("EMPRESA B")}});
  const QString fuera = nativa(QStringLiteral("ANTERIOR.S03"));
  ASSERT_TRUE(QFile::rename(declaracion(kB), fuera));
  ASSERT_TRUE(abrir(kA));
  ConexionBD* conexion = agente_->conexion;
  const std::shared_ptr<DatosDeclaracion> abierta = agente_->declaracion;

  std::shared_ptr<DatosDeclaracion> otra;
  ASSERT_TRUE(controlador().booAbrirDeclaracionTemporal(rutaPrograma(fuera), otra, false));
  EXPECT_EQ(registro(otra, "DAT_IDEN_EMP_G")->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA B"));
  EXPECT_EQ(agente_->conexion, conexion);
  EXPECT_EQ(agente_->declaracion, abierta);
  EXPECT_TRUE(conexion->booAbierta());
  EXPECT_EQ(empresa()->strValor(QStringLiteral("APEL_NOM")), QStringLiteral("EMPRESA A"));
  // Its file is closed again: writing through it fails cleanly.
  interaccion_->limpiar();
  EXPECT_FALSE(otra->booGuardar());
  EXPECT_EQ(otra->objUltimoFallo().strTitulo(), QStringLiteral("booGuardar"));
  EXPECT_TRUE(mensajes().isEmpty());

  std::shared_ptr<DatosDeclaracion> ninguna;
  EXPECT_FALSE(controlador().booAbrirDeclaracionTemporal(rutaPrograma(nativa(QStringLiteral("NOESTA.S03"))), ninguna, true));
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
  agente.objServidor(servidor_.get());
  boundaryMainDeclaracion::Entorno d;
  d.agente = std::make_shared<AgenteControlPrograma>(agente);
  d.strCarpetaTrabajo = trabajo();
  boundaryMainDeclaracion controlador(std::move(d));

  crearDeclaracion(kA, {{kNombre, QStringLiteral("EMPRESA A")}});
  QString modelo = QStringLiteral("201");
  ASSERT_TRUE(controlador.booAbrirDeclaracion(kA, modelo));
  EXPECT_TRUE(agente.booDeclaracionAbierta());
  ASSERT_NE(agente.objDeclaracion(), nullptr);
  EXPECT_EQ(agente.objBDDeclaracion(), controlador.objBDDeclaracion());
  EXPECT_EQ(agente.objRegistroRaiz()->strValor(QStringLiteral("MODELO")), QStringLiteral("201"));
  // The whole-declaration calculation runs on the agent's declaration.
  controlador.Ejecutar(QStringLiteral("PAGINA_QUE_NO_EXISTE"), TipoAccion::PanMantenimiento, -1, {}, {}, false, nullptr);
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
