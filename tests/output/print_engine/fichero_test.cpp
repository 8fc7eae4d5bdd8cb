// The print-data file of a declaration on the generated definitions: its
// bytes, the identification records, the list records and the amounts that
// do not fit.

#include "entornoimpresion.h"
#include "rutas.h"

#include "output/print_engine/clsimpresion.h"
#include "sibling/conexionbd.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using Fichero = PruebaImpresion;

// A declaration with nothing filled in still gives a valid file of one A01 line, with the model
// and the year 2003 already in it. Dates without a value are written as eight zeros rather than
// blanks, so the fixed positions after them keep their content.
TEST_F(Fichero, UnaDeclaracionVaciaTieneSuRegistroA01YNadaMas) {
  const RegistroPtr dec = entorno().nuevaDeclaracion(u"200"_s);
  ASSERT_TRUE(entorno().booGenerar(dec)) << entorno().interaccion().textos().join(u'\n').toStdString();
  const QStringList lineas = entorno().lineas();
  ASSERT_EQ(lineas.size(), 1);
  const QString& a01 = lineas.first();
  EXPECT_EQ(entorno().campo(a01, u"TIPO_REGISTRO"_s), u"A01"_s);
  EXPECT_EQ(entorno().campo(a01, u"F1E_ORIGEN"_s), u"1"_s);
  EXPECT_EQ(entorno().campo(a01, u"F1E_MONEDA"_s), u"E"_s);
  EXPECT_EQ(entorno().campo(a01, u"F1E_MODELO"_s), u"200"_s);
  EXPECT_EQ(entorno().campo(a01, u"F1E_EJERCICIO"_s), u"2003"_s);
  EXPECT_EQ(entorno().campo(a01, u"F1E_FECHA_INICIO"_s), u"00000000"_s);
  EXPECT_EQ(entorno().campo(a01, u"F1E_FECHA_FIN"_s), u"00000000"_s);
  // CIF is visited (it has no value): the reference follows it.
  EXPECT_EQ(entorno().campo(a01, u"F1E_REFERENCIA"_s), u"Ref-2003"_s);
  // Comparing the whole file, not just its first line, shows that nothing stands before the A01
  // line or after its CR LF: no byte-order mark, no empty line, no end marker.
  EXPECT_EQ(entorno().bytes(), a01.toLatin1() + "\r\n");
  EXPECT_TRUE(entorno().interaccion().mensajes().isEmpty());
}

// The description an epigraph brings from its list, in either language,
// goes whole into the activity of the identification record.
TEST_F(Fichero, LaDescripcionDeCadaEpigrafeCabeEnSuActividad) {
  // The descriptions come from the installed definitions database, so a text that is lengthened
  // there later is measured too. The path and the read-only mode are set before the connection
  // opens.
  ConexionBD bd;
  bd.strRuta(QDir(carpetaPrograma()).filePath(u"QUELTR03.MDB"_s));
  bd.booSoloLectura(true);
  ASSERT_TRUE(bd.booAbrir());
  QSqlQuery q(bd.objBaseDatos());
  // The column order matters: column 0 is the code and columns 1 and 2 are the texts in the two
  // languages, which the loop below reads by using idioma directly as the column index.
  ASSERT_TRUE(q.exec(u"SELECT CODIGO, TEXTO_CAS, TEXTO_EUS FROM ListasValores WHERE LISTA = 'LISTAEPIGRAFES'"_s));
  int vistas = 0;
  while (q.next()) {
    for (const int idioma : {1, 2}) {
      const QString descripcion = q.value(idioma).toString();
      SCOPED_TRACE(q.value(0).toString().toStdString() + " " + descripcion.toStdString());
      // Each description gets its own declaration, so no value of the previous epigraph can remain
      // in the record being checked.
      const RegistroPtr dec = entorno().nuevaDeclaracion(u"200"_s);
      EntornoImpresion::poner(dec, u"ACTIVIDADES"_s, u"EPI_PRINC"_s, q.value(0).toString());
      EntornoImpresion::poner(dec, u"ACTIVIDADES"_s, u"DES_PRINC"_s, descripcion);
      ASSERT_TRUE(entorno().booGenerar(dec)) << entorno().interaccion().textos().join(u'\n').toStdString();
      // The field must read back equal to the full description. One cut to the width of the field
      // would lose its end and differ here.
      EXPECT_EQ(entorno().campo(entorno().lineas().first(), u"F1E_ACT_DES_PRI"_s), descripcion);
      ++vistas;
    }
  }
  // Without this count the test would pass on an empty list, because the loop would check nothing.
  // Each epigraph counts twice, once per language, so passing 50 takes at least 26 of them.
  EXPECT_GT(vistas, 50);
}

