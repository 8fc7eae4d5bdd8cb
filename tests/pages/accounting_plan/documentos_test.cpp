/*
 * Checks which documents the declaration window and the import wizard hand to the desktop opener.
 * The opener is a recorder: it keeps each request and gives back the result that the test has set,
 * so a missing reader can be played without touching the desktop. A test sets language and result,
 * empties the recorders, triggers the action, and then compares requests and messages. The
 * language lives in the application's shared server, so the tests that change it end by setting
 * CAS again.
 */
#include "abridorgrabador.h"
#include "guionmodal.h"
#include "importacionpgc.h"

#include "controls/logic/iniusuario.h"
#include "declaration_window/frmdeclaracion.h"
#include "pages/accounting_plan/frmpgc.h"
#include "pages/accounting_plan/logic/asistentepgc.h"
#include "pages/accounting_plan/logic/documentosinstrucciones.h"
#include "shell/logic/aplicacion.h"
#include "sibling/servidoraplicaciones.h"
#include "tablacuentas.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The recording opener is a member, so it is in place for the whole of each test.
class DocumentosPGC : public ImportacionPGC {
 protected:
  QString mensaje(int n) const { return aplicacion()->objServidorAplicaciones->strMensaje(u"DECLARACION"_s, n); }
  ConAbridor abridor_;
};

// The help menu of the declaration window opens the documents installed
// with the program, in the user's language, through the desktop opener.
TEST_F(DocumentosPGC, ElMenuDeAyudaAbreLosDocumentosInstalados) {
  // resultado is what the opener will answer, not something to check; the expectations are
  // documento and aviso.
  struct Caso {
    const char* nombre;
    int item;
    QString idioma;
    ResultadoAbrir resultado;
    QString documento;  // relative to the program folder
    bool borrado;       // the document is missing
    QString aviso;      // "": no message
  };
  // The two ways of not opening differ: a failure of the desktop passes in silence, while the lack
  // of a program brings a message that names the file type, HTM.
  const std::vector<Caso> casos{
      {"presentaciones en castellano", 0, u"CAS"_s, ResultadoAbrir::Abierto, u"_HTML/PT03C.HTM"_s, false, {}},
      {"presentaciones en euskera", 0, u"EUS"_s, ResultadoAbrir::Abierto, u"_HTML/PT03E.HTM"_s, false, {}},
      {"instrucciones del modelo", 2, u"CAS"_s, ResultadoAbrir::Abierto, u"_HTML/Instruc_200_03_CAS_INDEX.HTM"_s,
       false, {}},
      {"un fallo del escritorio pasa sin aviso", 2, u"EUS"_s, ResultadoAbrir::Fallo,
       u"_HTML/Instruc_200_03_EUS_INDEX.HTM"_s, false, {}},
      {"sin programa para páginas HTM", 0, u"CAS"_s, ResultadoAbrir::SinPrograma, u"_HTML/PT03C.HTM"_s, false,
       u"HTM"_s},
      {"un documento que falta", 0, u"CAS"_s, ResultadoAbrir::Abierto, u"_HTML/PT03C.HTM"_s, true,
       u"No se encuentra el archivo"_s},
  };
  ServidorAplicaciones* servidor = aplicacion()->objServidorAplicaciones.get();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The document is chosen when the menu entry is triggered, so the language is set before: the
    // same entry 0 gives PT03C.HTM for CAS and PT03E.HTM for EUS.
    servidor->strIdioma(c.idioma);
    abridor_.abridor->resultadoDocumento = c.resultado;
    abridor_.abridor->peticiones.clear();
    interaccion_.limpiar();
    const QString ruta = QDir(programa_).filePath(c.documento);
    // Checked for the missing document too: the case then fails because of the renaming below and
    // not because of a mistyped name.
    ASSERT_TRUE(QFile::exists(ruta)) << ruta.toStdString();
    if (c.borrado) QFile::rename(ruta, ruta + u".aparte"_s);
    qobject_cast<QAction*>(ventana_->control(u"mnuAyuda"_s, c.item))->trigger();
    if (c.borrado) {
      // Put back before the checks, since a failed ASSERT further down would leave the test with
      // the document still renamed.
      QFile::rename(ruta + u".aparte"_s, ruta);
      // The absence is noticed before the opener is asked.
      EXPECT_TRUE(abridor_.abridor->peticiones.isEmpty());
    } else {
      ASSERT_EQ(abridor_.abridor->peticiones.size(), 1);
      // Canonical paths are compared because the program may build the same path in another way.
      // They are empty for a file that doesn't exist, but this one was found above.
      EXPECT_EQ(QFileInfo(abridor_.abridor->peticiones[0].fichero).canonicalFilePath(),
                QFileInfo(ruta).canonicalFilePath());
      EXPECT_EQ(abridor_.abridor->peticiones[0].verbo, u"open"_s);
    }
    if (c.aviso.isEmpty()) {
      EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
    } else {
      // Stops here if there is no message, because the next line reads the first one.
      ASSERT_EQ(interaccion_.mensajes().size(), 1);
      EXPECT_TRUE(interaccion_.textos()[0].contains(c.aviso)) << interaccion_.textos()[0].toStdString();
    }
  }
  servidor->strIdioma(u"CAS"_s);
}

