/*
 * Exercises the catalogue of declaration sections that clsGestorErrores reads from three GE_
 * tables: how it loads, what it refuses, and how it enables, marks and guards sections. A test
 * writes rows into a test database, makes the server from it, builds the manager on that server
 * and lets it act on a fake window that merely records state. Marking sections from a validation
 * report leaves a state in the catalogue that the later access question consults, and enabling for
 * a model stores the captions which that refusal quotes. Messages go to a recorder, so their
 * wording, number and order can be compared.
 */
#include "declaration_window/logic/clsgestorerrores.h"

#include "imprimirqt.h"
#include "declaration_window/logic/ventanaapartados.h"
#include "definicionesprueba.h"
#include "interacciongrabadora.h"
#include "sibling/informevalidacion.h"
#include "sibling/listaregistros.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

// The declaration window as the catalogue sees it: named controls with
// their state.
class VentanaFalsa final : public VentanaApartados {
 public:
  // The defaults stand for a control nobody has touched. Blue differs from both the black and the
  // dark red that marking uses, so a test can tell an unpainted label from one painted as correct.
  struct Control {
    bool habilitado = true;
    QString tag;
    QString caption;
    QColor color = Qt::blue;  // painted by nobody yet
    bool subrayado = false;
  };

  // Placing the same name and index again replaces the control with a fresh one, including its
  // colour and underline.
  void Poner(const QString& nombre, int indice, const QString& caption = {}) {
    controles.insert(clave(nombre, indice), Control{true, {}, caption});
  }
  // Creates a default control if the key is unknown, so a test that reads a control it never
  // placed sees an enabled one and no failure.
  Control& operator()(const QString& nombre, int indice) { return controles[clave(nombre, indice)]; }

  // Has to be asked before the setters below, because they too would create a missing control
  // without a word.
  bool booExisteControl(const QString& nombre, int indice) const override {
    return controles.contains(clave(nombre, indice));
  }
  void Enabled(const QString& n, int i, bool v) override { controles[clave(n, i)].habilitado = v; }
  void Tag(const QString& n, int i, const QString& v) override { controles[clave(n, i)].tag = v; }
  QString Caption(const QString& n, int i) const override { return controles.value(clave(n, i)).caption; }
  void ForeColor(const QString& n, int i, const QColor& v) override { controles[clave(n, i)].color = v; }
  void FontUnderline(const QString& n, int i, bool v) override { controles[clave(n, i)].subrayado = v; }

  QHash<QString, Control> controles;

 private:
  // Name and index together identify a control: "lbl" with 20 becomes "lbl(20)". Letter case
  // counts.
  static QString clave(const QString& nombre, int indice) { return nombre + u'(' + QString::number(indice) + u')'; }
};

class Catalogo : public ::testing::Test {
 protected:
  // Record definitions, access and messages come from here, and so do the empty tables. ACTIVO,
  // CAPTION, CONTROLES and REGISTROS are defined in the section's record but are no columns of its
  // table, so reading the rows alone does not fill them.
  Catalogo() {
    d.Registro(u"GE_APARTADO"_s, {u"NOMBRE:TX"_s, u"ORDEN:N0"_s, u"200:TX"_s, u"201:TX"_s, u"200A:TX"_s, u"200B:TX"_s,
                                  u"ACTIVO:MR"_s, u"CAPTION:TX"_s, u"CONTROLES:LS:GE_CONTROL"_s,
                                  u"REGISTROS:LS:GE_REGISTRO"_s});
    d.Registro(u"GE_CONTROL"_s, {u"APARTADO:TX"_s, u"NOMBRE:TX"_s, u"INDEX:N0"_s, u"TIPO:TX"_s});
    d.Registro(u"GE_REGISTRO"_s, {u"APARTADO:TX"_s, u"NOMBRE:TX"_s});
    for (const QString& t : {u"GE_APARTADO"_s, u"GE_CONTROL"_s, u"GE_REGISTRO"_s}) d.Acceso(t);
    // Message 1 begins the text of a refused access and message 2 is the title of that box.
    d.Mensaje(u"DECLARACION"_s, 1, u"Hay errores en el apartado:"_s);
    d.Mensaje(u"DECLARACION"_s, 2, u"Impresión"_s);
    d.Tabla(u"GE_APARTADO"_s, {u"NOMBRE"_s, u"ORDEN"_s, u"200"_s, u"201"_s, u"200A"_s, u"200B"_s});
    d.Tabla(u"GE_CONTROL"_s, {u"APARTADO"_s, u"NOMBRE"_s, u"INDEX"_s, u"TIPO"_s});
    d.Tabla(u"GE_REGISTRO"_s, {u"APARTADO"_s, u"NOMBRE"_s});
  }

