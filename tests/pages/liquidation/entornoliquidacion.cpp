/*
 * Gives each test a live declaration and the surroundings in which the pages open. The constructor
 * opens a definitions database, copies the template into a temporary declaration file, connects
 * server, agent and declaration, and installs its own page surroundings, detail surroundings and
 * page factory in place of the current ones. A test then puts in figures directly or through
 * abrir, whose request goes to Ejecutar, on to the opener and, once that returns, to a calculation
 * of the whole declaration. The installed objects hold a reference to the fixture, so the
 * destructor puts the earlier ones back before it releases anything they reach.
 */
#include "entornoliquidacion.h"

#include "paginasprueba.h"
#include "entornopaginasprueba.h"
#include "rutas.h"

#include "common/interaccionusuario.h"
#include "controls/edtext.h"
#include "generadordefiniciones.h"
#include "pages/template/fabricapaginasmotor.h"
#include "pages/template/logic/entornodetalle.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/fabricapaginas.h"
#include "pages/template/pantallaapartado.h"
#include "pages/template/registroganchos.h"
#include "program/ganchospaginas.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/conexionbd.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionpantalla.h"
#include "sibling/definicionregistro.h"
#include "sibling/gestordeducciones.h"
#include "sibling/informevalidacion.h"
#include "sibling/lectorreglas.h"
#include "sibling/mensajevalidacion.h"
#include "sibling/registrodatos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

