/*
 * Checks what the application server gives out from the definitions base: records, screens, menus,
 * lists, accesses and messages in both languages. A request that cannot be met gives an empty
 * answer and leaves a notice, which waits in the server until colTomarAvisos takes it; nothing is
 * shown to the user at that moment. That is why many tests end by checking that the recorder of
 * interactions has no messages. Tests on the fixture start with the base open, while the last two
 * make their own server to try it with no base and with missing tables.
 */
#include "fuentesprueba.h"
#include "interacciongrabadora.h"
#include "sibling/definicionaccesobd.h"
#include "sibling/definicionpantalla.h"
#include "sibling/definicionregistro.h"
#include "sibling/listavalores.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// Opens the server for each test and puts the language back to CAS afterwards, so a test may end
// in EUS without restoring it. The recorder is declared first, so it exists before the server is
// built and until after it is destroyed.
class Servidor : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pruebas::abrirServidor(servidor)); }
  void TearDown() override { servidor.strIdioma(u"CAS"_s); }
  pruebas::InteraccionGrabadora grabadora;
  ServidorAplicaciones servidor;
};

TEST_F(Servidor, LaDeclaracionTieneLosRegistrosYCasillasQueLeeElCatalogo) {
  const DefRegistroPtr raiz = servidor.objDefRegistro(u"DECLARACION"_s, 0, u"DefRegistros"_s);
  ASSERT_TRUE(raiz);
  // A whole declaration is built from the root definition, so the test also covers the nesting of
  // the records and not only that each one is defined.
  RegistroPtr declaracion = raiz->objNuevoRegistro();
  // A field that must exist, with the record it lives in, its number and its type code. Both must
  // match, so a field that kept its name but changed its number or type is caught.
  struct Casilla {
    const char* registro;
    const char* campo;
    qint64 contador;
    const char* tipo;
  };
  for (const Casilla& c : {Casilla{"DAT_IDEN_EMP_G", "CIF", 1, "TX"}, Casilla{"DAT_IDEN_EMP_G", "APEL_NOM", 2, "TX"},
                           Casilla{"REG_FIS", "BANCO", 37, "MR"}, Casilla{"REG_FIS", "ASEGURADORA", 38, "MR"},
                           Casilla{"DAT_IDEN_DEC_G", "FECHA_INI", 482, "FE"}, Casilla{"DAT_IDEN_DEC_G", "FECHA_FIN", 483, "FE"},
                           Casilla{"DECLARACION", "MODELO", 1213, "TX"}, Casilla{"DECLARACION", "PRINT_FECHA", 1221, "TX"},
                           Casilla{"DECLARACION", "PRINT_HORA", 1346, "TX"}, Casilla{"DECLARACION", "FICHERO_ANTERIOR", 1229, "TX"}}) {
    SCOPED_TRACE(c.campo);
    RegistroPtr r = RegistroDatos::objRegistroDeclaracion(declaracion, QString::fromUtf8(c.registro));
    // Stops the test, since the next line would go through a null record.
    ASSERT_TRUE(r);
    const DefinicionCampo* campo = r->objDefinicion()->objCampo(QString::fromUtf8(c.campo));
    ASSERT_TRUE(campo);
    EXPECT_EQ(campo->lngContador(), c.contador);
    EXPECT_EQ(campo->objTipo().strCodigo(), QString::fromUtf8(c.tipo));
  }
  // These are asked directly of the root and so must be its children; the lists below are searched
  // for in the whole tree.
  for (const char* registro : {"REP_LEGALES", "LIQ_RDO_G", "DEBE_200", "HABER_201", "COR_G"})
    EXPECT_TRUE(declaracion->objRegistro(QString::fromUtf8(registro))) << registro;
  for (const char* lista : {"OBSERVACIONES", "SOCIOS_LST", "REL_ADM_LST", "REL_EST_LST"})
    EXPECT_TRUE(RegistroDatos::objListaDeclaracion(declaracion, QString::fromUtf8(lista))) << lista;
  // The deduction rows live in the lists of their kinds, which share the
  // table DETALLE_DEDUCCION of the declaration file, each under its CLAVE.
  const DefinicionCampo* filas = servidor.objDefRegistro(u"DED_COMP_BAS"_s)->objCampo(u"DED_COMP_BAS_LST"_s);
  ASSERT_TRUE(filas);
  // Since the kinds share one table, the filter is what separates their rows: this list holds
  // those whose CLAVE is COMP_BAS.
  EXPECT_EQ(filas->strTabla(), u"DETALLE_DEDUCCION"_s);
  EXPECT_EQ(filas->strFiltroCampo(), u"CLAVE"_s);
  EXPECT_EQ(filas->strFiltroValor(), u"COMP_BAS"_s);
  EXPECT_TRUE(RegistroDatos::objListaDeclaracion(declaracion, u"DED_COMP_BAS_LST"_s));
  const DefRegistroPtr cabecera = servidor.objDefRegistro(u"CABECERA_DECLARACION"_s);
  ASSERT_TRUE(cabecera);
  EXPECT_EQ(cabecera->intNumCampos(), 16);
  EXPECT_TRUE(cabecera->objCampo(u"TAMAÑO"_s)->objTipo().booEntero());
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

// Each kind of request is made with a name that does not exist, in both languages. The title of
// the notice is the name of the operation, the same in either language; only the text is
// translated.
TEST_F(Servidor, UnaDefinicionQueNoExisteSeGuardaComoAvisoYDaNuloSinMostrarNada) {
  struct Caso {
    const char* titulo;
    // The two kinds of answer differ: definitions come back null, while the lists come back as an
    // object with no elements, so their callers can ask for the count without checking first.
    std::function<bool()> pedir;  // true when the answer is empty
    QString cas;
    QString eus;
  };
  const Caso casos[] = {
      {"objDefRegistro", [&] { return !servidor.objDefRegistro(u"NO_EXISTE"_s); },
       u"No existe la definición de registro 'NO_EXISTE'."_s, u"Ez dago 'NO_EXISTE' erregistroaren definiziorik."_s},
      {"objDefAccesoBD", [&] { return !servidor.objDefAccesoBD(u"NO_EXISTE"_s); },
       u"No existe la definición de acceso 'NO_EXISTE'."_s, u"Ez dago 'NO_EXISTE' sarbidearen definiziorik."_s},
      {"objDefPantalla", [&] { return !servidor.objDefPantalla(u"NO_EXISTE"_s); },
       u"No existe la definición de pantalla 'NO_EXISTE'."_s, u"Ez dago 'NO_EXISTE' pantailaren definiziorik."_s},
      {"objListaValores", [&] { return servidor.objListaValores(u"NO_EXISTE"_s)->lngNumElementos() == 0; },
       u"No existe la lista de valores 'NO_EXISTE'."_s, u"Ez dago 'NO_EXISTE' balio-zerrendarik."_s},
      {"objListaAuxiliar", [&] { return servidor.objListaAuxiliar(u"NO_EXISTE"_s)->lngNumElementos() == 0; },
       u"No existe la lista auxiliar 'NO_EXISTE'."_s, u"Ez dago 'NO_EXISTE' zerrenda laguntzailerik."_s},
  };
  int avisados = 0;
  // The callback runs when the first notice arrives in an empty store. Each case takes its notice
  // before the next one asks, so it runs for all of them: five cases in two languages make ten
  // calls.
  servidor.alAvisar([&] { ++avisados; });
  for (const char* idioma : {"CAS", "EUS"}) {
    servidor.strIdioma(QString::fromLatin1(idioma));
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.titulo) + " " + idioma);
      EXPECT_TRUE(c.pedir());
      EXPECT_TRUE(servidor.booHayAvisos());
      const QList<Resultado> avisos = servidor.colTomarAvisos();
      // Must stop on a mismatch, because the next lines read the first element.
      ASSERT_EQ(avisos.size(), 1);
      EXPECT_EQ(avisos[0].strTitulo(), QString::fromLatin1(c.titulo));
      EXPECT_EQ(avisos[0].strMensaje(), QByteArrayView(idioma) == "EUS" ? c.eus : c.cas);
      // Taking the notices empties the store, so a second call gives nothing.
      EXPECT_FALSE(servidor.booHayAvisos());
      EXPECT_TRUE(servidor.colTomarAvisos().isEmpty());
    }
  }
  // Told once for each time the notices went from none to some.
  EXPECT_EQ(avisados, 2 * int(std::size(casos)));
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