// The same accented texts are checked twice: as raw bytes in the file, which proves the encoding,
// and as fields read back through the layout, which proves each one landed in its own place. The
// declarant and the contact person have different names and telephones, so swapping the two would
// show.
TEST_F(Fichero, UnNombreConEñeYAcentosEsUnByteDeWindows1252PorLetra) {
  const RegistroPtr dec = entorno().nuevaDeclaracion(u"200"_s);
  EntornoImpresion::poner(dec, u"DAT_IDEN_EMP_G"_s, u"APEL_NOM"_s, u"Óptica Peñalara Ibáñez, S.L."_s);
  EntornoImpresion::poner(dec, u"PERSONA_CON"_s, u"APEL_NOM"_s, u"Begoña Agirre"_s);
  EntornoImpresion::poner(dec, u"DAT_IDEN_EMP_G"_s, u"TELEFONO"_s, u"944000001"_s);
  EntornoImpresion::poner(dec, u"PERSONA_CON"_s, u"TELEFONO"_s, u"944000002"_s);
  ASSERT_TRUE(entorno().booGenerar(dec));
  const QByteArray bytes = entorno().bytes();
  // The literals are split after \xF1 because a hexadecimal escape takes every hex digit that
  // follows it: written together, \xF1 and the a of "alara" would be read as one number, and so
  // would the e of "ez".
  EXPECT_TRUE(bytes.contains("\xD3ptica Pe\xF1" "alara Ib\xE1\xF1" "ez, S.L."));
  EXPECT_TRUE(bytes.contains("Bego\xF1" "a Agirre"));
  // 0xC3 is the byte with which UTF-8 begins Ó, ñ and á. In Windows-1252 it would be Ã, a letter
  // none of these values holds, so finding it would mean the text was written as UTF-8.
  EXPECT_FALSE(bytes.contains("\xC3"));  // no UTF-8 anywhere
  // One byte per character: the line is as long as its layout.
  EXPECT_EQ(bytes.size(), entorno().formato().objRegistro(u"A01"_s)->intLongitud + 2);
  // The declarant's name and telephone, and the contact person's.
  const QString a01 = entorno().lineas().first();
  EXPECT_EQ(entorno().campo(a01, u"F1E_RAZON_SOCIAL"_s), u"Óptica Peñalara Ibáñez, S.L."_s);
  EXPECT_EQ(entorno().campo(a01, u"F1E_PER_NOM"_s), u"Begoña Agirre"_s);
  EXPECT_EQ(entorno().campo(a01, u"F1E_TELEFONO"_s), u"944000001"_s);
  EXPECT_EQ(entorno().campo(a01, u"F1E_PER_TELEFONO"_s), u"944000002"_s);
}

// Ł and ź have no place in Windows-1252, while the ó between them does. The value is refused as a
// whole: nothing is replaced by a question mark or a similar letter, and the message names the
// field, its section and the value as entered.
TEST_F(Fichero, UnTextoQueWindows1252NoTieneDetieneElFicheroYLoDice) {
  const RegistroPtr dec = entorno().nuevaDeclaracion(u"200"_s);
  EntornoImpresion::poner(dec, u"DAT_IDEN_EMP_G"_s, u"APEL_NOM"_s, u"Łódź Sp. z o.o."_s);
  EXPECT_FALSE(entorno().booGenerar(dec));
  ASSERT_EQ(entorno().interaccion().mensajes().size(), 1);
  EXPECT_EQ(entorno().interaccion().textos().first(),
            u"No se puede generar esta declaración. El valor no cabe en el fichero de impresión:\n\n"
            "Campo: 'Razón social'.\nApartado: 'Identificación de la entidad declarante'.\n"
            "Valor: 'Łódź Sp. z o.o.'."_s);
  // A refused declaration does not create a file. Importe checks the companion case, where a file
  // already at that path keeps its contents.
  EXPECT_FALSE(QFile::exists(entorno().strFichero()));
}

