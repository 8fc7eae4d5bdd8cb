// The presentation road through the running program: a model 200
// declaration filled with the golden case's values (tests/golden/
// impresion_200), saved and opened again from the list, then presented from
// the declaration window's buttons: the official forms as a PDF, the file for
// filing over the internet, the receipts window. The print module is the
// program folder's own, or a stand-in script where a test needs one that
// misbehaves.

#include "programapresentacion.h"
#include "rutas.h"
#include "textopdf.h"

#include "common/rutas.h"
#include "declaration_window/frmdeclaracion.h"
#include "shell/logic/aplicacion.h"
#include "sibling/gestorficheros.h"
#include "sibling/servidoraplicaciones.h"
#include "store/cabeceradeclaracion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using Presentacion = ProgramaPresentacion;

TEST_F(Presentacion, ImpresosFicheroParaInternetYJustificantes) {
  frmDeclaracion* ventana = declaracionRellena();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  interaccion_.limpiar();

  // Button 1: the official forms, as a PDF beside the declarations.
  const Vistos impresos = pulsar(ventana, 1);
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(impresos.justificantes, QStringList{u"[x] Impresos en PDF: "_s + pdf()});
  EXPECT_EQ(impresos.avisosDomiciliacion, 0);
  EXPECT_TRUE(impresos.otros.isEmpty()) << impresos.otros.join(u',').toStdString();
  ASSERT_TRUE(entrada());
  EXPECT_FALSE(entrada()->strPrintFecha.isEmpty());
  EXPECT_EQ(entrada()->strPrintTipo, aplicacion()->objServidorAplicaciones->strMensaje(u"DECLARACIONES"_s, 2));
  // The window has its controls back.
  EXPECT_TRUE(qobject_cast<QWidget*>(ventana->control(u"Cmd"_s, 1))->isEnabled());

  // Button 2: the internet filing file, byte for byte the golden one.
  const Vistos porInternet = pulsar(ventana, 2);
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(porInternet.justificantes, QStringList{u"[x] Fichero para presentar por Internet: "_s + internet()});
  const QByteArray fichero = leer(internet());
  compararGolden(u"presentacion_200"_s, kNif + u".200"_s, fichero);
  EXPECT_EQ(entrada()->strPrintTipo, aplicacion()->objServidorAplicaciones->strMensaje(u"DECLARACIONES"_s, 1));

  // Every box filed over the internet is on the forms with its number and
  // the company's tax number on every page.
  GestorFicheros formato;
  ASSERT_TRUE(formato.booCargarFormato(rutaPrograma(QDir(programa_).filePath(u"MODIMP/_TAB/F_INT_200.TXT"_s))));
  QStringDecoder ansi("windows-1252");
  const QStringList lineas = QString(ansi.decode(fichero)).split(u"\r\n"_s, Qt::SkipEmptyParts);
  const QStringList paginas = textoPaginasPdf(pdf());
  ASSERT_FALSE(paginas.isEmpty());
  for (const QString& p : paginas) EXPECT_TRUE(p.contains(kNif)) << p.toStdString();
  const QString texto = paginas.join(u'\n');
  int casillas = 0;
  for (const QString& l : lineas) {
    if (formato.strLeerCampo(l, u"TIPO_REGISTRO"_s, u"PAR"_s) != u"PAR") continue;
    ++casillas;
    const QString partida = QString::number(formato.strLeerCampo(l, u"PARTIDA"_s, u"PAR"_s).toInt());
    EXPECT_TRUE(texto.contains(partida)) << partida.toStdString();
  }
  EXPECT_GE(casillas, 9);
  EXPECT_TRUE(texto.split(u'\n').filter(u"15009"_s).value(0).contains(u"2.500,00"_s)) << texto.toStdString();
  EXPECT_TRUE(texto.contains(u"Impuesto sobre sociedades: aumentos"_s));

  // While the window is open its runs' error logs and output lists stay;
  // nothing else of the runs does. Closing the window takes them too.
  const QStringList quedan = temporales();
  EXPECT_EQ(quedan.size(), 4) << quedan.join(u',').toStdString();
  for (const QString& t : quedan) EXPECT_TRUE(t.endsWith(u".TXT"_s)) << t.toStdString();
  cerrarDeclaracion(ventana);
  EXPECT_TRUE(temporales().isEmpty()) << temporales().join(u',').toStdString();
}