// Four failed requests leave three notices, because the third repeats the first. It is recognised
// even with another notice in between, so the comparison is with all those waiting and not just
// with the latest.
TEST_F(Servidor, UnAvisoIgualAOtroQueNoSeHaTomadoSeGuardaUnaVez) {
  int avisados = 0;
  servidor.alAvisar([&] { ++avisados; });
  EXPECT_EQ(servidor.objDefRegistro(u"NO_EXISTE"_s), nullptr);
  EXPECT_EQ(servidor.objDefPantalla(u"NO_EXISTE"_s), nullptr);
  EXPECT_EQ(servidor.objDefRegistro(u"NO_EXISTE"_s), nullptr);
  // The same operation with another name gives another text, so this counts as a different notice.
  EXPECT_EQ(servidor.objDefRegistro(u"TAMPOCO"_s), nullptr);
  const QList<Resultado> avisos = servidor.colTomarAvisos();
  ASSERT_EQ(avisos.size(), 3);
  EXPECT_EQ(avisos[0].strTitulo(), u"objDefRegistro"_s);
  EXPECT_EQ(avisos[1].strTitulo(), u"objDefPantalla"_s);
  EXPECT_TRUE(avisos[2].strMensaje().contains(u"TAMPOCO"_s));
  // Three notices were kept but the callback ran once, for the change from none to some.
  EXPECT_EQ(avisados, 1);
  // Taken, the same failure is kept again.
  EXPECT_EQ(servidor.objDefRegistro(u"NO_EXISTE"_s), nullptr);
  // Repeats are only dropped while the first is still waiting; after it was taken, the failure is
  // told again and the callback runs a second time.
  EXPECT_EQ(servidor.colTomarAvisos().size(), 1);
  EXPECT_EQ(avisados, 2);
  // A definition that exists leaves none.
  EXPECT_TRUE(servidor.objDefRegistro(u"DECLARACION"_s));
  EXPECT_FALSE(servidor.booHayAvisos());
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST_F(Servidor, LosMensajesSeDanEnElIdiomaPedidoOEnElActual) {
  EXPECT_EQ(servidor.strMensaje(u"GENERAL"_s, u"00100"_s), u"Aviso"_s);
  // The group is found in any letter case, and the number may be given as 100 or as the text
  // "00100".
  EXPECT_EQ(servidor.strMensaje(u"general"_s, 100, u"EUS"_s), u"Abisua"_s);
  // An empty language means the current one, and the last argument chooses another table of
  // messages.
  EXPECT_EQ(servidor.strMensaje(u"ATENCI"_s, u"12"_s, {}, u"MENSAJESLARGOS"_s), u"Atención a consultas"_s);
  EXPECT_EQ(servidor.strMensaje(u"GENERAL"_s, u"1"_s, {}, u"MENSAJES_VALIDACION"_s), u"Dato obligatorio."_s);
  servidor.strIdioma(u"eus"_s);
  EXPECT_EQ(servidor.strIdioma(), u"EUS"_s);
  EXPECT_EQ(servidor.strMensaje(u"MDI"_s, u"2"_s), u"Sozietateen gaineko Zerga 2003"_s);
  // An unknown language is not kept and does not leave the previous one, EUS, in force: the server
  // goes back to CAS.
  servidor.strIdioma(u"XYZ"_s);
  EXPECT_EQ(servidor.strIdioma(), u"CAS"_s);
  // A number the group lacks gives an empty text.
  EXPECT_EQ(servidor.strMensaje(u"MDI"_s, u"999"_s), QString());
}

// The orders are looked for by their tag, so entries may be added to the menu without breaking the
// test; only the place and captions of SALIR are fixed.
TEST_F(Servidor, ElMenuPrincipalLlevaLasOrdenesDeLaVentanaPrincipal) {
  const QList<DefinicionMenu> menus = servidor.colDefMenus(u"MAIN"_s, u"DefMenus"_s);
  ASSERT_FALSE(menus.isEmpty());
  QStringList tags;
  for (const DefinicionMenu& m : menus) tags.append(m.strTag);
  for (const char* orden : {"ABRIR", "SALIR", "IDIOMACAS", "IDIOMAEUS", "ATCONSULTAS", "GUARDARCOPIA", "RESTAURARCOPIA",
                            "RECTIFICACION", "REQUERIMIENTO", "RECURSO", "ABRIR_MENU_01", "ABRIR_MENU_06"})
    EXPECT_TRUE(tags.contains(QString::fromUtf8(orden))) << orden;
  const auto salir = std::find_if(menus.begin(), menus.end(), [](const DefinicionMenu& m) { return m.strTag == u"SALIR"; });
  EXPECT_EQ(salir->strMenu, u"mnuDeclaracion"_s);
  EXPECT_EQ(salir->intIndice, 9);
  EXPECT_EQ(salir->strCaption(), u"&Salir"_s);
  EXPECT_EQ(salir->strCaption(u"EUS"_s), u"&Irten"_s);
  // The comparison is strict, so two entries with the same order number still count as sorted.
  EXPECT_TRUE(std::is_sorted(menus.begin(), menus.end(),
                             [](const DefinicionMenu& a, const DefinicionMenu& b) { return a.intOrden < b.intOrden; }));
}

TEST_F(Servidor, LaListaDeProvinciasTieneSusCodigos) {
  const ListaValoresPtr provincias = servidor.objListaValores(u"LISTAPROVINCIAS"_s);
  ASSERT_EQ(provincias->lngNumElementos(), 52);
  // The text is found without regard to outer blanks or letter case. The result is a position
  // counted from 1, which strCodigo and strTexto then take.
  const int tarvena = provincias->intBuscarTexto(u" tarvena "_s);
  ASSERT_GT(tarvena, 0);
  EXPECT_EQ(provincias->strCodigo(tarvena), u"48"_s);
  EXPECT_EQ(provincias->strTexto(provincias->intBuscarCodigo(u"01"_s), u"EUS"_s), u"ARABA"_s);
  // The same provinces are also reachable as an auxiliary list under another name, with the same
  // number of elements.
  EXPECT_EQ(servidor.objListaAuxiliar(u"DPROV"_s)->intNumElementos(), 52);
}

TEST_F(Servidor, CadaPantallaEsUnaDefinicionNuevaYSusCajasSeBuscanPorControl) {
  // The tables are named here and left to their defaults in the next call; both must find the same
  // screen.
  DefPantallaPtr a = servidor.objDefPantalla(u"DECLARACION"_s, u"DefPantallas"_s, u"DefPantallas_DefRegistros"_s);
  DefPantallaPtr b = servidor.objDefPantalla(u"DECLARACION"_s);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->colRegistros(), QStringList{u"DECLARACION"_s});
  // A box is identified by the name of its control, in any letter case, together with its index:
  // the same name with index 1 finds nothing.
  CampoPantalla* caja = a->BuscarCampoControl(u"CHKRENUNCIA"_s, 0);
  ASSERT_TRUE(caja);
  EXPECT_EQ(caja->strCampo(), u"RENUNCIA_DEVOLUCION"_s);
  EXPECT_EQ(caja->intIndiceEtiqueta(), 25);
  // The search by field gives the same object and not a copy, so a change made through either is
  // seen by both.
  EXPECT_EQ(a->objCampoPorNombre(u"renuncia_devolucion"_s), caja);
  EXPECT_EQ(a->BuscarCampoControl(u"chkRenuncia"_s, 1), nullptr);
  // Two requests for one screen must not share their boxes. If they did, disabling this one for
  // the first caller would disable it for the second too.
  caja->booDeshabilitado(true);
  EXPECT_FALSE(b->BuscarCampoControl(u"chkRenuncia"_s, 0)->booDeshabilitado());
  EXPECT_EQ(a->strTitulo(u"EUS"_s), u"Aitorpenaren laburpena"_s);
}