namespace {

// The marks of REG_FIS the pages of the liquidation read, as the regimes
// page names them, with their descriptions.
struct Marca {
  const char16_t* campo;
  const char16_t* cas;
  const char16_t* eus;
};
// A mark that REG_FIS already defines is skipped when the definitions are made, so a row here
// never replaces the project's own. The position of a row decides its CONTADOR.
const Marca kMarcas[] = {
    {u"ENT_REG_FIS", u"Entidad Reg. Fiscal NF 9/95", u"9/95 FAko zerga-araubideko entitatea"},
    {u"ENT_REG_FIS_2", u"Entidad Reg. Fiscal NF 1/2004 (Ley 49/02)", u"1/2004 FAko zerga-araubideko entitatea (49/02 Legea)"},
    {u"ENT_PAR_EXE", u"Entidad parcialmente exenta", u"Zati batean salbuetsitako entitatea"},
    {u"ENT_INV_EXP_HID", u"Entidad de investigación y explotación hidrocarburos", u"Hidrokarburoak ikertu eta ustiatzeko entitatea"},
    {u"ENT_TRAN_FIS", u"Entidad transparencia fiscal", u"Gardentasun fiskaleko entitatea"},
    {u"ENT_TRAN_FIS_INT", u"Entidad transparencia fiscal internacional", u"Nazioarteko gardentasun fiskaleko entitatea"},
    {u"PEQ_EMP", u"Pequeña empresa", u"Enpresa txikia"},
    {u"MINERIA", u"Minería", u"Meatzaritza"},
    {u"UTE", u"UTE", u"ABEB"},
    {u"AIE", u"AIE", u"EIE"},
    {u"AEIE", u"AEIE", u"EEIE"},
    {u"REG_TRIB_EMP_TR_MAR", u"Régimen de tributación de las empresas de transporte marítimo", u"Itsas garraioko enpresen zergapetze-araubidea"},
    {u"TRIB_CONJ_EST", u"Tributación conjunta Estado/Diputaciones/Navarra", u"Estatuaren, foru aldundien eta Nafarroaren baterako zergapetzea"},
    {u"COOP_PROT", u"Cooperativa protegida", u"Kooperatiba babestua"},
    {u"COOP_ESP_PROT", u"Cooperativa esp. protegida", u"Bereziki babestutako kooperatiba"},
    {u"COOP_NO_PROT", u"Cooperativa no protegida", u"Babestu gabeko kooperatiba"},
};

// The states the regimes page gives their conditions.
const std::pair<int, const char16_t*> kEstados[] = {
    {15, u"REG_FIS.ENT_TRAN_FIS O REG_FIS.AEIE O REG_FIS.AIE O REG_FIS.UTE"},
    {17, u"REG_FIS.ENT_TRAN_FIS_INT"},
    {18, u"REG_FIS.REG_TRIB_EMP_TR_MAR"},
};

// Creates the missing folders and replaces an existing file. An empty text counts as a failure,
// because the write must store more than 0 bytes.
bool escribir(const QString& ruta, const QString& texto) {
  QFile f(ruta);
  if (!QDir().mkpath(QFileInfo(ruta).path()) || !f.open(QIODevice::WriteOnly)) return false;
  return f.write(texto.toUtf8()) > 0;
}

// Compares the build's database with the tables above, writes what is lacking as two extra source
// files and generates a new database from the result. Returns the new program folder, or an empty
// string as soon as a step fails.
QString generarConRegimenes(const QString& raiz) {
  // What the build's definitions already have.
  ServidorAplicaciones servidor;
  servidor.Inicializar();
  servidor.objBDLectura().strRuta(carpetaPrograma() + u"/QUELTR03.MDB"_s);
  if (!servidor.objBDLectura().booAbrir() || !servidor.CargarDefiniciones(u"DECLARACION"_s)) return {};
  const DefRegistroPtr regimenes = servidor.objDefRegistro(u"REG_FIS"_s);
  TablaReglas reglas;
  // Only the states are read: the other rules are not needed to tell which of kEstados is lacking.
  LectorReglas(reglas).booLeerBaseDatos(servidor.objBDLectura(), {LectorReglas::Clase::Estados});
  servidor.Terminar();
  if (!regimenes) return {};

  const QString fuentes = raiz + u"/definitions"_s;
  if (!copiarDefiniciones(fuentes)) return {};
  // The columns are separated by tabs and follow the order of this header; the rows below must
  // keep to it.
  QString casillas = u"# Marks of the regimes page, for the tests.\n"
                     u"REGISTRO\tCAMPO\tTIPO\tCONTADOR\tDES_CAS\tDES_EUS\n"_s;
  int contador = 39900;
  for (const Marca& m : kMarcas) {
    // Counted before the skip, so a mark keeps its number whichever others are already defined:
    // ENT_REG_FIS is 39901, ENT_REG_FIS_2 is 39902 and COOP_NO_PROT, the sixteenth, is 39916.
    ++contador;
    const QString campo = QString::fromUtf16(m.campo);
    if (regimenes->intIndiceCampo(campo) >= 0) continue;
    // Both descriptions go into one arg call, so a percent sign with a digit in the first could
    // not be taken for the place of the second.
    casillas += u"REG_FIS\t%1\tMR\t%2\t%3\t%4\n"_s.arg(campo).arg(contador).arg(QString::fromUtf16(m.cas),
                                                                               QString::fromUtf16(m.eus));
  }
  QString estados = u"# States of the regimes page, for the tests.\nESTADO\tCONDICION\n"_s;
  for (const auto& [numero, condicion] : kEstados) {
    bool esta = false;
    for (const TablaReglas::Estado& e : reglas.colEstados()) esta = esta || e.numero == numero;
    // A state that the rules already number keeps its own condition; the one in kEstados is used
    // only for a number not found.
    if (!esta) estados += u"%1\t%2\n"_s.arg(numero).arg(QString::fromUtf16(condicion));
  }
  // Both files must be in place before the generator runs. If nothing was lacking they hold just
  // their comment and header, which is still enough for escribir to succeed.
  if (!escribir(fuentes + u"/casillas/zz_regimenes_prueba.tsv"_s, casillas) ||
      !escribir(fuentes + u"/rules/REGLAS_ESTADOS/zz_regimenes_prueba.tsv"_s, estados))
    return {};
  // The rest of the program folder as the build laid it out.
  const QString programa = raiz + u"/programa"_s;
  if (!copiarPrograma(programa)) return {};
  // The copied folder brings the build's database along. Removing it means that a database found
  // here later was made from the extended sources.
  QFile::remove(programa + u"/QUELTR03.MDB"_s);
  const QStringList errores = GeneradorDefiniciones::Generar(fuentes, programa);
  if (!errores.isEmpty()) {
    // Fails the test that happens to ask for the folder first; later ones see only the empty path,
    // which the constructor of Liquidacion checks.
    ADD_FAILURE() << errores.join(u'\n').toStdString();
    return {};
  }
  return programa;
}

// The pages' surroundings: the fixture's server, agents and opener.
class EntornoLiquidacion final : public EntornoPaginasPrueba<Liquidacion> {
 public:
  using EntornoPaginasPrueba::EntornoPaginasPrueba;
  // The pointer is lent, not owned: guardarYReabrir replaces the declaration, so it must not be
  // kept across that call.
  const DatosDeclaracion* objDeclaracion() override { return p_.agente().objDeclaracion().get(); }
  QString strClaveDeduccion(const QString& d, bool f) override {
    return p_.agente().objGestorDeducciones().strClave(d, f);
  }
  // The first message as boundaryMain shows it, and the focus on its box.
  void MostrarMensajeValidacion(FormularioPagina& formulario, const DefinicionPantalla* definicion,
                                const InformeValidacion& informe, QString& titulo) override {
    // Messages are numbered from 1. An empty report shows nothing and leaves the focus where it
    // was.
    const MensajeValidacion* m = informe.lngNumMensajes() > 0 ? informe.objMensaje(1) : nullptr;
    if (!m) return;
    informar(titulo, m->strTexto(p_.servidor()));
    if (definicion && !m->strCampo().isEmpty())
      p_.interfaz().EnfocarCampo(formulario, const_cast<DefinicionPantalla&>(*definicion), m->strCampo());
  }
  void CentrarFormulario(FormularioPagina&, const QString&, bool) override {}
  // boundaryMainDeclaracion.Ejecutar: the opener of the action type, then
  // the whole declaration calculated.
  void Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros,
                const QString& deduccion, bool diferimiento,
                const std::shared_ptr<ColeccionRegistros>& registros) override {
    if (accion.isEmpty()) return;
    // Noted before the type is looked at, so a type that the switch does not handle is listed too.
    // Opening COR_G with type 1 adds "COR_G/1".
    p_.aperturas << accion + u'/' + QString::number(static_cast<qint32>(tipoAccion));
    switch (tipoAccion) {
      case TipoAccion::PanMantenimiento: p_.opener().PanMantenimiento(accion, registros); break;
      case TipoAccion::PanMantenimientoSinRegistros: p_.opener().PanMantenimiento(accion, nullptr); break;
      case TipoAccion::PanMantenimientoLista: p_.opener().PanMantenimientoLista(accion, indice, parametros); break;
      case TipoAccion::PanDeduccion: p_.opener().PanDeduccion(accion, deduccion, diferimiento, registros); break;
      case TipoAccion::PanPyGPatrimoniales: p_.opener().PanPyGPatrimoniales(accion); break;
      // Leaves without calculating, since no page was opened.
      default: return;
    }
    // Runs after the opener has returned, so a test that reads values after abrir sees them with
    // the accepted figures already carried through the declaration.
    p_.CalcularDeclaracion();
  }

};

