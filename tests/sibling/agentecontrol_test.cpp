/*
 * Checks the agent that calculates, validates and looks things up for an open declaration, on the
 * small set of definitions EntornoCalculo provides. Tests put values in named records of the
 * declaration, run the calculation or ask the agent directly, and read totals, states and messages
 * back. A page works on copies of those records, so its results reach the declaration only through
 * CopiarDesde. Codes, texts and check characters come back through reference arguments, which is
 * why many cases also check what a failed call leaves in them.
 */
#include "entornocalculo.h"
#include "interacciongrabadora.h"

#include "sibling/calculadorapantalla.h"
#include "sibling/coleccionregistros.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionregistro.h"
#include "sibling/indicadorprogreso.h"
#include "sibling/informevalidacion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <vector>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

class AgenteControlTest : public ::testing::Test {
 protected:
  // The record is the declaration's own, not a copy: writing through the pointer changes what the
  // next calculation sees.
  RegistroPtr registro(const QString& nombre) { return RegistroDatos::objRegistroDeclaracion(entorno_.raiz(), nombre); }
  ListaPtr lista(const QString& nombre) { return RegistroDatos::objListaDeclaracion(entorno_.raiz(), nombre); }
  // Mode "1" both calculates and validates; no progress indicator is passed.
  void calcular(InformeValidacion& informe, const QString& modo = u"1"_s) {
    entorno_.agente().objControlCalculos().CalcularDeclaracion(informe, nullptr, modo);
  }

  // Declared before entorno_, so it is built first and destroyed last and covers the whole life of
  // the environment.
  InteraccionGrabadora grabadora_;
  // The persons the test records name: the rows of FILAS and of SOCIOS_LST.
  EntornoCalculo entorno_{[](BaseDefinicionesPrueba& base) {
    // Each row says which field of a record supplies which datum of a person. INM_LST has no row
    // for DOMICILIO, so a person taken from FILAS brings no address;
    // CopiaLosDatosDeUnaPersonaYaConocida relies on that.
    base.tabla(u"DefPersonas"_s, {u"REGISTRO"_s, u"PERSONA"_s, u"DATO"_s, u"CAMPO"_s},
               {{u"INM_LST"_s, u"1"_s, u"NIF"_s, u"NIF"_s},
                {u"INM_LST"_s, u"1"_s, u"NOMBRE"_s, u"NOMBRE"_s},
                {u"SOCIO_LST"_s, u"1"_s, u"NIF"_s, u"NIF"_s},
                {u"SOCIO_LST"_s, u"1"_s, u"NOMBRE"_s, u"NOMBRE"_s},
                {u"SOCIO_LST"_s, u"1"_s, u"DOMICILIO"_s, u"DOMICILIO"_s}});
  }};
};

// Keeps each progress line in order, so a test can count the phases that were announced.
class Progreso final : public IndicadorProgreso {
 public:
  void strMensaje(const QString& m) override { lineas.append(m); }
  QStringList lineas;
};

}  // namespace