  // A section with its button, its caption label and its records.
  void Apartado(const QString& nombre, const QVariant& orden, int indice, const QStringList& registros = {},
                const QString& modelo200 = u"X"_s) {
    // Column 200 is the one a test varies. 200A stays empty in every section made here, which the
    // switch to that model relies on.
    d.Fila(u"GE_APARTADO"_s, {{u"NOMBRE"_s, nombre}, {u"ORDEN"_s, orden}, {u"200"_s, modelo200}, {u"201"_s, u"X"_s},
                              {u"200A"_s, QString()}, {u"200B"_s, u"X"_s}});
    d.Fila(u"GE_CONTROL"_s, {{u"APARTADO"_s, nombre}, {u"NOMBRE"_s, u"cmdApartado"_s}, {u"INDEX"_s, indice},
                             {u"TIPO"_s, u"BOTON"_s}});
    // The blanks and small letters are deliberate: the label is recognised as a caption only if
    // the type is trimmed and compared without regard to case.
    d.Fila(u"GE_CONTROL"_s, {{u"APARTADO"_s, nombre}, {u"NOMBRE"_s, u"lbl"_s}, {u"INDEX"_s, indice},
                             {u"TIPO"_s, u" caption "_s}});
    for (const QString& r : registros) d.Fila(u"GE_REGISTRO"_s, {{u"APARTADO"_s, nombre}, {u"NOMBRE"_s, r}});
    ventana.Poner(u"cmdApartado"_s, indice);
    // The leading "* " belongs to the caption, so it reappears when a message quotes the section.
    ventana.Poner(u"lbl"_s, indice, u"* "_s + nombre.trimmed());
  }

  // Rows must be in place before this call, since it loads at once. Server and manager are kept in
  // members because the caller gets a reference; the manager is declared after the server and so
  // is destroyed before it.
  clsGestorErrores& cargado() {
    servidor = d.objServidor();
    gestor = std::make_unique<clsGestorErrores>(*servidor);
    // An ASSERT cannot stand here, as it needs a function that returns nothing. After a failed
    // load the test goes on with the message texts in its output.
    EXPECT_TRUE(gestor->booCargar()) << interaccion.textos().join(u'\n').toStdString();
    return *gestor;
  }

  // Adds one message per entry and keeps repeated records, so a test can report the same record
  // twice.
  static InformeValidacion informe(const QStringList& registros) {
    InformeValidacion i;
    for (const QString& r : registros) i.Agregar(MensajeValidacion(r, u"1"_s, r, u"CAMPO"_s));
    return i;
  }

  QStringList nombres() const {
    QStringList n;
    // List positions start at 1. The list is null until something has loaded it, so this is for
    // use after cargado().
    for (qint32 i = 1; i <= gestor->lstApartados()->lngNumElementos(); ++i)
      n << gestor->lstApartados()->strValor(i, u"NOMBRE"_s);
    return n;
  }

  InteraccionGrabadora interaccion;
  DefinicionesPrueba d;
  VentanaFalsa ventana;
  std::unique_ptr<ServidorAplicaciones> servidor;
  std::unique_ptr<clsGestorErrores> gestor;
};