// Lends the fixture's agent to the detail pages. Picking a value always answers false and leaves
// the record alone.
class DetalleLiquidacion final : public EntornoDetalle {
 public:
  explicit DetalleLiquidacion(Liquidacion& prueba) : p_(prueba) {}
  AgenteControl* objAgenteControl() override { return &p_.agente(); }
  bool SeleccionarValor(FormularioPagina&, DefinicionPantalla&, const RegistroPtr&, const QString&, int,
                        bool) override {
    return false;
  }
  void MostrarCaracterControl(FormularioPagina&) override {}

 private:
  Liquidacion& p_;
};

}  // namespace

QString carpetaProgramaConRegimenes() {
  // The order of these two statics matters: the folder must exist before the database is generated
  // in it, and it is deleted when the program ends. The initialisation runs once even if it fails,
  // so an empty path stays empty for every later test.
  static QTemporaryDir raiz;
  static const QString programa = raiz.isValid() ? generarConRegimenes(raiz.path()) : QString();
  return programa;
}

// The steps depend on one another: the definitions are loaded before the declaration that is built
// on them, the agent gets its server before it loads the rules, and it gets the declaration before
// the model is set, because modelo reaches the root record through the agent.
Liquidacion::Liquidacion(const QString& modelo, bool conRegimenes) : interfaz_(&servidor_) {
  const QString programa = conRegimenes ? carpetaProgramaConRegimenes() : carpetaPrograma();
  EXPECT_FALSE(programa.isEmpty());
  servidor_.Inicializar();
  servidor_.objBDLectura().strRuta(programa + u"/QUELTR03.MDB"_s);
  EXPECT_TRUE(servidor_.objBDLectura().booAbrir());
  EXPECT_TRUE(servidor_.CargarDefiniciones(u"DECLARACION"_s));
  const QString ruta = carpeta_.filePath(u"2003PRUE.S03"_s);
  EXPECT_TRUE(QFile::copy(programa + u"/_NEW/NEW.MDB"_s, ruta));
  // QFile::copy also copies the permissions of the template, which may be read-only, while
  // guardarYReabrir has to write to this file.
  QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
  fichero_ = std::make_unique<ConexionBD>();
  fichero_->strRuta(ruta);
  EXPECT_TRUE(fichero_->booAbrir());
  declaracion_ = std::make_shared<DatosDeclaracion>(servidor_);
  EXPECT_TRUE(declaracion_->booCargar(*fichero_));
  agente_.objServidor(&servidor_);
  EXPECT_TRUE(agente_.objControlCalculos().booCargar());
  agente_.objDeclaracion(declaracion_);
  agente_.booDeclaracionAbierta(true);
  // Each install call hands back the object it replaces, which is kept for the destructor.
  entornoAnterior_ = instalarEntornoPaginas(std::make_unique<EntornoLiquidacion>(*this));
  detalleAnterior_ = instalarEntornoDetalle(std::make_unique<DetalleLiquidacion>(*this));
  fabricaAnterior_ = instalarFabricaPaginas(std::make_unique<FabricaPaginasMotor>(registroGanchosPrograma()));
  // The parameter hides the method of the same name, hence the explicit this.
  this->modelo(modelo);
  CalcularDeclaracion();
  // A new declaration must calculate without a message; the tests that expect an empty list at
  // their end count on starting from one.
  EXPECT_TRUE(interaccion.textos().isEmpty()) << interaccion.textos().join(u'\n').toStdString();
}