TEST_F(AgenteControlTest, LaCalculadoraDeUnaPaginaYLaDeclaracionDanLosMismosTotales) {
  // The expenses go into the declaration before the copies are made; the sales are later typed in
  // the copy only.
  poner(entorno_.raiz(), u"PYG"_s, {{u"GASTOS"_s, u"100"_s}});
  InformeValidacion informe;
  calcular(informe);
  // The page of incomes holds copies of ING and PYG.
  ColeccionRegistros copias;
  // Independent copies: what the page writes or calculates leaves the declaration's ING and PYG as
  // they were.
  copias.Agregar(registro(u"ING"_s)->objCopia(0));
  copias.Agregar(registro(u"PYG"_s)->objCopia(0));
  // Typed with a decimal comma; the calculated total comes back with a point and no trailing zero,
  // 1250.4.
  copias.objElemento(u"ING"_s)->strValor(u"VENTAS"_s, u"1250,40"_s);
  const auto calculadora = entorno_.agente().objCalculadora(u"INGRESOS"_s);
  EXPECT_EQ(calculadora->strPantalla(), u"INGRESOS"_s);
  calculadora->Calcular(copias, entorno_.raiz());
  EXPECT_EQ(copias.objElemento(u"ING"_s)->strValor(u"TOTAL"_s), u"1250.4"_s);
  // 1250.4 less the expenses of 100. The sales exist only in the copy of ING, so the profit must
  // have been taken from the page's records and not from the declaration.
  EXPECT_EQ(copias.objElemento(u"PYG"_s)->strValor(u"BENEFICIO"_s), u"1150.4"_s);
  // Accepted: the opener copies back and the declaration is calculated.
  registro(u"ING"_s)->CopiarDesde(*copias.objElemento(u"ING"_s));
  registro(u"PYG"_s)->CopiarDesde(*copias.objElemento(u"PYG"_s));
  calcular(informe);
  EXPECT_EQ(registro(u"PYG"_s)->strValor(u"BENEFICIO"_s), u"1150.4"_s);
  // LIQ is not among the page's copies; its figure comes from calculating the declaration after
  // the copy back.
  EXPECT_EQ(registro(u"LIQ"_s)->strValor(u"CUOTA"_s), u"373.88"_s);  // 32.5 % of 1150.40
  EXPECT_TRUE(grabadora_.mensajes().isEmpty());
}

TEST_F(AgenteControlTest, LosModosDelCalculoYLosEstados) {
  // Sales of 5 less returns of 9 give the total of -4, and returns above sales also break a
  // validation rule, which is the one message expected.
  poner(entorno_.raiz(), u"ING"_s, {{u"VENTAS"_s, u"5"_s}, {u"DEVOLUCIONES"_s, u"9"_s}});
  poner(entorno_.raiz(), u"REG_FIS"_s, {{u"SOC_PATR"_s, u"1"_s}, {u"ENT_TRAN_FIS_INT"_s, u"1"_s}});
  poner(entorno_.raiz(), u"DECLARACION"_s, {{u"MODELO"_s, u"200"_s}});
  struct Caso {
    QString modo;
    bool calcula;
    qint32 mensajes;
  };
  // Mode "0" only calculates, "2" only validates, and "1" and "6" do both.
  for (const Caso& caso : std::vector<Caso>{{u"0"_s, true, 0}, {u"2"_s, false, 1}, {u"1"_s, true, 1}, {u"6"_s, true, 1}}) {
    SCOPED_TRACE(caso.modo.toStdString());
    // Clears the -4 of the pass before, so that mode "2", which calculates nothing, must leave the
    // total empty.
    registro(u"ING"_s)->EstablecerNulo(u"TOTAL"_s);
    // The calculation turns state 14 on; reset here, it shows whether this pass calculated.
    entorno_.declaracion().booEstado14(false);
    InformeValidacion informe;
    bool errores = false;
    Progreso progreso;
    entorno_.agente().objControlCalculos().CalcularDeclaracion(informe, &progreso, caso.modo, &errores);
    EXPECT_EQ(registro(u"ING"_s)->strValor(u"TOTAL"_s), caso.calcula ? u"-4"_s : u""_s);
    EXPECT_EQ(entorno_.declaracion().booEstado14(), caso.calcula);
    EXPECT_EQ(informe.lngNumMensajes(), caso.mensajes);
    EXPECT_EQ(errores, caso.mensajes > 0);
    // One line for calculating and one for validating: one in modes "0" and "2", two in modes "1"
    // and "6".
    EXPECT_EQ(progreso.lineas.size(), (caso.calcula ? 1 : 0) + (caso.modo != u"0"_s ? 1 : 0));
  }
  // Read after the loop, these states are the ones left by the last mode, "6".
  EXPECT_FALSE(entorno_.declaracion().booEstado15());
  EXPECT_TRUE(entorno_.declaracion().booEstado17());
  EXPECT_FALSE(entorno_.declaracion().booEstado18());
}