TEST_F(Catalogo, CargaEnOrdenYDejaFueraLasFilasDeOrdenMenosUno) {
  Apartado(u"C"_s, 30, 2, {u"REG_C"_s});
  Apartado(u"A"_s, 10, 0, {u"REG_A1"_s, u"REG_A2"_s});
  Apartado(u"FUERA"_s, -1, 9, {u"REG_FUERA"_s});
  Apartado(u"B"_s, 20, 1);
  clsGestorErrores& g = cargado();
  // Inserted as 30, 10, -1 and 20; the loaded positions follow the order column, not the
  // insertion.
  EXPECT_EQ(nombres(), QStringList({u"A"_s, u"B"_s, u"C"_s}));
  EXPECT_EQ(g.lstApartados()->objListaElemento(1, u"REGISTROS"_s)->lngNumElementos(), 2);
  EXPECT_EQ(g.lstApartados()->objListaElemento(1, u"CONTROLES"_s)->lngNumElementos(), 2);
  // Section names are looked up trimmed and without regard to case, so " c " finds C at position
  // 3.
  EXPECT_EQ(g.intIndiceApartado(u" c "_s), 3);
  EXPECT_EQ(g.strApartadoDeUnRegistro(u"REG_A2"_s), u"A"_s);
  EXPECT_TRUE(interaccion.mensajes().isEmpty());
  // The left-out section's records are in no section.
  EXPECT_EQ(g.strApartadoDeUnRegistro(u"REG_FUERA"_s), QString());
  // Position 0 means not found, which cannot clash with a real one because positions start at 1.
  EXPECT_EQ(g.intIndiceApartado(u"FUERA"_s), 0);
  EXPECT_EQ(interaccion.textos(), QStringList({u"Registro no asociado a ningún apartado genérico 'REG_FUERA'"_s,
                                               u"Apartado Genérico no encontrado: 'FUERA'."_s}));
  // The left-out section's controls keep their designed state.
  g.HabilitarApartados(u"200"_s, ventana);
  EXPECT_TRUE(ventana(u"cmdApartado"_s, 9).habilitado);
  EXPECT_TRUE(ventana(u"cmdApartado"_s, 9).tag.isEmpty());
}

struct Repetido {
  const char* nombre;
  QStringList apartados;
  QStringList registros;  // all of the first section
  // What booCargar must return.
  bool carga;
  QStringList mensajes;
};

class Repetidos : public Catalogo, public ::testing::WithParamInterface<Repetido> {};

TEST_P(Repetidos, UnNombreRepetidoImpideLaCarga) {
  int orden = 0;
  for (const QString& a : GetParam().apartados) {
    ++orden;
    // Gives the records to the first section alone, so a repeated record is a repeat within one
    // section.
    Apartado(a, orden, orden, orden == 1 ? GetParam().registros : QStringList());
  }
  servidor = d.objServidor();
  // Built by hand, because cargado() would count a refused load as a test failure.
  clsGestorErrores g(*servidor);
  EXPECT_EQ(g.booCargar(), GetParam().carga);
  EXPECT_EQ(interaccion.textos(), GetParam().mensajes);
}

// Comes before the message that names the repeated section or record, so a repeat gives two
// messages.
const QString kClaveRepetida = u"Esta clave ya está asociada a un elemento de esta colección."_s;

// Sections are compared trimmed and without case, so "Balance" and " BALANCE " collide. Records
// ignore case but keep their blanks: "reg" repeats "REG", while " REG" is another record and
// loads.
INSTANTIATE_TEST_SUITE_P(
    Catalogo, Repetidos,
    ::testing::Values(
        Repetido{"apartado_en_otra_letra", {u"Balance"_s, u" BALANCE "_s}, {}, false,
                 {kClaveRepetida, u"Apartado duplicado: 'BALANCE'."_s}},
        Repetido{"registro_en_otra_letra", {u"A"_s}, {u"REG"_s, u"reg"_s}, false,
                 {kClaveRepetida, u"Registro Duplicado: 'reg'"_s}},
        Repetido{"registro_con_blancos_no_es_el_mismo", {u"A"_s}, {u"REG"_s, u" REG"_s}, true, {}}),
    [](const ::testing::TestParamInfo<Repetido>& i) { return std::string(i.param.nombre); });

TEST_F(Catalogo, SinTablaNoCarga) {
  Apartado(u"A"_s, 1, 0);
  // The records of the sections are in a table the database lacks.
  d.Ejecutar(u"DROP TABLE GE_REGISTRO"_s);
  servidor = d.objServidor();
  clsGestorErrores g(*servidor);
  EXPECT_FALSE(g.booCargar());
  // Any message will do here; the wording for a missing table is compared in the start-up cases
  // further down.
  EXPECT_FALSE(interaccion.mensajes().isEmpty());
}

