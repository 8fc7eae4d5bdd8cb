// What start-up checks of the rule tables and of the declaration's
// definitions, and what the first use reads: on copies of the generated
// definitions database, spoiled on purpose.

#include "fuentesprueba.h"
#include "interacciongrabadora.h"
#include "rutas.h"

#include "sibling/agentecontrol.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/conexionbd.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/gestordeducciones.h"
#include "sibling/informevalidacion.h"
#include "sibling/motorreglas.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// A copy of the generated definitions database, with statements run on it.
class Definiciones {
 public:
  explicit Definiciones(const QStringList& sentencias = {}) {
    ruta_ = dir_.filePath(u"QUELTR03.MDB"_s);
    valida_ = copiar(QDir(carpetaPrograma()).filePath(u"QUELTR03.MDB"_s), ruta_);
    {
      QSqlDatabase bd = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"lectura-diferida"_s);
      bd.setDatabaseName(ruta_);
      valida_ = valida_ && bd.open();
      for (const QString& s : sentencias) valida_ = valida_ && QSqlQuery(bd).exec(s);
      bd.close();
    }
    QSqlDatabase::removeDatabase(u"lectura-diferida"_s);
  }
  bool valida() const { return valida_; }
  QString ruta() const { return ruta_; }

 private:
  QTemporaryDir dir_;
  QString ruta_;
  bool valida_ = false;
};

// An application server open on a database and a control agent over it, as
// start-up leaves them: the deductions read, then the rules prepared.
struct Programa {
  explicit Programa(const QString& ruta, bool abrir = true) {
    servidor.objBDLectura().strRuta(ruta);
    if (abrir) servidor.objBDLectura().booAbrir();
    agente.objServidor(&servidor);
    agente.objGestorDeducciones().booCargar();
  }
  ControlCalculos& control() { return agente.objControlCalculos(); }

  ServidorAplicaciones servidor;
  AgenteControl agente;
};

// A definitions database for a start-up, and what the start-up answers.
struct CasoArranque {
  const char* nombre;
  QStringList sentencias;
  bool abierta;
  bool preparada;
};

const QString kFilaDanada =
    u"UPDATE REGLAS_FORMULAS SET OPERACION = 'RAIZ' WHERE rowid = (SELECT min(rowid) FROM REGLAS_FORMULAS)"_s;

// Start-up reads the rule rows only when it must stop: then its answer and
// its message are those of reading everything at once. Otherwise the rows
// wait for the first use.
TEST(LecturaDiferida, LasReglasSeLeenAlArrancarSoloSiFaltaUnaTabla) {
  const CasoArranque casos[] = {
      {"completas", {}, true, true},
      {"una fila dañada", {kFilaDanada}, true, true},
      {"falta una tabla", {u"DROP TABLE REGLAS_ESTADOS"_s}, true, false},
      {"falta la tabla y hay una fila dañada", {kFilaDanada, u"DROP TABLE LINEAS_APLICABLES"_s}, true, false},
      {"base cerrada", {}, false, false},
  };
  for (const CasoArranque& c : casos) {
    SCOPED_TRACE(c.nombre);
    Definiciones definiciones(c.sentencias);
    ASSERT_TRUE(definiciones.valida());
    Programa diferido(definiciones.ruta(), c.abierta);
    Programa deUnaVez(definiciones.ruta(), c.abierta);
    const bool cargadas = deUnaVez.control().booCargar();
    EXPECT_EQ(diferido.control().booPreparar(), c.preparada);
    EXPECT_EQ(diferido.control().booPendiente(), c.preparada);
    if (!c.preparada) {
      EXPECT_FALSE(cargadas);
      EXPECT_EQ(diferido.control().objUltimoFallo().strTitulo(), deUnaVez.control().objUltimoFallo().strTitulo());
      EXPECT_EQ(diferido.control().objUltimoFallo().strMensaje(), deUnaVez.control().objUltimoFallo().strMensaje());
      EXPECT_FALSE(diferido.control().objUltimoFallo().booCorrecto());
    } else {
      EXPECT_TRUE(diferido.control().objUltimoFallo().booCorrecto());
    }
    // Nothing is told until the rows are read.
    EXPECT_TRUE(diferido.servidor.colTomarAvisos().isEmpty());
  }
}