TEST_F(AgenteControlTest, ElTextoDeUnMensajeEnLosDosIdiomas) {
  poner(entorno_.raiz(), u"ING"_s, {{u"VENTAS"_s, u"5"_s}, {u"DEVOLUCIONES"_s, u"9"_s}});
  // The digits 1234567 take 4 as their check digit, so a final 8 makes the number wrong and brings
  // the second message.
  poner(entorno_.raiz(), u"LIQ"_s, {{u"NIF"_s, u"B12345678"_s}});
  poner(entorno_.raiz(), u"DECLARACION"_s, {{u"MODELO"_s, u"201"_s}});
  InformeValidacion informe;
  calcular(informe);
  // Has to stop the test on a mismatch: the loop below indexes the expected texts by message
  // number, and a third message would read past the list.
  ASSERT_EQ(informe.lngNumMensajes(), 2);
  struct Caso {
    QString idioma;
    QStringList textos;
  };
  const std::vector<Caso> casos = {
      {u"CAS"_s, {u"Las devoluciones superan a las ventas. "_s, u"El NIF no es correcto. (LIQ)"_s}},
      {u"EUS"_s, {u"Itzulketak salmentak baino handiagoak dira. "_s, u"IFZ ez da zuzena. (LIQ)"_s}},
  };
  for (const auto& caso : casos) {
    // The report was filled once, before either language was set, so a message must find its text
    // when asked and not when it is raised.
    entorno_.servidor().strIdioma(caso.idioma);
    for (qint32 i = 1; i <= informe.lngNumMensajes(); ++i) {
      EXPECT_EQ(informe.objMensaje(i)->strTexto(entorno_.servidor()), caso.textos[i - 1]);
    }
  }
  // With no message number the text given is used itself, its outer blanks reduced to a single
  // leading one.
  const MensajeValidacion sinNumero(u"ING"_s, u""_s, u"ING"_s, u"VENTAS"_s, u"  solo esto  "_s);
  EXPECT_EQ(sinNumero.strTexto(entorno_.servidor()), u" solo esto"_s);
}

TEST_F(AgenteControlTest, BuscaValoresDeListaEnLosDosSentidos) {
  // A code, when given, decides: its text replaces whatever was there. Without a code the text is
  // searched for and fills the code, but stays as typed. When nothing is found both keep their
  // values.
  struct Caso {
    QString codigo;
    QString texto;
    QString idioma;
    QString lista;
    bool encontrado;
    QString codigoFinal;
    QString textoFinal;
  };
  const std::vector<Caso> casos = {
      {u""_s, u"Tarvena"_s, u"CAS"_s, u"LISTAPROVINCIAS"_s, true, u"48"_s, u"Tarvena"_s},
      {u""_s, u"  alava "_s, u"CAS"_s, u"LISTAPROVINCIAS"_s, true, u"01"_s, u"  alava "_s},  // accents and case
      {u""_s, u"Araba"_s, u"CAS"_s, u"LISTAPROVINCIAS"_s, true, u"01"_s, u"Araba"_s},       // the other language
      {u""_s, u"Madrid"_s, u"CAS"_s, u"LISTAPROVINCIAS"_s, false, u""_s, u"Madrid"_s},
      {u"011"_s, u""_s, u"EUS"_s, u"LISTAPAISES"_s, true, u"011"_s, u"Frantzia"_s},
      {u"011"_s, u"viejo"_s, u"CAS"_s, u"LISTAPAISES"_s, true, u"011"_s, u"Francia"_s},
      {u"999"_s, u"viejo"_s, u"CAS"_s, u"LISTAPAISES"_s, false, u"999"_s, u"viejo"_s},
      {u""_s, u""_s, u"CAS"_s, u"LISTAPAISES"_s, false, u""_s, u""_s},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE((caso.codigo + u'/' + caso.texto).toStdString());
    // Working copies, because the search writes its results into both arguments.
    QString codigo = caso.codigo;
    QString texto = caso.texto;
    EXPECT_EQ(entorno_.agente().booBuscarValorLista(codigo, texto, caso.idioma, caso.lista, caso.lista),
              caso.encontrado);
    EXPECT_EQ(codigo, caso.codigoFinal);
    EXPECT_EQ(texto, caso.textoFinal);
  }
  // Unlike the search, this replaces the text with the list's own spelling in the language asked
  // for: "alava" becomes "Álava" in CAS and "Araba" in EUS. A text not in the list stays as it is.
  struct Normal {
    QString texto;
    QString idioma;
    QString resultado;
    bool encontrado;
  };
  for (const auto& n : std::vector<Normal>{{u"  ALAVA"_s, u"CAS"_s, u"Álava"_s, true},
                                           {u"alava"_s, u"EUS"_s, u"Araba"_s, true},
                                           {u"Tarvenia"_s, u"CAS"_s, u"Tarvenia"_s, false}}) {
    QString texto = n.texto;
    // Starts as the opposite of what is expected, so the call has to set it whether it finds the
    // text or not.
    bool encontrado = !n.encontrado;
    entorno_.agente().NormalizarValorLista(texto, n.idioma, u"LISTAPROVINCIAS"_s, u"LISTAPROVINCIAS"_s, encontrado);
    EXPECT_EQ(texto, n.resultado);
    EXPECT_EQ(encontrado, n.encontrado);
  }
  // An unknown list is shown once by the server and found nowhere.
  QString codigo;
  QString texto = u"x"_s;
  EXPECT_FALSE(entorno_.agente().booBuscarValorLista(codigo, texto, u"CAS"_s, u"NO_EXISTE"_s));
}