// Start-up only checks the catalogue; its first use reads it, and finds
// what booCargar finds.
TEST_F(Catalogo, SinCargarSeLeeAlPrimerUso) {
  // An empty column 200 means that model 200 does not offer section A.
  Apartado(u"A"_s, 1, 0, {u"REG_A"_s}, QString());
  Apartado(u"B"_s, 2, 1, {u"REG_B"_s});
  servidor = d.objServidor();
  clsGestorErrores g(*servidor);
  EXPECT_TRUE(g.booComprobar());
  // The check leaves no list behind, which shows that the next call is the one that loads.
  EXPECT_FALSE(g.lstApartados());
  g.HabilitarApartados(u"200"_s, ventana);
  EXPECT_FALSE(ventana(u"cmdApartado"_s, 0).habilitado);
  EXPECT_TRUE(ventana(u"cmdApartado"_s, 1).habilitado);
  // Enabling also writes the section's name into the tag of its controls.
  EXPECT_EQ(ventana(u"cmdApartado"_s, 1).tag, u"B"_s);
  EXPECT_EQ(g.strApartadoDeUnRegistro(u"REG_B"_s), u"B"_s);
  EXPECT_EQ(g.intIndiceApartado(u"b"_s), 2);
  EXPECT_TRUE(interaccion.mensajes().isEmpty()) << interaccion.textos().join(u'\n').toStdString();
  // Each use that comes first reads it.
  clsGestorErrores otro(*servidor);
  // A new manager for each kind of first use, since one that has already loaded would prove
  // nothing.
  EXPECT_TRUE(otro.booAccesoPermitido(u"B"_s));
  EXPECT_EQ(otro.intIndiceApartado(u"A"_s), 1);
  clsGestorErrores tercero(*servidor);
  // Marks without enabling first: painting depends on the controls read from the catalogue, not on
  // a chosen model.
  tercero.MarcarApartadosErroneos(informe({u"REG_A"_s}), ventana);
  EXPECT_EQ(ventana(u"lbl"_s, 0).color, QColor(128, 0, 0));
  EXPECT_TRUE(interaccion.mensajes().isEmpty()) << interaccion.textos().join(u'\n').toStdString();
}

struct CasoComprobacion {
  const char* nombre;
  QStringList sql;      // spoils the fixture
  const char* mensaje;  // what the check shows; empty: nothing
};

class Comprobacion : public Catalogo, public ::testing::WithParamInterface<CasoComprobacion> {};

TEST_P(Comprobacion, ElArranqueRechazaLoQueNoSePuedeLeer) {
  Apartado(u"A"_s, 1, 0, {u"REG_A"_s});
  // Runs after the rows are written and before the server is made, so the manager meets the spoilt
  // tables from its first read.
  for (const QString& sentencia : GetParam().sql) d.Ejecutar(sentencia);
  servidor = d.objServidor();
  clsGestorErrores g(*servidor);
  // An empty expected message stands for a readable catalogue; the dereference looks at its first
  // character.
  const bool legible = !*GetParam().mensaje;
  EXPECT_EQ(g.booComprobar(), legible);
  if (legible) {
    EXPECT_TRUE(interaccion.mensajes().isEmpty()) << interaccion.textos().join(u'\n').toStdString();
  } else {
    // Exactly one message, so the check stops at the first table it cannot read. ASSERT, because
    // first() below needs an element.
    ASSERT_EQ(interaccion.textos().size(), 1) << interaccion.textos().join(u'\n').toStdString();
    // Compares the beginning only and leaves open whatever follows the sentence.
    EXPECT_TRUE(interaccion.textos().first().startsWith(QString::fromUtf8(GetParam().mensaje)))
        << interaccion.textos().first().toStdString();
    // The whole load fails too.
    clsGestorErrores cargado(*servidor);
    // In this block cargado is a local manager that hides the fixture's method of the same name.
    EXPECT_FALSE(cargado.booCargar());
  }
}