// A PDF that no program reads brings the offer of the reader's download
// page, in the user's language; the page's addresses are settings.
TEST_F(DocumentosPGC, UnPdfSinLectorOfreceLaPaginaDeDescarga) {
  const QString ini = QDir(programa_).filePath(u"QUELT_2003.ini"_s);
  // Only the Basque address is changed, so the second case proves that the setting is read and
  // that the language picks the entry.
  ASSERT_TRUE(EscribirIni(ini, u"PDF"_s, u"DescargaEUS"_s, u"https://example.org/eu/irakurgailua"_s));
  const QString pdf = escribir(u"FOLLETO.PDF"_s, {u"%PDF-1.4"_s});
  struct Caso {
    QString idioma;
    Respuesta respuesta;
    std::optional<QString> direccion;  // the page opened after the booklet
  };
  const Caso casos[]{{u"CAS"_s, Respuesta::Si, u"https://get.adobe.com/es/reader/"_s},
                     {u"EUS"_s, Respuesta::Si, u"https://example.org/eu/irakurgailua"_s},
                     {u"CAS"_s, Respuesta::No, std::nullopt}};
  ServidorAplicaciones* servidor = aplicacion()->objServidorAplicaciones.get();
  // Makes the opener answer that no program reads the booklet, which is what brings the question.
  abridor_.abridor->resultadoDocumento = ResultadoAbrir::SinPrograma;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma.toStdString());
    servidor->strIdioma(c.idioma);
    abridor_.abridor->peticiones.clear();
    interaccion_.limpiar();
    // The reply is prepared beforehand because the question is asked and answered inside
    // AbrirDocumentoPDF.
    interaccion_.responder(c.respuesta);
    DocumentosInstrucciones(servidor, programa_, ini, u"Declaración"_s).AbrirDocumentoPDF(pdf);
    ASSERT_EQ(interaccion_.mensajes().size(), 1);
    EXPECT_EQ(interaccion_.mensajes()[0].texto, servidor->strMensaje(u"DECLARACION"_s, 7));
    EXPECT_EQ(interaccion_.mensajes()[0].icono, Icono::Pregunta);
    EXPECT_EQ(interaccion_.mensajes()[0].titulo, u"Declaración"_s);
    // The first request is the booklet, made in all the cases; a yes adds the download page as the
    // second, and a no leaves it at one.
    ASSERT_EQ(abridor_.abridor->peticiones.size(), c.direccion ? 2 : 1);
    if (c.direccion) {
      EXPECT_EQ(abridor_.abridor->peticiones[1].fichero, *c.direccion);
    }
  }
  servidor->strIdioma(u"CAS"_s);
}

// The wizard's first step: the help of the import, and the configuration,
// which has the converter make the user's own account table and opens it.
TEST_F(DocumentosPGC, ElAsistenteAbreSuAyudaYLaTablaDeCuentasDelUsuario) {
  abridor_.abridor->resultadoDocumento = ResultadoAbrir::Abierto;
  const QString tabla = QDir(programa_).filePath(u"_PGC/KX03_USUARIO.TXT"_s);
  // The table must not be there yet, or finding it later would not prove that the wizard had it
  // made.
  ASSERT_FALSE(QFile::exists(tabla));
  // The script runs while trigger() below is still waiting on the wizard, so it has to be ready
  // before that call.
  GuionModal guion({[&](QWidget* d) {
    auto* asistente = qobject_cast<frmPGC*>(d);
    ASSERT_TRUE(asistente);
    // The order of these clicks is the order of the requests checked below: the help first, then
    // the table.
    asistente->cmdOpcion(1)->click();
    asistente->cmdOpcion(2)->click();
    // Neither button moves the wizard on from its first step.
    EXPECT_EQ(asistente->logica().intPaso(), 0);
    asistente->cmd(2)->click();
  }});
  qobject_cast<QAction*>(ventana_->control(u"mnuImp"_s, 0))->trigger();
  // Whatever went wrong while the script drove the wizard is gathered here, and would otherwise
  // pass unseen.
  EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  ASSERT_EQ(abridor_.abridor->peticiones.size(), 2);
  EXPECT_TRUE(abridor_.abridor->peticiones[0].fichero.endsWith(u"KX03_C.HTML"_s))
      << abridor_.abridor->peticiones[0].fichero.toStdString();
  EXPECT_EQ(QFileInfo(abridor_.abridor->peticiones[1].fichero).canonicalFilePath(),
            QFileInfo(tabla).canonicalFilePath());
  // The table it made reads as an empty table of the converter.
  kx03::TablaCuentas cuentas;
  // A new table must load without errors and hold no rows, so until the user adds some it changes
  // no account's box.
  EXPECT_TRUE(cuentas.booCargar(tabla)) << cuentas.errores().join(u'\n').toStdString();
  EXPECT_TRUE(cuentas.colFilas().isEmpty());
}

}  // namespace
}  // namespace quelt::pruebas