TEST_F(Presentacion, EnEuskeraLosImpresosLlevanLasDescripcionesVascas) {
  frmDeclaracion* ventana = declaracionRellena(true);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  interaccion_.limpiar();
  const Vistos vistos = pulsar(ventana, 1);
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(vistos.justificantes, QStringList{u"[x] Inprimakiak PDFn: "_s + pdf()});
  const QString texto = textoPaginasPdf(pdf()).join(u'\n');
  EXPECT_TRUE(texto.contains(u"Sozietateen gaineko zerga: gehikuntzak"_s)) << texto.toStdString();
  EXPECT_FALSE(texto.contains(u"Impuesto sobre sociedades: aumentos"_s));
  EXPECT_EQ(entrada()->strPrintTipo, aplicacion()->objServidorAplicaciones->strMensaje(u"DECLARACIONES"_s, 2));
}

// A module that is missing, leaves no log or logs a grave error: its
// message, no stamp, no receipts, and no temporary file but the log and
// the output list the window keeps.
struct CasoFallo {
  const char* nombre;
  const char* script;  // nullptr: no module at all
  const char* mensaje;
  bool abreRegistro;   // the log is opened for the user
};

class PresentacionFallida : public ProgramaPresentacion, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(PresentacionFallida, NadaSeSellaNiSeOfrece) {
  const CasoFallo& c = GetParam();
  frmDeclaracion* ventana = declaracionRellena();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  if (c.script) {
    sustituto(u"MODIMP/QVM03"_s, c.script);
  } else {
    ASSERT_TRUE(QFile::remove(QDir(programa_).filePath(u"MODIMP/QVM03"_s)));
  }
  interaccion_.limpiar();
  for (const int boton : {1, 2}) {
    const Vistos vistos = pulsar(ventana, boton);
    EXPECT_TRUE(vistos.justificantes.isEmpty());
    EXPECT_TRUE(vistos.otros.isEmpty()) << vistos.otros.join(u',').toStdString();
    EXPECT_TRUE(entrada()->strPrintFecha.isEmpty());
    EXPECT_TRUE(entrada()->strPrintTipo.isEmpty());
    EXPECT_TRUE(qobject_cast<QWidget*>(ventana->control(u"Cmd"_s, boton))->isEnabled());
  }
  if (c.mensaje) {
    ASSERT_EQ(interaccion_.mensajes().size(), 2) << interaccion_.textos().join(u'\n').toStdString();
    EXPECT_TRUE(interaccion_.textos().first().contains(QString::fromUtf8(c.mensaje)))
        << interaccion_.textos().join(u'\n').toStdString();
  } else {
    EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  }
  EXPECT_EQ(abridor_.abridor->peticiones.size(), c.abreRegistro ? 2 : 0);
  EXPECT_FALSE(QFile::exists(internet()));
  for (const QString& t : temporales()) EXPECT_TRUE(t.endsWith(u".TXT"_s)) << t.toStdString();
  cerrarDeclaracion(ventana);
  EXPECT_TRUE(temporales().isEmpty()) << temporales().join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Modulo, PresentacionFallida,
    ::testing::Values(
        CasoFallo{"SinModulo", nullptr, "No se encuentra '", false},
        CasoFallo{"SinRegistro", "exit 0", "ha terminado sin dejar su registro de errores", false},
        // A log with a grave line where the parameter file asks for it (a
        // program path, "\" for "/"): TIPO_ERROR after the 19 characters of
        // the date.
        CasoFallo{"Grave",
                  "log=$(sed -n 's/^FICHEROERRORES=//p' \"$1\" | tr -d '\\r' | tr '\\\\' '/')\n"
                  "printf '2003/06/30 10:00:00GRV  000023Registro desconocido\\r\\n' > \"$log\"",
                  nullptr, true}),
    [](const ::testing::TestParamInfo<CasoFallo>& info) { return std::string(info.param.nombre); });

// The masters are loaded at the first print: a fault that only their whole
// load finds, in any of the four tables, lets the program start, and each
// print then says what it is, with nothing printed or stamped.
struct CasoMaestroDanado {
  const char* nombre;
  QStringList sql;
  const char* mensaje;
};

class MaestroDanado : public Presentacion, public ::testing::WithParamInterface<CasoMaestroDanado> {};

