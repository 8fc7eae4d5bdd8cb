/*
 * Prints a two-row declaration list to a PDF in a temporary folder, then extracts the text of that
 * PDF to confirm that the title, a heading and both rows arrived without a message box.
 */
#include "declarations/imprimirlistado.h"
#include "interacciongrabadora.h"
#include "textopdf.h"
#include "sibling/ui/agenteinterface.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace quelt;


TEST(ImprimirListado, LaListaDeDeclaracionesSeImprimeConSuTituloColumnasYFilas) {
  pruebas::InteraccionGrabadora interaccion;
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const QString pdf = carpeta.filePath(u"lista.pdf"_s);
  AgenteInterface agente;
  // The output path has to be set before printing, because the check below reads that same file.
  agente.strFicheroImpresion(pdf);

  ASSERT_TRUE(booImprimirListado(agente, u"Lista de Declaraciones"_s, {u"NIF"_s, u"Nombre o razón social"_s},
                                 {{u"A48000001"_s, u"ZUBIETA, S.A."_s}, {u"B48000002"_s, u"ARRIETA, S.L."_s}}));

  // Pages are joined so that a match does not depend on where a page break falls.
  const QString texto = pruebas::textoPaginasPdf(pdf).join(u'\n');
  EXPECT_TRUE(texto.contains(u"Lista de Declaraciones"_s)) << texto.toStdString();
  EXPECT_TRUE(texto.contains(u"NIF"_s));
  EXPECT_TRUE(texto.contains(u"ZUBIETA, S.A."_s));
  EXPECT_TRUE(texto.contains(u"ARRIETA, S.L."_s));
  EXPECT_TRUE(interaccion.mensajes().isEmpty()) << interaccion.textos().join(u'\n').toStdString();
}
