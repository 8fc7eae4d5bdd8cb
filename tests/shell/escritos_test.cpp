/*
 * Checks the tax letters and the enquiries notice that the application controller shows on
 * command. For most tests a hook takes the place of the letter's display: it renders the letter to
 * plain text and stores it with its settings in mostrados_, where the test reads it. The PDF test
 * calls the letter directly instead, with a recording opener standing in for the desktop viewer.
 * Messages to the user are caught by the recording interaction of the base fixture, so a test must
 * clear it before counting new ones.
 */
#include "entornoabierta.h"

#include "abridorgrabador.h"

#include "shell/logic/servidorshellaplicaciones.h"
#include "shell/logic/avisoatencionconsultas.h"
#include "shell/logic/escritotributario.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

namespace quelt::pruebas {
namespace {

// What a letter was shown with.
struct EscritoMostrado {
  EscritoTributario::Clase clase;
  QString titulo;
  QStringList modelos;
  QString texto;  // the letter's plain text
  EscritoTributario::Presentacion presentacion;
};

// Reading the letter back as plain text also checks its escaping. "TALLERES <UNO> & CIA" is found
// only if the name was escaped in the HTML; left raw, <UNO> would be taken for a tag and vanish
// from the text.
QString textoPlano(const QString& html) {
  QTextDocument d;
  d.setHtml(html);
  return d.toPlainText();
}

// Adds the recording hook to the open-declaration environment. The hook captures this, so it is
// valid only while the fixture lives.
class EscritosTest : public EntornoAbierta {
 protected:
  void SetUp() override {
    EntornoAbierta::SetUp();
    // The hook has to be set before crearBoundary, because the controller takes its hooks when it
    // is made.
    mostrarEscrito_ = [this](EscritoTributario& e, const EscritoTributario::Presentacion& p) {
      // The letter arrives by reference, so its text is rendered and its fields copied here, at
      // the moment of showing. Later changes of language cannot alter what was recorded.
      mostrados_.append({e.clase(), e.strTitulo, e.colModelos,
                         textoPlano(e.strHtml(p.strIdioma, p.strModelo, p.booPruebas, p.strEjercicio)), p});
    };
    crearBoundary();
  }
  void abrirEmpresa() {
    // The company name holds <, > and & on purpose for the escaping check, and every box gets a
    // value that can be searched for in the letter.
    crearDeclaracion(QStringLiteral("2003AAAA.S03"),
                     {{kCif, QStringLiteral("B12345678")}, {kNombre, QStringLiteral("TALLERES <UNO> & CIA")},
                      {kSiglas, QStringLiteral("CL")}, {kVia, QStringLiteral("MAYOR")}, {kNumero, QStringLiteral("12")},
                      {kCp, QStringLiteral("01001")}, {kMunicipio, QStringLiteral("ARRIETA")},
                      {kNifRepresentante, QStringLiteral("12345678Z")},
                      {kNombreRepresentante, QStringLiteral("ZUBIETA, ANE")}});
    QString modelo;
    ASSERT_TRUE(controlador().booAbrirDeclaracion(QStringLiteral("2003AAAA.S03"), modelo));
  }