// An amount that does not fit its field stops the file; it is never cut.
struct CasoImporte {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // letters, digits or underscores, as GoogleTest requires.
  const char* nombre;
  const char* lista;     // "" for a box of a record
  const char* registro;  // the record, or the list's field
  // The field that receives valor: in the record for a box, in the newly added row for a list.
  const char* campo;
  // The amount in database form, with a point for the decimals and no thousands separators.
  const char* valor;
  // The line type and the field where the amount is looked for. Both are read only in the cases
  // where it fits.
  const char* tipoLinea;
  const char* campoLinea;
  const char* escrito;   // "" when the amount does not fit
};

// WithParamInterface adds just the parameter. TestWithParam would bring a second ::testing::Test
// base beside the one PruebaImpresion already has.
class Importe : public PruebaImpresion, public ::testing::WithParamInterface<CasoImporte> {};

TEST_P(Importe, CabeEnSuCampoODetieneElFichero) {
  const CasoImporte& c = GetParam();
  const RegistroPtr dec = entorno().nuevaDeclaracion(u"200"_s);
  const QString valor = QString::fromUtf8(c.valor);
  // An empty string begins with its terminating zero, so this test is false for a box, whose value
  // goes into a record instead of a new list row.
  if (*c.lista) {
    const RegistroPtr fila = EntornoImpresion::nuevaFila(dec, QString::fromUtf8(c.lista));
    ASSERT_TRUE(fila->strValor(QString::fromUtf8(c.campo), valor));
  } else {
    EntornoImpresion::poner(dec, QString::fromUtf8(c.registro), QString::fromUtf8(c.campo), valor);
  }
  // A file of an earlier run stays as it was when this one fails.
  {
    // The inner block closes the file before generation starts. Without it the text might still be
    // in the buffer, and the handle would stay open on the path the engine has to write.
    QFile anterior(entorno().strFichero());
    anterior.open(QIODevice::WriteOnly);
    anterior.write("anterior\r\n");
  }
  const bool bien = entorno().booGenerar(dec);
  if (*c.escrito) {
    ASSERT_TRUE(bien) << entorno().interaccion().textos().join(u'\n').toStdString();
    const QStringList de = entorno().lineas(QString::fromUtf8(c.tipoLinea));
    // One amount must give exactly one line of its type. The assertion also protects the first()
    // below from an empty list.
    ASSERT_EQ(de.size(), 1);
    EXPECT_EQ(entorno().campo(de.first(), QString::fromUtf8(c.campoLinea)), QString::fromUtf8(c.escrito));
    EXPECT_FALSE(entorno().impresion().booOverFlow());
  } else {
    EXPECT_FALSE(bien);
    // The overflow is reported in two ways, by this flag and by the message, and both must agree
    // with the failed result.
    EXPECT_TRUE(entorno().impresion().booOverFlow());
    ASSERT_EQ(entorno().interaccion().mensajes().size(), 1);
    const QString texto = entorno().interaccion().textos().first();
    EXPECT_TRUE(texto.startsWith(u"No se puede generar esta declaración. Importe demasiado grande:\n\nCampo: '"_s))
        << texto.toStdString();
    // Only the end of the message is compared, because the failing cases include positive and
    // negative amounts of the same size: a minus sign would stand just before the 1.
    EXPECT_TRUE(texto.endsWith(u"1.000.000.000.000,00'."_s)) << texto.toStdString();
    EXPECT_EQ(entorno().bytes(), QByteArray("anterior\r\n"));
  }
}

// The cases sit on both sides of the limit, for boxes and for list rows: twelve whole digits fit
// and thirteen do not. The negative ones show that it is the size of the amount that counts,
// whatever its sign.
INSTANTIATE_TEST_SUITE_P(
    Fichero, Importe,
    ::testing::Values(
        CasoImporte{"CasillaDeCatorceDigitos", "", "INMOV_INMAT_200", "C00", "999999999999.99", "A03IM", "VALOR",
                    "99999999999999"},
        CasoImporte{"CasillaDeQuinceDigitos", "", "INMOV_INMAT_200", "C00", "1000000000000", "A03IM", "VALOR", ""},
        CasoImporte{"CasillaNegativaDeQuince", "", "INMOV_INMAT_200", "C00", "-1000000000000", "A03IM", "VALOR", ""},
        CasoImporte{"ListaDeDoceMasDos", "REL_PAR_DEC_LST", "", "NOMINAL", "999999999999.99", "A042B1", "F4E_IMPORTE",
                    "99999999999999"},
        CasoImporte{"ListaDeTreceEnteros", "REL_PAR_DEC_LST", "", "NOMINAL", "1000000000000", "A042B1", "F4E_IMPORTE",
                    ""},
        CasoImporte{"AlquilerDeTreceEnteros", "REL_EST_LST", "", "IMPORTE_ALQ", "-1000000000000", "A05",
                    "F5E_IMPORTE_ARR", ""}),
    [](const ::testing::TestParamInfo<CasoImporte>& info) { return std::string(info.param.nombre); });