// The renamed columns leave a table that can still be read as a whole, so the check must use the
// same columns as the load. The views exist by name and fail only when selected from, so looking
// for the table's name would not be enough.
INSTANTIATE_TEST_SUITE_P(
    Catalogo, Comprobacion,
    ::testing::Values(CasoComprobacion{"legible", {}, ""},
                      CasoComprobacion{"sin_apartados", {u"DROP TABLE GE_APARTADO"_s},
                                       "No se pueden leer las filas de 'GE_APARTADO'."},
                      CasoComprobacion{"sin_controles", {u"DROP TABLE GE_CONTROL"_s},
                                       "No se pueden leer las filas de 'GE_CONTROL'."},
                      CasoComprobacion{"sin_registros", {u"DROP TABLE GE_REGISTRO"_s},
                                       "No se pueden leer las filas de 'GE_REGISTRO'."},
                      // A column the reading filters on was renamed.
                      CasoComprobacion{"sin_columna_del_apartado",
                                       {u"ALTER TABLE GE_CONTROL RENAME COLUMN APARTADO TO SECCION"_s},
                                       "No se pueden leer las filas de 'GE_CONTROL'."},
                      CasoComprobacion{"sin_columna_del_orden",
                                       {u"ALTER TABLE GE_APARTADO RENAME COLUMN ORDEN TO PUESTO"_s},
                                       "No se pueden leer las filas de 'GE_APARTADO'."},
                      // Tables that are there but cannot be read.
                      CasoComprobacion{"apartados_ilegibles",
                                       {u"DROP TABLE GE_APARTADO"_s,
                                        u"CREATE VIEW GE_APARTADO AS SELECT * FROM PERDIDA"_s},
                                       "No se pueden leer las filas de 'GE_APARTADO'."},
                      CasoComprobacion{"registros_ilegibles",
                                       {u"DROP TABLE GE_REGISTRO"_s,
                                        u"CREATE VIEW GE_REGISTRO AS SELECT * FROM PERDIDA"_s},
                                       "No se pueden leer las filas de 'GE_REGISTRO'."}),
    [](const ::testing::TestParamInfo<CasoComprobacion>& i) { return std::string(i.param.nombre); });

// A fault only the whole read finds passes start-up; the first use says
// what it is, changes nothing and refuses printing; so does each use after.
TEST_F(Catalogo, LoQueSoloLaLecturaEnteraVeSeDiceEnCadaUso) {
  Apartado(u"A"_s, 1, 0, {u"REG_A"_s});
  // Repeats the first section in small letters. The message gives the name trimmed and in
  // capitals, so "a" appears as 'A'.
  Apartado(u"a"_s, 2, 1);
  Apartado(u"PROGRAMA"_s, 3, 2);
  servidor = d.objServidor();
  clsGestorErrores g(*servidor);
  // The start-up check does not compare names, so the repeat passes unnoticed.
  EXPECT_TRUE(g.booComprobar());
  EXPECT_TRUE(interaccion.mensajes().isEmpty());
  const QStringList repetido{u"Esta clave ya está asociada a un elemento de esta colección."_s,
                             u"Apartado duplicado: 'A'."_s};
  g.HabilitarApartados(u"200"_s, ventana);
  EXPECT_EQ(interaccion.textos(), repetido);
  // An empty tag proves that the failed load stopped before touching the window.
  EXPECT_TRUE(ventana(u"cmdApartado"_s, 0).tag.isEmpty());
  // Emptied between uses, so the same two messages must be shown anew by the next one.
  interaccion.limpiar();
  g.MarcarApartadosErroneos(informe({u"REG_A"_s}), ventana);
  EXPECT_EQ(interaccion.textos(), repetido);
  EXPECT_EQ(ventana(u"lbl"_s, 0).color, QColor(Qt::blue));
  interaccion.limpiar();
  // PROGRAMA is in the table and nothing was marked before it; the refusal comes from the failed
  // load alone.
  EXPECT_FALSE(g.booAccesoPermitido(u"PROGRAMA"_s));
  EXPECT_EQ(interaccion.textos(), repetido);
  interaccion.limpiar();
  EXPECT_EQ(g.intIndiceApartado(u"PROGRAMA"_s), 0);
  EXPECT_EQ(g.strApartadoDeUnRegistro(u"REG_A"_s), QString());
  // Two calls, two messages each: the load is tried again every time, and neither call adds its
  // own not-found message.
  EXPECT_EQ(interaccion.textos(), repetido + repetido);
}

