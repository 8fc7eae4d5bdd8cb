/*
 * Writes screen and detail-page rows into a test definitions database, opens that same file
 * through a separate connection and checks what LectorDatosDetalle reads from it. The window and
 * the row record come from the screen's entry, the remaining settings from DefPantallas_Detalle.
 */
#include "definicionesprueba.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"

#include "pages/template/logic/lectordatosdetalle.h"
#include "sibling/conexionbd.h"

#include <gtest/gtest.h>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// A detail page's settings come from its row of the definitions, with the
// window and the row record of its screen; a page without a row has none.
TEST(DatosDetalle, LosAjustesDeUnaPaginaDeDetalleSeLeenDeSuFila) {
  pruebas::InteraccionGrabadora interaccion;
  pruebas::DefinicionesPrueba defs;
  // The screen lists two records, and the first of them, REL_PAR_LST, has to come back as the row
  // record.
  defs.Pantalla(u"PART_G"_s, u"REL_PAR_LST, OTRA"_s, u"frmPART_G"_s, u"Participación"_s, u"DETALLE"_s);
  // This screen exists but gets no row in DefPantallas_Detalle, so asking for its settings must
  // give nothing.
  defs.Pantalla(u"SIN_AJUSTES"_s, u"REL_X_LST"_s, u"frmX"_s, u"X"_s, u"DETALLE"_s);
  defs.Fila(u"DefPantallas_Detalle"_s,
            {{u"PANTALLA"_s, u"PART_G"_s}, {u"CAMPO_NIF"_s, u"CIF"_s}, {u"CAMPO_MARCA"_s, u"MARCA"_s},
             {u"CAMPO_PROVINCIA"_s, u"PROVINCIA"_s}, {u"CAMPO_CODIGO"_s, u"COD_PRO"_s},
             {u"CODIGO_NO_ENCONTRADO"_s, u"000"_s}, {u"CAMPO_PORCENTAJE"_s, u"PARTICIPACION"_s},
             {u"AVISO_PORCENTAJE"_s, u"cero"_s}, {u"MENSAJE_AVISO"_s, 3},
             {u"TITULO_ERROR_SELECCION"_s, u"edText_ClickBoton"_s}});
  // REDUCIDA_G gets settings but no screen, the reverse of SIN_AJUSTES.
  defs.Fila(u"DefPantallas_Detalle"_s, {{u"PANTALLA"_s, u"REDUCIDA_G"_s}, {u"REDUCIDA"_s, u"S"_s},
                                        {u"CAMPO_NIF"_s, u"NIF"_s}, {u"CAMPO_FJ"_s, u"FJ"_s}});
  ConexionBD bd;
  bd.strRuta(defs.strRuta());
  ASSERT_TRUE(bd.booAbrir());

  const auto d = LectorDatosDetalle::objDatos(bd, u"PART_G"_s);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->strClave, u"PART_G"_s);
  EXPECT_EQ(d->strVentana, u"frmPART_G"_s);
  EXPECT_EQ(d->strRegistroFila, u"REL_PAR_LST"_s);
  EXPECT_FALSE(d->booReducida);
  // The row has no CAMPO_FJ, and the missing value reads as an empty string.
  EXPECT_EQ(QStringList({d->strCampoNif, d->strCampoFJ, d->strCampoMarca, d->strCampoProvincia, d->strCampoCodigo,
                         d->strCodigoNoEncontrado, d->strCampoPorcentaje, d->strTituloClickBoton}),
            QStringList({u"CIF"_s, QString(), u"MARCA"_s, u"PROVINCIA"_s, u"COD_PRO"_s, u"000"_s, u"PARTICIPACION"_s,
                         u"edText_ClickBoton"_s}));
  // The stored word is lower-case "cero"; a row without AVISO_PORCENTAJE, as REDUCIDA_G's, reads
  // as Ninguno.
  EXPECT_EQ(d->aviso, DatosDetalle::AvisoPorcentaje::SiCero);
  EXPECT_EQ(d->intMensajeAviso, 3);

  const auto reducida = LectorDatosDetalle::objDatos(bd, u"REDUCIDA_G"_s);
  ASSERT_TRUE(reducida);
  EXPECT_TRUE(reducida->booReducida);
  EXPECT_EQ(reducida->aviso, DatosDetalle::AvisoPorcentaje::Ninguno);
  EXPECT_EQ(reducida->strVentana, QString());  // a row without its screen still reads

  EXPECT_FALSE(LectorDatosDetalle::objDatos(bd, u"SIN_AJUSTES"_s));
  EXPECT_FALSE(LectorDatosDetalle::objDatos(bd, u"part_g"_s));  // keys compare exactly
  // Even the two lookups that found nothing must stay silent towards the user.
  EXPECT_TRUE(interaccion.mensajes().isEmpty()) << interaccion.textos().join(u'\n').toStdString();
}

}  // namespace