// The value is shown in local form, not as stored: -1234567890123.45 appears as
// -1.234.567.890.123,45. The field and the section appear by their descriptions rather than by the
// names C00 and INMOV_INMAT_200.
TEST_F(Fichero, ElMensajeDeUnImporteDiceCampoApartadoYValor) {
  const RegistroPtr dec = entorno().nuevaDeclaracion(u"200"_s);
  EntornoImpresion::poner(dec, u"INMOV_INMAT_200"_s, u"C00"_s, u"-1234567890123.45"_s);
  EXPECT_FALSE(entorno().booGenerar(dec));
  ASSERT_EQ(entorno().interaccion().mensajes().size(), 1);
  EXPECT_EQ(entorno().interaccion().textos().first(),
            u"No se puede generar esta declaración. Importe demasiado grande:\n\n"
            "Campo: 'Gastos de I+D'.\nApartado: 'Activo - Inmovilizaciones inmateriales (modelo 200)'.\n"
            "Valor: '-1.234.567.890.123,45'."_s);
}

// One row in each of three lists covers the conversions of codes, percentages, signs and amounts.
// The rows are added with the holding first, which is not the order of the file, so the last check
// can tell the two orders apart.
TEST_F(Fichero, LasFilasDeLasListasSeEscribenConSusConversiones) {
  const RegistroPtr dec = entorno().nuevaDeclaracion(u"200"_s);
  // A holding of a non-resident: its province code is 99.
  RegistroPtr fila = EntornoImpresion::nuevaFila(dec, u"REL_PAR_DEC_LST"_s);
  fila->strValor(u"CIF"_s, u"B48000002"_s);
  fila->strValor(u"SOC_PAR"_s, u"Participada, S.A."_s);
  fila->strValor(u"PROVINCIA"_s, u"Francia"_s);
  // A code other than 99 goes in, so the 99 read back below must come from the conversion and not
  // from the row.
  fila->strValor(u"COD_PRO"_s, u"28"_s);
  fila->booValor(u"MARCA"_s, true);
  // The percentage takes three whole digits, a point and three decimals, so 25.5 becomes 025.500.
  fila->strValor(u"PARTICIPACION"_s, u"25.5"_s);
  // Sign and size go to separate fields: -1234.5 gives a minus sign and 123450 hundredths, padded
  // with zeros to 14 digits.
  fila->strValor(u"NOMINAL"_s, u"-1234.5"_s);
  // An administrator: the province is written in A042A1 only.
  fila = EntornoImpresion::nuevaFila(dec, u"REL_ADM_LST"_s);
  fila->strValor(u"NIF"_s, u"12345678Z"_s);
  fila->strValor(u"NOMBRE"_s, u"Etxeberria Goikoetxea, Miren"_s);
  fila->strValor(u"PROVINCIA"_s, u"Bizkaia"_s);
  fila->strValor(u"COD_PRO"_s, u"48"_s);
  // An establishment with its rent.
  fila = EntornoImpresion::nuevaFila(dec, u"REL_EST_LST"_s);
  fila->strValor(u"VIA"_s, u"Gran Vía"_s);
  fila->strValor(u"NUMERO"_s, u"7"_s);
  // Zero is a value, not a missing one: it is written with a plus sign and 14 zeros. The
  // administrator's row, which is given no amount, leaves its amount field blank.
  fila->strValor(u"IMPORTE_ALQ"_s, u"0"_s);
  ASSERT_TRUE(entorno().booGenerar(dec)) << entorno().interaccion().textos().join(u'\n').toStdString();
  auto c = [&](const QString& linea, const char* campo) { return entorno().campo(linea, QString::fromLatin1(campo)); };
  // value(0) gives an empty text when the line is missing, so the checks below fail with a message
  // instead of reading outside the list.
  const QString b1 = entorno().lineas(u"A042B1"_s).value(0);
  EXPECT_EQ(c(b1, "F4E_NIF"), u"B48000002"_s);
  EXPECT_EQ(c(b1, "F4E_NOMBRE_RS"), u"Participada, S.A."_s);
  EXPECT_EQ(c(b1, "F4E_COD_PROV"), u"99"_s);
  EXPECT_EQ(c(b1, "F4E_NOM_PROV"), QString());
  EXPECT_EQ(c(b1, "F4E_RX"), QString());
  EXPECT_EQ(c(b1, "F4E_PARTICIPACION"), u"025.500"_s);
  EXPECT_EQ(c(b1, "F4E_SIGNO"), u"-"_s);
  EXPECT_EQ(c(b1, "F4E_IMPORTE"), u"00000000123450"_s);
  const QString a1 = entorno().lineas(u"A042A1"_s).value(0);
  EXPECT_EQ(c(a1, "F4E_NOM_PROV"), u"Bizkaia"_s);
  EXPECT_EQ(c(a1, "F4E_COD_PROV"), u"48"_s);
  EXPECT_EQ(c(a1, "F4E_IMPORTE"), QString());
  const QString a5 = entorno().lineas(u"A05"_s).value(0);
  EXPECT_EQ(c(a5, "F5E_VIA_PUBLICA"), u"Gran Vía"_s);
  EXPECT_EQ(c(a5, "F5E_NUMERO"), u"00007"_s);
  EXPECT_EQ(c(a5, "F5E_SIGNO_ARR"), u"+"_s);
  EXPECT_EQ(c(a5, "F5E_IMPORTE_ARR"), u"00000000000000"_s);
  // In the record order: A01, then the administrators, holdings and establishments.
  QStringList tipos;
  // The administrator's line comes out before the holding's although its row was added later: the
  // order of the file depends on the record type, not on when the rows were created.
  for (const QString& l : entorno().lineas()) tipos << entorno().formato().strTipoLinea(l);
  EXPECT_EQ(tipos, (QStringList{u"A01"_s, u"A042A1"_s, u"A042B1"_s, u"A05"_s}));
}