TEST_F(Catalogo, HabilitaLosApartadosQueOfreceElModelo) {
  // " x " counts as X once trimmed and compared without case. The Y of the next section does not
  // offer the model, and neither does an empty value.
  Apartado(u"OFRECIDO"_s, 1, 0, {}, u" x "_s);
  Apartado(u"NO_OFRECIDO"_s, 2, 1, {}, u"Y"_s);
  Apartado(u"VACIO"_s, 3, 2, {}, QString());
  // A second caption control: its caption is the one kept.
  d.Fila(u"GE_CONTROL"_s, {{u"APARTADO"_s, u"OFRECIDO"_s}, {u"NOMBRE"_s, u"lbl"_s}, {u"INDEX"_s, 20}, {u"TIPO"_s, u"CAPTION"_s}});
  ventana.Poner(u"lbl"_s, 20, u"Segundo título"_s);
  // A control the window lacks.
  d.Fila(u"GE_CONTROL"_s, {{u"APARTADO"_s, u"VACIO"_s}, {u"NOMBRE"_s, u"lblFalta"_s}, {u"INDEX"_s, 3}, {u"TIPO"_s, u"X"_s}});
  clsGestorErrores& g = cargado();

  // The message for the missing control must not appear yet, so an empty model returns before any
  // control is looked up.
  g.HabilitarApartados(u""_s, ventana);  // an empty model changes nothing
  EXPECT_TRUE(ventana(u"lbl"_s, 1).habilitado);
  EXPECT_TRUE(ventana(u"lbl"_s, 1).tag.isEmpty());
  EXPECT_TRUE(interaccion.mensajes().isEmpty());

  g.HabilitarApartados(u" 200 "_s, ventana);
  EXPECT_TRUE(ventana(u"cmdApartado"_s, 0).habilitado);
  EXPECT_TRUE(ventana(u"lbl"_s, 0).habilitado);
  for (int i : {1, 2}) {
    EXPECT_FALSE(ventana(u"cmdApartado"_s, i).habilitado);
    EXPECT_FALSE(ventana(u"lbl"_s, i).habilitado);
  }
  EXPECT_EQ(ventana(u"cmdApartado"_s, 1).tag, u"NO_OFRECIDO"_s);
  EXPECT_EQ(g.lstApartados()->strValor(1, u"CAPTION"_s), u"Segundo título"_s);
  // A missing control is reported and skipped while the others are still set. It belongs to a
  // section that is not offered, so controls are looked up whether or not the model offers their
  // section.
  EXPECT_EQ(interaccion.textos(), QStringList({u"No se pudo encontrar el control lblFalta(3)"_s}));

  // Model 200A offers nothing of these sections.
  g.HabilitarApartados(u"200a"_s, ventana);
  // The same button was enabled for model 200, so a change of model also switches sections off
  // again.
  EXPECT_FALSE(ventana(u"cmdApartado"_s, 0).habilitado);
}

TEST_F(Catalogo, MarcaLosApartadosConErrores) {
  Apartado(u"A"_s, 1, 0, {u"REG_A"_s});
  Apartado(u"B"_s, 2, 1, {u"REG_B"_s}, QString());  // not offered by model 200: painted all the same
  Apartado(u"C"_s, 3, 2, {u"REG_C"_s});
  clsGestorErrores& g = cargado();
  g.HabilitarApartados(u"200"_s, ventana);

  // REG_B comes twice to show that a second error leaves its section marked and does not toggle
  // it. REG_X belongs to no section.
  g.MarcarApartadosErroneos(informe({u"REG_B"_s, u"REG_B"_s, u"REG_X"_s}), ventana);
  EXPECT_EQ(ventana(u"lbl"_s, 1).color, QColor(128, 0, 0));
  EXPECT_TRUE(ventana(u"lbl"_s, 1).subrayado);
  for (int i : {0, 2}) {
    // Sections without errors are painted black and not left in blue, which is how an old mark
    // disappears.
    EXPECT_EQ(ventana(u"lbl"_s, i).color, QColor(Qt::black));
    EXPECT_FALSE(ventana(u"lbl"_s, i).subrayado);
  }
  EXPECT_EQ(ventana(u"cmdApartado"_s, 1).color, QColor(Qt::blue));  // only captions are painted
  // ACTIVO is false for a section with errors; position 2 is B, whose controls have index 1.
  EXPECT_FALSE(g.lstApartados()->booValor(2, u"ACTIVO"_s));
  // A record in no section: both look-up messages, and nothing marked.
  EXPECT_EQ(interaccion.textos(), QStringList({u"Registro no asociado a ningún apartado genérico 'REG_X'"_s,
                                               u"Apartado Genérico no encontrado: ''."_s}));

  // A report without errors clears the marks of the previous one.
  g.MarcarApartadosErroneos(InformeValidacion(), ventana);
  for (int i : {0, 1, 2}) {
    EXPECT_EQ(ventana(u"lbl"_s, i).color, QColor(Qt::black));
    EXPECT_FALSE(ventana(u"lbl"_s, i).subrayado);
    // Control indexes start at 0 here and list positions at 1, hence i + 1.
    EXPECT_TRUE(g.lstApartados()->booValor(i + 1, u"ACTIVO"_s));
  }
}