TEST_P(MaestroDanado, SeDiceAlImprimirYNadaSeImprime) {
  const QString definiciones = QDir(programa_).filePath(u"QUELTR03.MDB"_s);
  for (const QString& sql : GetParam().sql) ASSERT_TRUE(ejecutarEnFichero(definiciones, sql)) << sql.toStdString();
  frmDeclaracion* ventana = declaracionRellena();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  interaccion_.limpiar();
  const QString mensaje = QString::fromUtf8(GetParam().mensaje);
  for (const int boton : {1, 2, 1}) {
    SCOPED_TRACE(boton);
    const Vistos vistos = pulsar(ventana, boton);
    EXPECT_EQ(interaccion_.textos(), QStringList{mensaje});
    interaccion_.limpiar();
    EXPECT_TRUE(vistos.justificantes.isEmpty());
    EXPECT_TRUE(vistos.otros.isEmpty()) << vistos.otros.join(u',').toStdString();
    EXPECT_TRUE(entrada()->strPrintFecha.isEmpty());
    EXPECT_TRUE(qobject_cast<QWidget*>(ventana->control(u"Cmd"_s, boton))->isEnabled());
  }
  EXPECT_FALSE(QFile::exists(pdf()));
  EXPECT_FALSE(QFile::exists(internet()));
  cerrarDeclaracion(ventana);
}

INSTANTIATE_TEST_SUITE_P(
    Presentacion, MaestroDanado,
    ::testing::Values(
        CasoMaestroDanado{"ContadorRepetido",
                          {u"DROP INDEX IF EXISTS ux_PARTIDAS_MAESTRO"_s,
                           u"INSERT INTO PARTIDAS_MAESTRO (CONTADOR, PARTIDA, TIPODECLARACION) VALUES (20001, 0, 'N')"_s},
                          "El contador 20001 aparece dos veces en la tabla PARTIDAS_MAESTRO."},
        CasoMaestroDanado{"ApartadoDeTipoErroneo",
                          {u"INSERT INTO APARTADOS_PDF (MODELO, TIPO, APARTADO) VALUES ('200', 'Q', 'S1')"_s},
                          "Apartado de tipo erróneo en la tabla APARTADOS_PDF: Modelo '200', Tipo='Q'."},
        CasoMaestroDanado{"TraduccionRepetida",
                          {u"INSERT INTO TRADUCCION_REGISTROS (DEFINICION, CAMPO) VALUES ('detalle_di', 'OTRA')"_s},
                          "El nombre 'detalle_di' aparece dos veces en la tabla TRADUCCION_REGISTROS."}),
    [](const ::testing::TestParamInfo<CasoMaestroDanado>& info) { return std::string(info.param.nombre); });

// The section catalogue is read when the declaration window first needs
// it: a fault that only the whole reading finds lets the program start, is
// told when the window shows the declaration, and printing is refused.
TEST_F(Presentacion, UnCatalogoDeApartadosDanadoSeDiceYNoDejaImprimir) {
  ASSERT_TRUE(ejecutarEnFichero(QDir(programa_).filePath(u"QUELTR03.MDB"_s),
                                u"INSERT INTO GE_APARTADO (NOMBRE, ORDEN) VALUES ('dat_iden_emp', 999)"_s));
  const QStringList repetido{u"Esta clave ya está asociada a un elemento de esta colección."_s,
                             u"Apartado duplicado: 'DAT_IDEN_EMP'."_s};
  frmDeclaracion* ventana = declaracionRellena();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_TRUE(interaccion_.textos().join(u'\n').contains(repetido.join(u'\n')))
      << interaccion_.textos().join(u'\n').toStdString();
  interaccion_.limpiar();
  const Vistos vistos = pulsar(ventana, 1);
  EXPECT_EQ(interaccion_.textos(), repetido);
  EXPECT_EQ(vistos.opciones, 0);
  EXPECT_TRUE(vistos.justificantes.isEmpty());
  EXPECT_TRUE(vistos.otros.isEmpty()) << vistos.otros.join(u',').toStdString();
  EXPECT_TRUE(entrada()->strPrintFecha.isEmpty());
  EXPECT_FALSE(QFile::exists(pdf()));
  cerrarDeclaracion(ventana);
}

}  // namespace
}  // namespace quelt::pruebas