TEST_F(AgenteControlTest, CopiaLosDatosDeUnaPersonaYaConocida) {
  const ListaPtr filas = lista(u"FILAS"_s);
  auto fila = filas->objAgregarNuevo();
  fila->strValor(u"NIF"_s, u"12345678Z"_s);
  fila->strValor(u"NOMBRE"_s, u"Ana Pérez"_s);
  fila->strValor(u"FECHA"_s, u"20030115"_s);
  fila->strValor(u"CLAVE_INSERCION"_s, u"2003011512000001"_s);
  const ListaPtr socios = lista(u"SOCIOS_LST"_s);
  auto socio = socios->objAgregarNuevo();
  socio->strValor(u"NIF"_s, u" 12345678-z"_s);  // the same person: the first one counts
  socio->strValor(u"NOMBRE"_s, u"Otra"_s);
  socio = socios->objAgregarNuevo();
  socio->strValor(u"NIF"_s, u"B12345674"_s);
  socio->strValor(u"NOMBRE"_s, u"Empresa SA"_s);
  socio->strValor(u"DOMICILIO"_s, u"Calle Mayor 1"_s);
  InformeValidacion informe;
  // Three rows give two persons: the first two rows have the same NIF once blanks, hyphen and case
  // are ignored.
  calcular(informe);
  const ListaPtr personas = entorno_.declaracion().objListaPersonas();
  ASSERT_TRUE(personas);
  ASSERT_EQ(personas->lngNumElementos(), 2);
  // The search answers with a position counted from 1, and 0 means not found.
  EXPECT_EQ(personas->lngBuscar(u"NIF"_s, u"B12345674"_s), 2);
  EXPECT_EQ(personas->lngBuscar(u"NIF"_s, u"X0000000T"_s), 0);

  // A detail page of a partner imports the first person: name copied, the
  // row key and the fields the person lacks left as they are.
  ColeccionRegistros pagina;
  // Made from the list's definition without being added to the list, like a detail page that has
  // not been accepted yet.
  const RegistroPtr nuevo = socios->objDefinicion()->objNuevoRegistro();
  nuevo->strValor(u"CLAVE_INSERCION"_s, u"2003020100000042"_s);
  nuevo->strValor(u"DOMICILIO"_s, u"Plaza 2"_s);
  pagina.Agregar(nuevo);
  EXPECT_TRUE(entorno_.agente().CopiarDatosPersona(pagina, u"SOCIO_LST"_s, 1));
  EXPECT_EQ(nuevo->strValor(u"NOMBRE"_s), u"Ana Pérez"_s);
  EXPECT_EQ(nuevo->strValor(u"NIF"_s), u"12345678Z"_s);
  EXPECT_EQ(nuevo->strValor(u"DOMICILIO"_s), u"Plaza 2"_s);
  EXPECT_EQ(nuevo->strValor(u"CLAVE_INSERCION"_s), u"2003020100000042"_s);
  // Person 2 comes from SOCIOS_LST and has an address, so this time "Plaza 2" is replaced.
  EXPECT_TRUE(entorno_.agente().CopiarDatosPersona(pagina, u"SOCIO_LST"_s, 2));
  EXPECT_EQ(nuevo->strValor(u"DOMICILIO"_s), u"Calle Mayor 1"_s);
  // Two persons are known, so 3 is past the end; on the next line the page has no record of the
  // name given. Both calls fail.
  EXPECT_FALSE(entorno_.agente().CopiarDatosPersona(pagina, u"SOCIO_LST"_s, 3));
  EXPECT_FALSE(entorno_.agente().CopiarDatosPersona(pagina, u"OTRO"_s, 1));
}