TEST_F(Servidor, LasColumnasDeUnaListaVienenEnSuOrden) {
  const QList<DefinicionColumna> columnas = servidor.colDefLista(u"LISTA_DECLARACIONES"_s, u"DEFLISTAS"_s);
  // The size is asserted first because the columns are then read by position.
  ASSERT_EQ(columnas.size(), 8);
  EXPECT_EQ(columnas[0].strOrigenDato, u"NIF"_s);
  EXPECT_EQ(columnas[1].strOrigenDato, u"NOMBRE"_s);
  const DefRegistroPtr cabecera = servidor.objDefRegistro(u"CABECERA_DECLARACION"_s);
  // Every column must name a field of the header record, since the two definitions are kept apart
  // and a renamed field would leave its column without a source.
  for (const DefinicionColumna& c : columnas) EXPECT_TRUE(cabecera->objCampo(c.strOrigenDato)) << c.strOrigenDato.toStdString();
}

TEST_F(Servidor, LosAccesosConocenSuTablaSusClavesYSuOrden) {
  const DefAccesoPtr acceso = servidor.objDefAccesoBD(u"CABECERA_DECLARACION"_s, u"DefAccesoBD"_s);
  ASSERT_TRUE(acceso);
  EXPECT_EQ(acceso->strTabla(), u"T_CABECERAS_DECLARACION"_s);
  EXPECT_EQ(acceso->strBase(), u"QUELTW03"_s);
  // Keys are chosen by number: key 1 needs both the file and its type, key 2 only the type. The
  // order of the fields in each is checked as well.
  EXPECT_EQ(acceso->colCamposClave(1), (QStringList{u"FICHERO"_s, u"TIPO_FICHERO"_s}));
  EXPECT_EQ(acceso->colCamposClave(2), QStringList{u"TIPO_FICHERO"_s});
  const DefAccesoPtr partida = servidor.objDefAccesoBD(u"PARTIDAVALOR"_s);
  // A field may have another name in its table: CONTADOR is stored in the column CONTADORPARTIDA.
  EXPECT_EQ(partida->strColumna(u"CONTADOR"_s), u"CONTADORPARTIDA"_s);
}