// The deductions manager likewise: start-up checks its three tables, the
// first question reads their rows, once, and a damaged row is told then
// through the server's notices with the message reading them at once gives.
TEST(LecturaDiferida, LasDeduccionesSeLeenConLaPrimeraPregunta) {
  const QString kConceptoDanado =
      u"UPDATE DED_CONCEPTOS SET EJERCICIO_DESDE = 2010, EJERCICIO_HASTA = 2000, COD_CONCEPTO = 'ROTO' "
      u"WHERE rowid = (SELECT min(rowid) FROM DED_CONCEPTOS)"_s;
  const CasoArranque casos[] = {
      {"completas", {}, true, true},
      {"una fila dañada", {kConceptoDanado}, true, true},
      {"falta una tabla", {u"DROP TABLE DED_NORMATIVAS"_s}, true, false},
      {"base cerrada", {}, false, false},
  };
  for (const CasoArranque& c : casos) {
    SCOPED_TRACE(c.nombre);
    Definiciones definiciones(c.sentencias);
    ASSERT_TRUE(definiciones.valida());
    ServidorAplicaciones servidores[2];
    GestorDeducciones diferido;
    GestorDeducciones deUnaVez;
    for (int i = 0; i < 2; ++i) {
      servidores[i].objBDLectura().strRuta(definiciones.ruta());
      if (c.abierta) servidores[i].objBDLectura().booAbrir();
    }
    diferido.objServidor(&servidores[0]);
    deUnaVez.objServidor(&servidores[1]);
    const bool cargadas = deUnaVez.booCargar();
    EXPECT_EQ(diferido.booPreparar(), c.preparada);
    EXPECT_EQ(diferido.booPendiente(), c.preparada);
    EXPECT_TRUE(servidores[0].colTomarAvisos().isEmpty());
    if (!c.preparada) {
      EXPECT_FALSE(cargadas);
      EXPECT_EQ(diferido.objUltimoFallo().strTitulo(), deUnaVez.objUltimoFallo().strTitulo());
      EXPECT_EQ(diferido.objUltimoFallo().strMensaje(), deUnaVez.objUltimoFallo().strMensaje());
      continue;
    }
    EXPECT_TRUE(diferido.objUltimoFallo().booCorrecto());
    // The first question reads; its answers are those of reading at once.
    EXPECT_EQ(diferido.strDescripcion(u"CON_LIMITE"_s, false), deUnaVez.strDescripcion(u"CON_LIMITE"_s, false));
    EXPECT_FALSE(diferido.strDescripcion(u"CON_LIMITE"_s, false).isEmpty());
    EXPECT_FALSE(diferido.booPendiente());
    EXPECT_EQ(diferido.colOpcionesTipo(u"CON_LIMITE"_s, false, {}), deUnaVez.colOpcionesTipo(u"CON_LIMITE"_s, false, {}));
    EXPECT_EQ(diferido.strConvertirCodigo(u"DED_CON_LIM_LST"_s), u"CON_LIM"_s);
    const QList<Resultado> avisos = servidores[0].colTomarAvisos();
    if (cargadas) {
      EXPECT_TRUE(avisos.isEmpty());
      EXPECT_TRUE(diferido.objUltimoFallo().booCorrecto());
    } else {
      ASSERT_EQ(avisos.size(), 1);
      EXPECT_EQ(avisos.first().strTitulo(), u"Gestor de Deducciones"_s);
      EXPECT_EQ(avisos.first().strMensaje(), deUnaVez.objUltimoFallo().strMensaje());
      EXPECT_TRUE(avisos.first().strMensaje().contains(u"ROTO: EJERCICIO_DESDE es posterior a EJERCICIO_HASTA"_s));
    }
    // Read once: a later question neither reads again nor tells it again.
    diferido.strTitulo(u"CON_LIMITE"_s, false);
    EXPECT_TRUE(servidores[0].colTomarAvisos().isEmpty());
  }
}