  QList<EscritoMostrado> mostrados_;
};

// One command and the letter it must produce. conModelos says whether the letter carries both a
// list of models and a title; RECURSO has neither.
struct CasoEscrito {
  const char* comando;
  EscritoTributario::Clase clase;
  const char* encabezado;  // the heading text
  bool conModelos;
};

const CasoEscrito kEscritos[] = {
    {"RECTIFICACION", EscritoTributario::Clase::Rectificacion, "SOLICITUD DE RECTIFICACIÓN DE AUTOLIQUIDACIÓN", true},
    {"REQUERIMIENTO", EscritoTributario::Clase::Contestacion, "CONTESTACIÓN A REQUERIMIENTO", true},
    {"RECURSO", EscritoTributario::Clase::Recurso, "RECURSO DE REPOSICIÓN", false},
};

// The declaration stays open through all six letters, three commands with two parameters each. The
// company's data missing from the second letter of each pair is therefore due to the parameter
// alone, not to a closed declaration.
TEST_F(EscritosTest, DesdeLaDeclaracionLasCartasLlevanLosDatosDeLaEmpresaYDesdeElMenuNo) {
  abrirEmpresa();
  const QStringList datos{QStringLiteral("B12345678"), QStringLiteral("TALLERES <UNO> & CIA"),
                          QStringLiteral("CL MAYOR"), QStringLiteral("01001"), QStringLiteral("ARRIETA"),
                          QStringLiteral("12345678Z"), QStringLiteral("ZUBIETA, ANE")};
  for (const CasoEscrito& c : kEscritos) {
    // "1" asks from the declaration window and the empty string from the menu.
    for (const char* parametro : {"1", ""}) {
      mostrados_.clear();
      boundary_->Ejecutar(QString::fromLatin1(c.comando), QString::fromLatin1(parametro));
      // Stops the test here if nothing was recorded, since first() on an empty list is not
      // allowed.
      ASSERT_EQ(mostrados_.size(), 1) << c.comando << " " << parametro;
      const EscritoMostrado& e = mostrados_.first();
      EXPECT_EQ(e.clase, c.clase);
      EXPECT_TRUE(e.texto.contains(QString::fromUtf8(c.encabezado))) << c.comando;
      // With "1" each value must be present, and with "" each must be absent: the first character
      // of the empty string is the terminating zero, so the comparison gives false.
      for (const QString& dato : datos)
        EXPECT_EQ(e.texto.contains(dato), *parametro == '1') << c.comando << " '" << parametro << "' " << dato.toStdString();
      EXPECT_EQ(e.modelos.isEmpty(), !c.conModelos) << c.comando;
      EXPECT_EQ(e.titulo.isEmpty(), !c.conModelos) << c.comando;
      EXPECT_EQ(e.presentacion.strIdioma, QStringLiteral("CAS"));
      EXPECT_EQ(e.presentacion.strModelo, QStringLiteral("200"));
      EXPECT_EQ(e.presentacion.strEjercicio, QStringLiteral("2003"));
      EXPECT_EQ(e.presentacion.strBaseCompartida, QStringLiteral("QVDA03.MDB"));
      EXPECT_FALSE(e.presentacion.booPruebas);
    }
  }
  EXPECT_TRUE(mensajes().isEmpty()) << mensajes().join(u'\n').toStdString();
}

TEST_F(EscritosTest, LasCartasSiguenElIdiomaYMarcanLaVersionDePruebas) {
  // The controller made in SetUp had revision_ at 0, for which the previous test expects no test
  // mark. With 5 it has to be made again for the mark to appear.
  revision_ = 5;
  crearBoundary();
  // The language changes after the controller was made, so the letter must take the language in
  // force when it is asked for.
  servidorShell_->establecerIdioma(QStringLiteral("EUS"));
  // Nothing open: asked for from the declaration window, it is still shown.
  boundary_->Ejecutar(QStringLiteral("RECTIFICACION"), QStringLiteral("1"));
  ASSERT_EQ(mostrados_.size(), 1);
  const EscritoMostrado& e = mostrados_.first();
  EXPECT_TRUE(e.presentacion.booPruebas);
  EXPECT_EQ(e.presentacion.strIdioma, QStringLiteral("EUS"));
  EXPECT_EQ(e.modelos, (QStringList{QStringLiteral("Arrunta Sozietatea"), QStringLiteral("Erraztua Sozietatea")}));
  EXPECT_EQ(e.titulo, QStringLiteral("Tarvenako Foru Ogasuna - Zuzeneko Zergen Zerbitzua"));
  EXPECT_TRUE(e.texto.contains(QStringLiteral("AUTOLIKIDAZIOA ZUZENTZEKO ESKAERA")));
  EXPECT_TRUE(e.texto.contains(QStringLiteral("PROBA-AGIRIA")));

  servidorShell_->establecerIdioma(QStringLiteral("CAS"));
  // Empties the list so that the next size check counts only the new letter. The reference e
  // points into the old contents and must not be used from here on.
  mostrados_.clear();
  boundary_->Ejecutar(QStringLiteral("REQUERIMIENTO"), QString());
  ASSERT_EQ(mostrados_.size(), 1);
  EXPECT_EQ(mostrados_.first().modelos,
            (QStringList{QStringLiteral("Sociedades ordinario"), QStringLiteral("Sociedades simplicado")}));
  EXPECT_TRUE(mostrados_.first().texto.contains(QStringLiteral("DOCUMENTO DE PRUEBAS")));
}

// Mostrar is called on the letter itself, bypassing the recording hook, so a real file is written
// and only its opening is simulated.
TEST_F(EscritosTest, LaCartaSeEscribeComoPdfYSeAbreConElVisorDelEscritorio) {
  ConAbridor con;
  AbridorGrabador* abridor = con.abridor;
  EscritoTributario escrito(EscritoTributario::Clase::Recurso);
  escrito.AsignarNIF(QStringLiteral("B12345678"));
  ASSERT_TRUE(escrito.Mostrar(QStringLiteral("CAS"), QStringLiteral("200"), false, QStringLiteral("2003"),
                              QStringLiteral("QVDA03.MDB")));
  ASSERT_EQ(abridor->peticiones.size(), 1);
  EXPECT_EQ(abridor->peticiones.first().verbo, QStringLiteral("open"));
  EXPECT_EQ(abridor->peticiones.first().fichero, escrito.strRutaDocumento());
  QFile pdf(escrito.strRutaDocumento());
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // A PDF file starts with this signature; the size check after it rules out a file with little
  // more than a header.
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
  EXPECT_GT(pdf.size(), 1000);
  // Closed before removal because Windows does not delete a file that is still open.
  pdf.close();
  QFile::remove(escrito.strRutaDocumento());

  // With no viewer, the user is told where the letter is.
  abridor->respuesta = false;
  EXPECT_FALSE(escrito.Mostrar(QStringLiteral("CAS"), QStringLiteral("200"), false, QStringLiteral("2003"), {}));
  // Messages add up over the whole test, so a single one here also proves that the first,
  // successful showing told the user nothing.
  ASSERT_EQ(mensajes().size(), 1);
  EXPECT_TRUE(mensajes().first().contains(escrito.strRutaDocumento()));
  QFile::remove(escrito.strRutaDocumento());
}

// Goes through both languages with one controller, then shows a notice that was given no texts.
TEST_F(EscritosTest, ElAvisoDeAtencionAConsultasMuestraSusTextosEnElIdioma) {
  struct Caso {
    const char* idioma;
    const char* titulo;
    const char* primera;
    const char* boton;
  };
  const Caso casos[] = {
      {"CAS", "Atención a consultas", "Servicio de atención a consultas", "Aceptar"},
      {"EUS", "Kontsultei arreta", "Sozietateen gaineko Zergari buruzko kontsultei", "Onartu"},
  };
  for (const Caso& c : casos) {
    servidorShell_->establecerIdioma(QString::fromLatin1(c.idioma));
    // Drops the previous language's notice, so that the title list and first() refer to this one
    // alone.
    interaccion_->limpiar();
    boundary_->Ejecutar(QStringLiteral("ATCONSULTAS"), QString());
    ASSERT_EQ(interaccion_->titulos(), QStringList{QString::fromUtf8(c.titulo)}) << c.idioma;
    const QString texto = mensajes().first();
    EXPECT_TRUE(texto.contains(QString::fromUtf8(c.primera))) << c.idioma;
    // Every text given, each once, the 4th and 7th with their three lines.
    for (int n : {1, 2, 3, 4, 5, 7, 8, 10, 11, 13, 14, 16})
      EXPECT_EQ(texto.count(servidorShell_->strMensaje(QStringLiteral("ATENCI"), QString::number(n),
                                                       QStringLiteral("MENSAJESLARGOS"))),
                1)
          << c.idioma << " " << n;
    // Text 6 is kept out of the loop above because it has to appear twice.
    EXPECT_EQ(texto.count(servidorShell_->strMensaje(QStringLiteral("ATENCI"), QStringLiteral("6"),
                                                     QStringLiteral("MENSAJESLARGOS"))),
              2);
    // The button's caption must not leak into the body of the notice.
    EXPECT_FALSE(texto.contains(QString::fromUtf8(c.boton))) << c.idioma;
  }

  // Without its texts the notice says so.
  servidorShell_->establecerIdioma(QStringLiteral("CAS"));
  // The comparison below is with the complete message list, so earlier notices have to go first.
  interaccion_->limpiar();
  AvisoAtencionConsultas vacio(QStringLiteral("Aviso"));
  vacio.Mostrar();
  EXPECT_EQ(mensajes(), QStringList{QStringLiteral("No se encuentran los textos del servicio de atención de consultas.")});
}

}  // namespace
}  // namespace quelt::pruebas