TEST_F(AgenteControlTest, ComprobacionesDelNumeroDeIdentificacion) {
  QString resultado = u"sin tocar"_s;
  // 12345678 leaves 14 when divided by 23, and 14 stands for Z in the NIF letter table.
  EXPECT_TRUE(entorno_.agente().booComprobarNIF(u"12345678"_s, false, resultado));
  EXPECT_EQ(resultado, u"Z"_s);
  // For the digits 1234567 the even places add up to 12 and the doubled odd ones, digit by digit,
  // to 14. The total of 26 needs 4 to reach the next ten, and the fourth check letter is D.
  EXPECT_TRUE(entorno_.agente().booComprobarNIF(u"G1234567"_s, true, resultado));
  EXPECT_EQ(resultado, u"D"_s);
  resultado = u"sin tocar"_s;
  // A number that cannot be completed returns false and leaves the result alone; callers must look
  // at the return value first.
  EXPECT_FALSE(entorno_.agente().booComprobarNIF(u"Z12"_s, false, resultado));
  EXPECT_EQ(resultado, u"sin tocar"_s);
  QString tipo;
  bool valido = false;
  // A leading X counts as 0: 1234567 leaves 19 when divided by 23, which is L. Small letters are
  // accepted, and the type is still "NIF".
  entorno_.agente().ClasificarNIF(u"x1234567l"_s, tipo, valido);
  EXPECT_EQ(tipo, u"NIF"_s);
  EXPECT_TRUE(valido);
  // Type and validity are separate answers: the form is that of a CIF although its check digit
  // should be 4, not 0.
  entorno_.agente().ClasificarNIF(u"B12345670"_s, tipo, valido);
  EXPECT_EQ(tipo, u"CIF"_s);
  EXPECT_FALSE(valido);

  EXPECT_EQ(entorno_.agente().strLetraNIF(), u""_s);
  // The leading blank and the small letter are deliberate: the answer is still a capital G.
  poner(entorno_.raiz(), u"DAT_IDEN_EMP_G"_s, {{u"CIF"_s, u" g12345674"_s}});
  EXPECT_EQ(entorno_.agente().strLetraNIF(), u"G"_s);
}