// The percentage field has room for three whole digits and 1000 needs four. As with the amounts,
// the file is stopped, but here the message gives the value as it was entered, without separators
// or decimals.
TEST_F(Fichero, UnPorcentajeQueNoCabeDetieneElFichero) {
  const RegistroPtr dec = entorno().nuevaDeclaracion(u"200"_s);
  EntornoImpresion::nuevaFila(dec, u"REL_PAR_OTR_LST"_s)->strValor(u"PARTICIPACION"_s, u"1000"_s);
  EXPECT_FALSE(entorno().booGenerar(dec));
  ASSERT_EQ(entorno().interaccion().mensajes().size(), 1);
  EXPECT_TRUE(entorno().interaccion().textos().first().endsWith(u"Valor: '1000'."_s))
      << entorno().interaccion().textos().first().toStdString();
}

TEST_F(Fichero, LasObservacionesMarcanConMenorSuPrimerBlanco) {
  const RegistroPtr dec = entorno().nuevaDeclaracion(u"200"_s);
  // An ordinary text, an empty one and one that starts with a blank. The inner blank of "Sin
  // novedad" stays as it is, the empty row still gets a line, holding just the mark, and in "
  // sangrada" the mark takes the place of the blank instead of being put before it.
  for (const QString& t : {u"Sin novedad"_s, QString(), u" sangrada"_s})
    EntornoImpresion::nuevaFila(dec, u"OBSERVACIONES"_s)->strValor(u"TEXTO"_s, t);
  ASSERT_TRUE(entorno().booGenerar(dec));
  QStringList textos;
  for (const QString& l : entorno().lineas(u"A09OBSER"_s)) textos << entorno().campo(l, u"F9E_COMENTARIO"_s);
  EXPECT_EQ(textos, (QStringList{u"Sin novedad"_s, u"<"_s, u"<sangrada"_s}));
}

// Legal representatives: one line each for the leading ones whose four
// fields hold a value.
struct CasoRepresentantes {
  const char* nombre;
  // Full field names with the number of the representative, such as FECHA_2, because the test
  // compares them with the name it builds.
  QStringList vacios;  // fields left without a value
  int lineas;
};