// The first use reads the rows, once: the same rules as reading them at
// start-up, and a damaged row is told through the server's notices (the
// program shows them) with the very message start-up gave, and the
// calculation says it had faults.
TEST(LecturaDiferida, LaPrimeraCalculacionLeeLasReglasUnaVezYDiceSusFallos) {
  struct Caso {
    const char* nombre;
    QStringList sentencias;
  };
  const Caso casos[] = {{"completas", {}}, {"una fila dañada", {kFilaDanada}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Definiciones definiciones(c.sentencias);
    ASSERT_TRUE(definiciones.valida());
    Programa diferido(definiciones.ruta());
    Programa deUnaVez(definiciones.ruta());
    const bool cargadas = deUnaVez.control().booCargar();
    ASSERT_TRUE(diferido.control().booPreparar());

    // The same declaration, calculated by both.
    InformeValidacion informes[2];
    bool conErrores[2] = {false, false};
    QList<std::shared_ptr<DatosDeclaracion>> declaraciones;
    int i = 0;
    for (Programa* p : {&diferido, &deUnaVez}) {
      auto declaracion = std::make_shared<DatosDeclaracion>(p->servidor);
      ASSERT_TRUE(declaracion->objRegistroRaiz());
      RegistroDatos::objRegistroDeclaracion(declaracion->objRegistroRaiz(), u"REG_FIS"_s)
          ->booValor(u"SOC_PATR"_s, true);
      RegistroDatos::objRegistroDeclaracion(declaracion->objRegistroRaiz(), u"DAT_IDEN_EMP_G"_s)
          ->strValor(u"CIF"_s, u"B12345670"_s);
      // Calculated only ("0"): the report stays empty, only faulty rules
      // make the calculation say it had faults. Then validated ("2").
      bool hay = false;
      InformeValidacion vacio;
      p->control().CalcularDeclaracion(*declaracion, vacio, nullptr, u"0"_s, &hay);
      EXPECT_EQ(vacio.lngNumMensajes(), 0);
      conErrores[i] = hay;
      p->control().CalcularDeclaracion(*declaracion, informes[i], nullptr, u"2"_s);
      declaraciones.append(declaracion);
      ++i;
    }
    EXPECT_FALSE(diferido.control().booPendiente());
    EXPECT_EQ(diferido.control().objMotor()->objTabla().colFormulas().size(),
              deUnaVez.control().objMotor()->objTabla().colFormulas().size());
    EXPECT_EQ(diferido.control().objMotor()->objTabla().colValidaciones().size(),
              deUnaVez.control().objMotor()->objTabla().colValidaciones().size());
    EXPECT_GT(informes[1].lngNumMensajes(), 0);
    EXPECT_EQ(informes[0].lngNumMensajes(), informes[1].lngNumMensajes());
    EXPECT_TRUE(declaraciones[1]->booEstado14());
    EXPECT_EQ(declaraciones[0]->booEstado14(), declaraciones[1]->booEstado14());
    EXPECT_EQ(conErrores[0], !cargadas);
    EXPECT_FALSE(conErrores[1]);

    const QList<Resultado> avisos = diferido.servidor.colTomarAvisos();
    if (cargadas) {
      EXPECT_TRUE(avisos.isEmpty());
      EXPECT_TRUE(diferido.control().objUltimoFallo().booCorrecto());
    } else {
      ASSERT_EQ(avisos.size(), 1);
      EXPECT_EQ(avisos.first().strTitulo(), u"Control de Cálculos"_s);
      EXPECT_EQ(avisos.first().strMensaje(), deUnaVez.control().objUltimoFallo().strMensaje());
      EXPECT_EQ(avisos.first().strMensaje(), u"Las tablas de reglas de cálculo tienen errores:\n"
                                             u"REGLAS_FORMULAS:1: operación desconocida: RAIZ"_s);
      EXPECT_EQ(diferido.control().objUltimoFallo().strMensaje(), avisos.first().strMensaje());
    }
    // Read once: later uses neither read again nor tell it again.
    InformeValidacion otro;
    bool hay = false;
    diferido.control().CalcularDeclaracion(*declaraciones[0], otro, nullptr, u"0"_s, &hay);
    EXPECT_EQ(hay, !cargadas);
    EXPECT_TRUE(diferido.control().objCalculadora(u"REG_FIS"_s) != nullptr);
    EXPECT_TRUE(diferido.servidor.colTomarAvisos().isEmpty());
  }
}

// Start-up checks the root of the declaration's definitions; the records it
// reaches are read by the first declaration, and one missing there fails
// that declaration with the server's message, leaving no half-read
// definition behind.
TEST(LecturaDiferida, LaRaizSeCompruebaAlArrancarYElRestoAlPrimerUso) {
  struct Caso {
    const char* nombre;
    QStringList sentencias;
    bool comprobada;         // what start-up answers
    const char* aviso;       // the server's notice at start-up or at first use; empty: none
  };
  const Caso casos[] = {
      {"completas", {}, true, ""},
      {"falta la raíz", {u"DELETE FROM DefRegistros WHERE REGISTRO = 'DECLARACION'"_s}, false,
       "No existe la definición de registro 'DECLARACION'."},
      {"no se leen los campos", {u"DROP TABLE DefRegistros_Campos"_s}, false,
       "No se puede leer la tabla de definiciones 'DefRegistros_Campos'."},
      {"falta un registro hijo", {u"DELETE FROM DefRegistros WHERE REGISTRO = 'ACTIVIDADES'"_s}, true,
       "No existe la definición de registro 'ACTIVIDADES'."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Definiciones definiciones(c.sentencias);
    ASSERT_TRUE(definiciones.valida());
    Programa p(definiciones.ruta());
    const bool comprobada = p.servidor.booComprobarDefinicion(u"DECLARACION"_s);
    EXPECT_EQ(comprobada, c.comprobada);
    EXPECT_EQ(p.control().objGestorDefRegistros().booCargar(p.servidor.objBDLectura()), c.comprobada);
    const QString aviso = QString::fromUtf8(c.aviso);
    QList<Resultado> avisos = p.servidor.colTomarAvisos();
    if (!comprobada) {
      ASSERT_EQ(avisos.size(), 1);
      EXPECT_EQ(avisos.first().strTitulo(), u"objDefRegistro"_s);
      EXPECT_TRUE(avisos.first().strMensaje().startsWith(aviso)) << avisos.first().strMensaje().toStdString();
      continue;
    }
    EXPECT_TRUE(avisos.isEmpty());
    // The first declaration opened reads the whole tree.
    ConexionBD fichero;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"DECLARACION.MDB"_s);
    ASSERT_TRUE(copiar(QDir(carpetaPrograma()).filePath(u"_NEW/NEW.MDB"_s), ruta));
    fichero.strRuta(ruta);
    ASSERT_TRUE(fichero.booAbrir(false));
    DatosDeclaracion declaracion(p.servidor);
    const bool abierta = declaracion.booCargar(fichero);
    fichero.Cerrar();
    if (aviso.isEmpty()) {
      EXPECT_TRUE(abierta) << declaracion.objUltimoFallo().strMensaje().toStdString();
      EXPECT_TRUE(p.servidor.objDefRegistro(u"DECLARACION"_s) != nullptr);
      EXPECT_TRUE(p.servidor.colTomarAvisos().isEmpty());
      continue;
    }
    EXPECT_FALSE(abierta);
    EXPECT_EQ(declaracion.objUltimoFallo().strTitulo(), u"booCargar"_s);
    EXPECT_TRUE(declaracion.objUltimoFallo().strMensaje().contains(aviso))
        << declaracion.objUltimoFallo().strMensaje().toStdString();
    // Asked again, the root is still missing and says why again.
    EXPECT_EQ(p.servidor.objDefRegistro(u"DECLARACION"_s), nullptr);
    avisos = p.servidor.colTomarAvisos();
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_TRUE(avisos.first().strMensaje().startsWith(aviso)) << avisos.first().strMensaje().toStdString();
  }
}

// A record definition as read: its fields and everything they say, the
// records below it included.
QStringList descripcion(const DefRegistroPtr& def) {
  QStringList lineas;
  if (!def) return {u"(ninguna)"_s};
  lineas << def->strNombre() + u'|' + def->strDescripcion(u"CAS"_s) + u'|' + def->strDescripcion(u"EUS"_s);
  for (int i = 1; i <= def->intNumCampos(); ++i) {
    const DefinicionCampo* c = def->objCampo(i);
    lineas << QStringList{c->strNombre(), c->strDescripcion(u"CAS"_s), c->strDescripcion(u"EUS"_s),
                          QString::number(c->lngContador()), QString::number(c->lngPartida()),
                          QString::number(c->intLongitud()), QString::number(c->intDecimales()), c->strColumna(),
                          c->strDefinicion(), c->strTabla(), c->strFiltroCampo(), c->strFiltroValor(),
                          c->objDefinicionHija() ? c->objDefinicionHija()->strNombre() : QString()}
                  .join(u'|');
  }
  return lineas;
}

// The first definitions asked for are read one by one, the rest from their
// tables read whole: either way a definition is the same. Two servers ask
// for every definition in opposite orders, so that each is read both ways.
TEST(LecturaDiferida, UnaDefinicionEsLaMismaLeidaSueltaOConSuTablaEntera) {
  QStringList nombres;
  {
    QSqlDatabase bd = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"lectura-diferida-nombres"_s);
    bd.setDatabaseName(QDir(carpetaPrograma()).filePath(u"QUELTR03.MDB"_s));
    ASSERT_TRUE(bd.open());
    QSqlQuery q(u"SELECT REGISTRO FROM DefRegistros ORDER BY rowid"_s, bd);
    while (q.next()) nombres << q.value(0).toString();
    bd.close();
  }
  QSqlDatabase::removeDatabase(u"lectura-diferida-nombres"_s);
  ASSERT_GT(nombres.size(), 100);
  Definiciones definiciones;
  ASSERT_TRUE(definiciones.valida());
  ServidorAplicaciones directo, inverso;
  for (ServidorAplicaciones* s : {&directo, &inverso}) {
    s->objBDLectura().strRuta(definiciones.ruta());
    ASSERT_TRUE(s->objBDLectura().booAbrir());
  }
  QList<QStringList> leidas;
  for (const QString& n : std::as_const(nombres)) leidas << descripcion(directo.objDefRegistro(n));
  for (qsizetype i = nombres.size() - 1; i >= 0; --i) {
    SCOPED_TRACE(nombres.at(i).toStdString());
    EXPECT_EQ(descripcion(inverso.objDefRegistro(nombres.at(i))), leidas.at(i));
  }
  EXPECT_TRUE(directo.colTomarAvisos().isEmpty());
  EXPECT_TRUE(inverso.colTomarAvisos().isEmpty());
}

}  // namespace
}  // namespace quelt::pruebas