// Undoes the constructor from the end: first the installed objects, then the agent's hold on the
// declaration, the declaration itself, its file and last the server.
Liquidacion::~Liquidacion() {
  instalarFabricaPaginas(std::move(fabricaAnterior_));
  instalarEntornoDetalle(std::move(detalleAnterior_));
  instalarEntornoPaginas(std::move(entornoAnterior_));
  agente_.objDeclaracion(nullptr);
  declaracion_.reset();
  fichero_.reset();
  servidor_.Terminar();
}

RegistroPtr Liquidacion::raiz() const { return agente_.objRegistroRaiz(); }

RegistroPtr Liquidacion::registro(const QString& nombre) const {
  // The declaration's own fields, such as RENUNCIA_DEVOLUCION, are in the root record, so this
  // name must not be searched for below it.
  if (nombre.compare(u"DECLARACION"_s, Qt::CaseInsensitive) == 0) return raiz();
  return RegistroDatos::objRegistroDeclaracion(raiz(), nombre);
}

void Liquidacion::modelo(const QString& modelo) {
  // A blank model need not be accepted as a value; the next line empties the field instead.
  // Nothing is recalculated here, so the caller does that.
  EXPECT_TRUE(raiz()->strValor(u"MODELO"_s, modelo) || modelo.trimmed().isEmpty());
  if (modelo.trimmed().isEmpty()) raiz()->EstablecerNulo(u"MODELO"_s);
}

// Only ticks marks. Taking one off needs booValor with false on the record, and either change
// shows in the results after the next calculation.
void Liquidacion::marcar(const QStringList& marcas) {
  for (const QString& m : marcas) EXPECT_TRUE(registro(u"REG_FIS"_s)->booValor(m, true)) << m.toStdString();
}