TEST_F(AgenteControlTest, SabeSiUnaPantallaTieneDatosYLosBorra) {
  EXPECT_FALSE(entorno_.agente().booPantallaConDatos(u"SOCIOS"_s, true, nullptr, false));
  lista(u"SOCIOS_LST"_s)->objAgregarNuevo()->strValor(u"NIF"_s, u"12345678Z"_s);
  EXPECT_TRUE(entorno_.agente().booPantallaConDatos(u"SOCIOS"_s, true, nullptr, false));
  EXPECT_EQ(lista(u"SOCIOS_LST"_s)->lngNumElementos(), 1);
  poner(entorno_.raiz(), u"ING"_s, {{u"VENTAS"_s, u"1"_s}});
  // The last argument asks for deletion. The result still tells whether there were data before it,
  // so it is true although the list ends up empty.
  EXPECT_TRUE(entorno_.agente().booPantallaConDatos(u"SOCIOS"_s, true, nullptr, true));
  EXPECT_EQ(lista(u"SOCIOS_LST"_s)->lngNumElementos(), 0);
  EXPECT_FALSE(entorno_.agente().booPantallaConDatos(u"SOCIOS"_s, true, nullptr, false));
  EXPECT_EQ(registro(u"ING"_s)->strValor(u"VENTAS"_s), u"1"_s);  // other sections keep theirs
  // The same on a page's records.
  ColeccionRegistros copias;
  copias.Agregar(registro(u"ING"_s)->objCopia(0));
  // With false as second argument the call works on the collection passed in. Only the copy is
  // emptied; the declaration's own ING keeps its sales.
  EXPECT_TRUE(entorno_.agente().booPantallaConDatos(u"INGRESOS"_s, false, &copias, true));
  EXPECT_TRUE(copias.objElemento(u"ING"_s)->booEsNulo(u"VENTAS"_s));
  EXPECT_EQ(registro(u"ING"_s)->strValor(u"VENTAS"_s), u"1"_s);
}

TEST(ControlCalculos, UnaTablaDeReglasQueFaltaSeMuestraYFalla) {
  InteraccionGrabadora grabadora;
  EntornoCalculo entorno;
  {
    // The server's own connection is read-only: the table goes through another.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"estropear"_s);
    db.setDatabaseName(entorno.servidor().objBDLectura().strRuta());
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(QSqlQuery(db).exec(u"DROP TABLE REGLAS_FORMULAS"_s));
    db.close();
  }
  // The block above has already destroyed the connection object and its query; Qt wants no user of
  // a connection left when it is removed.
  QSqlDatabase::removeDatabase(u"estropear"_s);
  // The table is dropped before the rules are loaded here, so the load meets a database without
  // it.
  EXPECT_FALSE(entorno.agente().objControlCalculos().booCargar());
  // The control shows nothing: its caller gets the message to show.
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  const Resultado fallo = entorno.agente().objControlCalculos().objUltimoFallo();
  EXPECT_EQ(fallo.strTitulo(), u"Control de Cálculos"_s);
  EXPECT_TRUE(fallo.strMensaje().contains(
      u"REGLAS_FORMULAS: falta la tabla de reglas en la base de datos de definiciones"_s))
      << fallo.strMensaje().toStdString();
  // Without formulas nothing is computed; the tables that were read still serve.
  poner(entorno.raiz(), u"ING"_s, {{u"VENTAS"_s, u"5"_s}});
  InformeValidacion informe;
  entorno.agente().objControlCalculos().CalcularDeclaracion(informe, nullptr, u"1"_s);
  EXPECT_EQ(valor(entorno.raiz(), u"ING"_s, u"TOTAL"_s), u""_s);
  // Validation still runs without formulas, and its message belongs to the group DECLARACION.
  ASSERT_EQ(informe.lngNumMensajes(), 1);
  EXPECT_EQ(informe.objMensaje(1)->strGrupo(), u"DECLARACION"_s);
}

TEST(ControlCalculos, SinDeclaracionAbiertaNoHaceNada) {
  InteraccionGrabadora grabadora;
  EntornoCalculo entorno;
  // Passing null leaves the agent without a declaration.
  entorno.agente().objDeclaracion(nullptr);
  InformeValidacion informe;
  // Starts true, so the call must set it to false even when it has nothing to calculate.
  bool errores = true;
  entorno.agente().objControlCalculos().CalcularDeclaracion(informe, nullptr, u"1"_s, &errores);
  EXPECT_FALSE(errores);
  EXPECT_EQ(informe.lngNumMensajes(), 0);
  EXPECT_EQ(entorno.agente().strLetraNIF(), u""_s);
}