TEST(ServidorSinBase, SinBaseDeDefinicionesGuardaUnAvisoPorOperacionYNoMuestraNada) {
  pruebas::InteraccionGrabadora grabadora;
  ServidorAplicaciones servidor;
  // The server is started but no definitions base is opened, so each request below meets the same
  // failure.
  servidor.Inicializar(500);
  EXPECT_EQ(servidor.objDefRegistro(u"DECLARACION"_s), nullptr);
  EXPECT_EQ(servidor.strMensaje(u"MDI"_s, 2), QString());
  // Asks for another message than the line before, but the notice names only the operation and the
  // closed base, so both are equal and one is kept. Four requests thus leave three notices.
  EXPECT_EQ(servidor.strMensaje(u"MDI"_s, 3), QString());
  EXPECT_EQ(servidor.objListaValores(u"LISTAPROVINCIAS"_s)->lngNumElementos(), 0);
  // Called before the notices are taken, to show that they outlive the closing.
  servidor.Terminar();
  // Closing keeps what was not taken.
  const QList<Resultado> avisos = servidor.colTomarAvisos();
  QStringList titulos;
  for (const Resultado& r : avisos) {
    titulos << r.strTitulo();
    EXPECT_EQ(r.strMensaje(), u"La base de datos de definiciones no está abierta."_s);
  }
  EXPECT_EQ(titulos, (QStringList{u"objDefRegistro"_s, u"strMensaje"_s, u"objListaValores"_s}));
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST(ServidorSinBase, UnaTablaDeDefinicionesQueFaltaSeAvisaConSuNombre) {
  pruebas::InteraccionGrabadora grabadora;
  ServidorAplicaciones servidor;
  ASSERT_TRUE(pruebas::abrirServidor(servidor));
  // A missing table gives an empty list, just as an unknown list could, so the notice is what
  // tells the two apart.
  EXPECT_TRUE(servidor.colDefLista(u"CUALQUIERA"_s, u"NO_HAY_TABLA"_s).isEmpty());
  const QList<Resultado> avisos = servidor.colTomarAvisos();
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_EQ(avisos[0].strTitulo(), u"colDefLista"_s);
  // Only the beginning is compared; what follows the line break is left open by the test.
  EXPECT_TRUE(avisos[0].strMensaje().startsWith(u"No se puede leer la tabla de definiciones 'NO_HAY_TABLA'.\n"_s))
      << avisos[0].strMensaje().toStdString();
  // A definition whose parts cannot be read is missing, not empty: a record
  // whose fields table is not there (DefAccesoBD names records, and has no
  // DefAccesoBD_Campos), a screen whose bindings table is not there.
  EXPECT_EQ(servidor.objDefRegistro(u"CABECERA_DECLARACION"_s, 0, u"DefAccesoBD"_s), nullptr);
  EXPECT_EQ(servidor.objDefPantalla(u"DECLARACION"_s, u"DefPantallas"_s, u"NO_HAY_TABLA"_s), nullptr);
  QStringList textos;
  // Keeps the first line of each notice, which names the table. The two failures are expected in
  // the order of the requests.
  for (const Resultado& r : servidor.colTomarAvisos()) textos << r.strMensaje().section(u'\n', 0, 0);
  EXPECT_EQ(textos, (QStringList{u"No se puede leer la tabla de definiciones 'DefAccesoBD_Campos'."_s,
                                 u"No se puede leer la tabla de definiciones 'NO_HAY_TABLA'."_s}));
  // Read again with its own tables, each is whole.
  EXPECT_TRUE(servidor.objDefRegistro(u"CABECERA_DECLARACION"_s));
  // The earlier failure is not remembered: the same screen is found as soon as it is asked for
  // with tables that exist.
  EXPECT_TRUE(servidor.objDefPantalla(u"DECLARACION"_s));
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

}  // namespace