TEST_F(Catalogo, ConDosTitulosSePintaElPrimero) {
  Apartado(u"A"_s, 1, 0, {u"REG_A"_s});
  d.Fila(u"GE_CONTROL"_s, {{u"APARTADO"_s, u"A"_s}, {u"NOMBRE"_s, u"lbl"_s}, {u"INDEX"_s, 20}, {u"TIPO"_s, u"CAPTION"_s}});
  ventana.Poner(u"lbl"_s, 20, u"Otro título"_s);
  clsGestorErrores& g = cargado();
  g.HabilitarApartados(u"200"_s, ventana);
  g.MarcarApartadosErroneos(informe({u"REG_A"_s}), ventana);
  // Painting takes the first caption control, index 0, while the stored text comes from the last,
  // index 20. The refusal below therefore quotes a label that is not underlined.
  EXPECT_TRUE(ventana(u"lbl"_s, 0).subrayado);
  EXPECT_FALSE(ventana(u"lbl"_s, 20).subrayado);
  EXPECT_FALSE(g.booAccesoPermitido(u"PROGRAMA"_s));
  EXPECT_EQ(interaccion.textos().last(), u"Hay errores en el apartado:\r\nOtro título"_s);
}

struct Acceso {
  const char* nombre;
  bool conPrograma;
  QStringList conErrores;
  bool permitido;
  // The section's name without the "* " of its caption; left empty when access is allowed.
  const char* apartadoNombrado;
};

class AccesoPermitido : public Catalogo, public ::testing::WithParamInterface<Acceso> {};

TEST_P(AccesoPermitido, SoloLosApartadosAntesDeProgramaImpiden) {
  Apartado(u"A"_s, 1, 0, {u"REG_A"_s});
  Apartado(u"A2"_s, 2, 1, {u"REG_A2"_s});
  if (GetParam().conPrograma) Apartado(u"PROGRAMA"_s, 3, 2, {u"REG_PROGRAMA"_s});
  Apartado(u"B"_s, 4, 3, {u"REG_B"_s});
  clsGestorErrores& g = cargado();
  // Before any calculation nothing is known to be wrong.
  EXPECT_TRUE(g.booAccesoPermitido(u"PROGRAMA"_s));
  g.HabilitarApartados(u"200"_s, ventana);
  g.MarcarApartadosErroneos(informe(GetParam().conErrores), ventana);
  // Drops whatever the earlier steps showed, so that the count of one below belongs to the access
  // question.
  interaccion.limpiar();
  // The name is accepted with blanks and in small letters, as in the other look-ups.
  EXPECT_EQ(g.booAccesoPermitido(u" programa "_s), GetParam().permitido);
  if (GetParam().permitido) {
    EXPECT_TRUE(interaccion.mensajes().isEmpty());
  } else {
    ASSERT_EQ(interaccion.mensajes().size(), 1);
    EXPECT_EQ(interaccion.mensajes().first().titulo, u"Impresión"_s);
    // The text after the line break is the caption stored by HabilitarApartados, so enabling has
    // to come before this question.
    EXPECT_EQ(interaccion.mensajes().first().texto,
              u"Hay errores en el apartado:\r\n* "_s + QString::fromUtf8(GetParam().apartadoNombrado));
  }
}

// Sections are tried in catalogue order up to PROGRAMA, which is itself left out. With errors
// reported as A2 then A, the message names A, because order 1 comes before 2. An error in B, order
// 4, is ignored while PROGRAMA stands at 3; without PROGRAMA there is no limit and the same error
// refuses access.
INSTANTIATE_TEST_SUITE_P(
    Catalogo, AccesoPermitido,
    ::testing::Values(Acceso{"error_despues", true, {u"REG_B"_s}, true, ""},
                      Acceso{"error_en_programa", true, {u"REG_PROGRAMA"_s}, true, ""},
                      Acceso{"error_antes", true, {u"REG_A2"_s}, false, "A2"},
                      Acceso{"dos_antes_nombra_el_primero", true, {u"REG_A2"_s, u"REG_A"_s}, false, "A"},
                      Acceso{"sin_programa_cualquiera", false, {u"REG_B"_s}, false, "B"},
                      Acceso{"sin_errores", false, {}, true, ""}),
    [](const ::testing::TestParamInfo<Acceso>& i) { return std::string(i.param.nombre); });

}  // namespace