// The value is in database form, with a point for decimals and no thousands separator: "32.5", not
// "32,50". A failed ASSERT leaves only this method, and the test goes on.
void Liquidacion::poner(const QString& nombre, const QString& campo, const QString& v) {
  const RegistroPtr r = registro(nombre);
  ASSERT_TRUE(r) << nombre.toStdString();
  ASSERT_TRUE(r->strValor(campo, v)) << nombre.toStdString() << "." << campo.toStdString();
}

void Liquidacion::poner(const std::vector<ValorCaso>& valores) {
  ponerValores(valores, [this](const QString& r, const QString& c, const QString& v) { poner(r, c, v); });
}

QString Liquidacion::valor(const QString& nombre, const QString& campo) const {
  const RegistroPtr r = registro(nombre);
  // A missing record gives a text of its own, so a test that expects an empty field does not pass
  // by mistake.
  return r ? r->strValor(campo) : u"(sin registro)"_s;
}

void Liquidacion::CalcularDeclaracion() {
  InformeValidacion informe;
  agente_.objControlCalculos().CalcularDeclaracion(informe, nullptr, u"1"_s);
}

int Liquidacion::cajaDe(const QString& pantalla, const QString& campo) {
  const DefPantallaPtr def = servidor_.objDefPantalla(pantalla);
  const CampoPantalla* c = def ? def->objCampoPorNombre(campo) : nullptr;
  return c ? c->intIndex() : -1;
}

void Liquidacion::abrir(const QString& clave, const QString& ventana, std::function<void(PantallaApartado&)> accion,
                        qint32 tipo) {
  bool hecho = false;
  // Registered before the opening starts, because Ejecutar returns only when the page has closed.
  // The action is copied into the callback, while the flag is shared with this method to tell
  // whether the page appeared.
  cuandoSeMuestre(ventana, [&hecho, accion](PantallaApartado& p) {
    hecho = true;
    accion(p);
  });
  entornoPaginas().Ejecutar(clave, static_cast<TipoAccion>(tipo), -1, QString(), QString(), false, nullptr);
  EXPECT_TRUE(hecho) << "the page " << ventana.toStdString() << " was not shown: "
                     << interaccion.textos().join(u'\n').toStdString();
}

void Liquidacion::teclear(PantallaApartado& pagina, int indice, const QString& texto, int siguiente) {
  PaginasPrueba::teclearYSalir(pagina, indice, texto, siguiente);
}

QString Liquidacion::texto(PantallaApartado& pagina, int indice) {
  edText* c = caja(pagina, indice);
  return c ? c->Text() : u"<sin casilla>"_s;
}

bool Liquidacion::booEscribible(PantallaApartado& pagina, int indice) {
  edText* c = caja(pagina, indice);
  // An index without a box also answers false.
  return c && !c->booDeSalida() && c->isEnabled();
}

bool Liquidacion::booHabilitado(PantallaApartado& pagina, const QString& control, int indice) {
  QWidget* w = pagina.objWidget(control, indice);
  return w && w->isEnabled();
}

void Liquidacion::guardarYReabrir() {
  ASSERT_TRUE(declaracion_->booGuardar(*fichero_));
  // The path is taken before the connection that holds it is replaced. The agent then lets go of
  // the old declaration before the file is opened again, so what is read afterwards comes from the
  // file. Records obtained before this call belong to the old declaration and must be fetched
  // again.
  const QString ruta = fichero_->strRuta();
  agente_.objDeclaracion(nullptr);
  declaracion_.reset();
  fichero_ = std::make_unique<ConexionBD>();
  fichero_->strRuta(ruta);
  ASSERT_TRUE(fichero_->booAbrir());
  declaracion_ = std::make_shared<DatosDeclaracion>(servidor_);
  ASSERT_TRUE(declaracion_->booCargar(*fichero_));
  agente_.objDeclaracion(declaracion_);
  CalcularDeclaracion();
}

}  // namespace quelt::pruebas