class Representantes : public PruebaImpresion, public ::testing::WithParamInterface<CasoRepresentantes> {};

// Three complete representatives are written except for the fields the case leaves out. Reading
// stops at the first incomplete one, so a gap also drops the complete ones after it.
TEST_P(Representantes, HastaElPrimerCampoVacio) {
  const RegistroPtr dec = entorno().nuevaDeclaracion(u"200"_s);
  for (int n = 1; n <= 3; ++n) {
    const QString i = QString::number(n);
    for (const auto& [campo, valor] : {QPair<QString, QString>{u"NIF_"_s, u"1234567"_s + i + u"Z"_s},
                                       {u"APEL_NOM_"_s, u"Representante "_s + i},
                                       {u"FECHA_"_s, u"2003010"_s + i},
                                       {u"NOTARIA_"_s, u"Notaría "_s + i}})
      if (!GetParam().vacios.contains(campo + i)) EntornoImpresion::poner(dec, u"REP_LEGALES"_s, campo + i, valor);
  }
  ASSERT_TRUE(entorno().booGenerar(dec));
  const QStringList a02 = entorno().lineas(u"A02"_s);
  ASSERT_EQ(a02.size(), GetParam().lineas);
  for (int n = 1; n <= a02.size(); ++n) {
    // The number in the name shows that the lines belong to the leading representatives and keep
    // their order.
    EXPECT_EQ(entorno().campo(a02[n - 1], u"F2E_NOMBRE"_s), u"Representante "_s + QString::number(n));
    // The date is turned round from year first to day first: 20030102, for the second
    // representative, is written as 02012003.
    EXPECT_EQ(entorno().campo(a02[n - 1], u"F2E_FECHA"_s), u"0"_s + QString::number(n) + u"012003"_s);
  }
}

// Without the NIF of the first there are no lines, although the second and third are complete.
// Without the date of the second only the first is written, although the third is complete.
INSTANTIATE_TEST_SUITE_P(
    Fichero, Representantes,
    ::testing::Values(CasoRepresentantes{"LosTres", {}, 3},
                      CasoRepresentantes{"SinElTercero", {u"NIF_3"_s, u"APEL_NOM_3"_s, u"FECHA_3"_s, u"NOTARIA_3"_s}, 2},
                      CasoRepresentantes{"SinElNifDelPrimero", {u"NIF_1"_s}, 0},
                      CasoRepresentantes{"ElSegundoSinFecha", {u"FECHA_2"_s}, 1}),
    [](const ::testing::TestParamInfo<CasoRepresentantes>& info) { return std::string(info.param.nombre); });

// Both models get the same partner row, so the missing line in 201 is due to the model and not to
// an empty list. Model 200 serves as the control.
TEST_F(Fichero, ElModelo201NoLlevaSocios) {
  for (const char* modelo : {"200", "201"}) {
    const RegistroPtr dec = entorno().nuevaDeclaracion(QString::fromLatin1(modelo));
    EntornoImpresion::nuevaFila(dec, u"SOCIOS_LST"_s)->strValor(u"SOC_PAR"_s, u"Socio, S.L."_s);
    ASSERT_TRUE(entorno().booGenerar(dec)) << modelo;
    EXPECT_EQ(entorno().lineas(u"A044E1"_s).size(), QString::fromLatin1(modelo) == u"201" ? 0 : 1) << modelo;
  }
}

TEST_F(Fichero, LasLineasAcabanEnRetornoYAvanceDeLinea) {
  const RegistroPtr dec = entorno().nuevaDeclaracion(u"200"_s);
  // Two boxes of one record with a value give one line each, which together with A01 makes the
  // three lines counted below.
  EntornoImpresion::poner(dec, u"INMOV_INMAT_200"_s, u"C00"_s, u"1000"_s);
  EntornoImpresion::poner(dec, u"INMOV_INMAT_200"_s, u"TOTAL"_s, u"1000"_s);
  ASSERT_TRUE(entorno().booGenerar(dec));
  const QByteArray bytes = entorno().bytes();
  EXPECT_EQ(bytes.count("\r\n"), 3);
  // The number of line feeds equals the number of CR LF pairs, so no line feed stands without its
  // carriage return.
  EXPECT_EQ(bytes.count('\n'), 3);
  EXPECT_TRUE(bytes.endsWith("\r\n"));
}

}  // namespace
}  // namespace quelt::pruebas
