// The summary of the declaration window: which control shows which field of
// the declaration for each model, and how each value is shown.

#include "entornoventana.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"

#include "controls/edtext.h"
#include "declaration_window/frmdeclaracion.h"
#include "declaration_window/logic/resumendeclaracion.h"
#include "declaration_window/logic/resumenmodelos.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The twenty summary keys: control, and record.field for the models 201,
// 200, 200A and 200B.
struct Clave {
  // The texts are literals held by pointer, so a row owns nothing and the table can be a plain
  // constant array.
  const char16_t* clave;
  const char16_t* control;
  int indice;
  // Indexed by the position of the model in kModelos: origen[0] belongs to 201 and origen[3] to
  // 200B. A change of order in one needs the same change in the other.
  const char16_t* origen[4];
};

// The order of the rows counts: the first test compares them by position with the bindings of a
// freshly configured table, and the last one relies on ACTIVO being row 2. From RDO_CONTABLE on,
// the four models name the same field.
const Clave kClaves[] = {
    {u"BENEFICIO", u"edText", 0,
     {u"DEBE_201.RESULTADO", u"DEBE_200.BENEFICIO", u"CTA_NOTEC_200A.BENEFICIO", u"DEBE_200B.BENEFICIO"}},
    {u"PERDIDA", u"edText", 1,
     {u"HABER_201.RESULTADO", u"HABER_200.PERDIDAS", u"CTA_NOTEC_200A.PERDIDAS", u"HABER_200B.PERDIDAS"}},
    {u"ACTIVO", u"edText", 2, {u"ACTIVO_201.TOTAL", u"ACTIVO_200.TOTAL", u"ACTIVO_200A.TOTAL", u"ACTIVO_200B.TOTAL"}},
    {u"PASIVO", u"edText", 3, {u"PASIVO_201.TOTAL", u"PASIVO_200.TOTAL", u"PASIVO_200A.TOTAL", u"PASIVO_200B.TOTAL"}},
    {u"REPARTO", u"edText", 4,
     {u"BASE_REPARTO_201.TOTAL", u"BAS_REPARTO_200.TOTAL", u"BASE_REPARTO_200A.TOTAL", u"BAS_REPA_200B.TOTAL"}},
    {u"DISTRIBUCION", u"edText", 5,
     {u"DISTRIBUCION_201.TOTAL", u"DISTRIBUCION_200.TOTAL", u"DISTRIBUCION_200A.TOTAL", u"DISTRIBUCION_200B.TOTAL"}},
    {u"RDO_CONTABLE", u"edText", 6, {u"COR_G.RESULTADO", u"COR_G.RESULTADO", u"COR_G.RESULTADO", u"COR_G.RESULTADO"}},
    {u"BASE_IMP_PREVIA", u"edText", 7, {u"COR_G.BASE_IMP", u"COR_G.BASE_IMP", u"COR_G.BASE_IMP", u"COR_G.BASE_IMP"}},
    {u"BASE_LIQUIDABLE", u"edText", 8,
     {u"LIQ_CUO_EFE_G.BAS_LIQ", u"LIQ_CUO_EFE_G.BAS_LIQ", u"LIQ_CUO_EFE_G.BAS_LIQ", u"LIQ_CUO_EFE_G.BAS_LIQ"}},
    {u"CUOTA_INTEGRA", u"edText", 9,
     {u"LIQ_CUO_EFE_G.CUO_INT", u"LIQ_CUO_EFE_G.CUO_INT", u"LIQ_CUO_EFE_G.CUO_INT", u"LIQ_CUO_EFE_G.CUO_INT"}},
    {u"CUOTA_LIQUIDA", u"edText", 10,
     {u"LIQ_CUO_EFE_G.CUO_LIQ", u"LIQ_CUO_EFE_G.CUO_LIQ", u"LIQ_CUO_EFE_G.CUO_LIQ", u"LIQ_CUO_EFE_G.CUO_LIQ"}},
    {u"CUOTA_EFECTIVA", u"edText", 11,
     {u"LIQ_RDO_G.CUO_EFE", u"LIQ_RDO_G.CUO_EFE", u"LIQ_RDO_G.CUO_EFE", u"LIQ_RDO_G.CUO_EFE"}},
    {u"CUOTA_EFECTIVA_RP", u"edText", 12,
     {u"LIQ_RDO_G.CUO_EFE_RED", u"LIQ_RDO_G.CUO_EFE_RED", u"LIQ_RDO_G.CUO_EFE_RED", u"LIQ_RDO_G.CUO_EFE_RED"}},
    {u"CUOTA_IMPUTABLE", u"edText", 13,
     {u"LIQ_RDO_G.CUO_EJER_IMP", u"LIQ_RDO_G.CUO_EJER_IMP", u"LIQ_RDO_G.CUO_EJER_IMP", u"LIQ_RDO_G.CUO_EJER_IMP"}},
    {u"CUOTA_DIFERENCIAL", u"edText", 14,
     {u"LIQ_RDO_G.CUO_DIFERENCIAL", u"LIQ_RDO_G.CUO_DIFERENCIAL", u"LIQ_RDO_G.CUO_DIFERENCIAL",
      u"LIQ_RDO_G.CUO_DIFERENCIAL"}},
    {u"LIQUIDO", u"edText", 15, {u"LIQ_RDO_G.TOTAL", u"LIQ_RDO_G.TOTAL", u"LIQ_RDO_G.TOTAL", u"LIQ_RDO_G.TOTAL"}},
    {u"NIF", u"pnlDato", 0,
     {u"DAT_IDEN_EMP_G.CIF", u"DAT_IDEN_EMP_G.CIF", u"DAT_IDEN_EMP_G.CIF", u"DAT_IDEN_EMP_G.CIF"}},
    {u"NOMBRE", u"pnlDato", 1,
     {u"DAT_IDEN_EMP_G.APEL_NOM", u"DAT_IDEN_EMP_G.APEL_NOM", u"DAT_IDEN_EMP_G.APEL_NOM", u"DAT_IDEN_EMP_G.APEL_NOM"}},
    {u"FECHA1", u"pnlDato", 2,
     {u"DAT_IDEN_DEC_G.FECHA_INI", u"DAT_IDEN_DEC_G.FECHA_INI", u"DAT_IDEN_DEC_G.FECHA_INI",
      u"DAT_IDEN_DEC_G.FECHA_INI"}},
    {u"FECHA2", u"pnlDato", 3,
     {u"DAT_IDEN_DEC_G.FECHA_FIN", u"DAT_IDEN_DEC_G.FECHA_FIN", u"DAT_IDEN_DEC_G.FECHA_FIN",
      u"DAT_IDEN_DEC_G.FECHA_FIN"}},
};

const QStringList kModelos = {u"201"_s, u"200"_s, u"200A"_s, u"200B"_s};

QString s(const char16_t* t) { return QString::fromUtf16(t); }

// Gives the same record.field form as Clave::origen, so that a binding can be compared with the
// table as one string.
QString enlace(const EnlaceResumen& e) { return e.CURSOR + u'.' + e.CAMPO; }

// What a summary control shows, read from the window.
QString mostrado(const frmDeclaracion& ventana, const QString& control, int indice) {
  // Amounts are in edText boxes and identity data in labels. Anything else is recorded as a
  // failure, because the empty text returned would otherwise pass in the checks that expect an
  // empty control.
  QObject* c = ventana.control(control, indice);
  if (auto* caja = qobject_cast<edText*>(c)) return caja->Text();
  if (auto* panel = qobject_cast<QLabel*>(c)) return panel->text();
  ADD_FAILURE() << "no control " << control.toStdString() << "(" << indice << ")";
  return {};
}

// One value per field of the table, each different, a third of them
// negative, in database form; and what the summary shows of it.
struct Valores {
  // Both tables have the same record.field keys: base is what is put in the declaration, pantalla
  // what must be read from the window.
  QHash<QString, QString> base;
  QHash<QString, QString> pantalla;
};

Valores valoresDistintos() {
  Valores v;
  int n = 0;
  // The counter n numbers the distinct fields in table order. DEBE_201.RESULTADO is the first:
  // 1234.5 in the database, 1.234,50 on screen. CTA_NOTEC_200A.BENEFICIO is the third, so it is
  // negative: -3234.5 and -3.234,50.
  for (const Clave& c : kClaves) {
    for (const char16_t* o : c.origen) {
      const QString campo = s(o);
      // A field shared by several models gets its value once and does not advance n. Without this,
      // a later pass would replace the value with another one.
      if (v.base.contains(campo)) continue;
      ++n;
      if (campo.endsWith(u"FECHA_INI")) {
        v.base.insert(campo, u"20030101"_s);
        v.pantalla.insert(campo, u"01/01/2003"_s);
      } else if (campo.endsWith(u"FECHA_FIN")) {
        v.base.insert(campo, u"20031231"_s);
        v.pantalla.insert(campo, u"31/12/2003"_s);
      } else if (campo.endsWith(u".CIF")) {
        v.base.insert(campo, u"A20000001"_s);
        v.pantalla.insert(campo, u"A20000001"_s);
      } else if (campo.endsWith(u".APEL_NOM")) {
        v.base.insert(campo, u" ZUBIETA, S.A."_s);
        v.pantalla.insert(campo, u" ZUBIETA, S.A."_s);  // texts as stored
      } else {
        // The sign is put in front of both forms as text, so the number itself is built as
        // positive.
        const bool negativo = n % 3 == 0;
        const QString signo = negativo ? u"-"_s : QString();
        v.base.insert(campo, signo + QString::number(1000 * n + 234) + u".5"_s);
        // 1000 n + 234.5 in screen form.
        v.pantalla.insert(campo, signo + QString::number(n) + u".234,50"_s);
      }
    }
  }
  return v;
}

class Resumen : public ::testing::Test {
 protected:
  // Declared before entorno, and so built before it and destroyed after it: the recorder is there
  // for the whole life of the surroundings.
  InteraccionGrabadora grabadora;
  EntornoVentana entorno;

  // The field must be written RECORD.FIELD, with its point, since both parts are used without a
  // check.
  void poner(const QString& campo, const QString& valor) {
    const QStringList partes = campo.split(u'.');
    entorno.poner(partes[0], partes[1], valor);
  }
};

TEST_F(Resumen, CadaModeloEnlazaSusVeinteClavesConSuRegistroYCampo) {
  // Both settings of state 14 are run on a new table each time, so that one configuration leaves
  // nothing behind for the next.
  for (const bool estado14 : {false, true}) {
    ResumenModelos tabla;
    tabla.ConfigurarCampos(estado14);
    for (int m = 0; m < kModelos.size(); ++m) {
      SCOPED_TRACE(kModelos[m].toStdString() + (estado14 ? " estado 14" : ""));
      // A model the table does not know gives a null pointer, so this is asserted before the list
      // is used.
      const QList<EnlaceResumen>* enlaces = tabla.colEnlaces(kModelos[m]);
      ASSERT_TRUE(enlaces);
      ASSERT_EQ(enlaces->size(), 20);
      for (int k = 0; k < 20; ++k) {
        const Clave& c = kClaves[k];
        const EnlaceResumen& e = (*enlaces)[k];
        EXPECT_EQ(e.strClave, s(c.clave));
        EXPECT_EQ(e.CONTROL, (ControlResumen{s(c.control), c.indice}));
        QString esperado = s(c.origen[m]);
        // The one exception to kClaves: with state 14 on, model 200 takes CUOTA_INTEGRA from
        // LIQ_CUO_EFE_PATR. The comparison is exact, so 200A and 200B keep the general record.
        if (estado14 && kModelos[m] == u"200" && e.strClave == u"CUOTA_INTEGRA") esperado = u"LIQ_CUO_EFE_PATR.CUO_INT"_s;
        EXPECT_EQ(enlace(e), esperado) << e.strClave.toStdString();
      }
    }
  }
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << grabadora.textos().join(u'\n').toStdString();
}

TEST_F(Resumen, LaVentanaMuestraCadaCampoDeSuModeloConSigno) {
  const Valores v = valoresDistintos();
  // The fields of all four models are filled together, so a control bound to the wrong model shows
  // a wrong number instead of an empty box. For ACTIVO, model 201 must show -9.234,50 and model
  // 200 must show 10.234,50.
  for (auto it = v.base.cbegin(); it != v.base.cend(); ++it) poner(it.key(), it.value());
  for (int m = 0; m < kModelos.size(); ++m) {
    SCOPED_TRACE(kModelos[m].toStdString());
    // The model is set before the window is built and loaded, and each model gets a window of its
    // own.
    entorno.poner(u"DECLARACION"_s, u"MODELO"_s, kModelos[m]);
    frmDeclaracion ventana(entorno);
    ventana.Cargar();
    for (const Clave& c : kClaves)
      EXPECT_EQ(mostrado(ventana, s(c.control), c.indice), v.pantalla.value(s(c.origen[m]))) << s(c.clave).toStdString();
  }
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << grabadora.textos().join(u'\n').toStdString();
}

TEST_F(Resumen, UnNumeroVacioSeMuestraVacioYLasFechasComoDiaMesAno) {
  entorno.poner(u"DECLARACION"_s, u"MODELO"_s, u"200"_s);
  poner(u"DEBE_200.BENEFICIO"_s, u"15"_s);
  // The date is given here with slashes, while valoresDistintos uses eight digits together; both
  // must come out as day/month/year.
  poner(u"DAT_IDEN_DEC_G.FECHA_INI"_s, u"2003/07/01"_s);
  frmDeclaracion ventana(entorno);
  ventana.Cargar();
  EXPECT_EQ(mostrado(ventana, u"edText"_s, 0), u"15,00"_s);
  EXPECT_EQ(mostrado(ventana, u"pnlDato"_s, 2), u"01/07/2003"_s);
  // A value that goes away leaves its box empty, not at zero.
  poner(u"DEBE_200.BENEFICIO"_s, QString());
  poner(u"DAT_IDEN_DEC_G.FECHA_INI"_s, QString());
  // Repainting alone must pick up the removed values; the window is neither loaded nor calculated
  // again. The loops then read all 16 boxes and 4 labels, including those that never had a value.
  ventana.Mem_Pan();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(mostrado(ventana, u"edText"_s, i), QString()) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(mostrado(ventana, u"pnlDato"_s, i), QString()) << i;
}

TEST_F(Resumen, LaCuotaIntegraDelModelo200SigueAlEstado14EnCadaRepintado) {
  entorno.poner(u"DECLARACION"_s, u"MODELO"_s, u"200"_s);
  // Different amounts in the two records make the box itself tell which one it is bound to: 100,00
  // for the general record, 200,00 for the other.
  poner(u"LIQ_CUO_EFE_G.CUO_INT"_s, u"100"_s);
  poner(u"LIQ_CUO_EFE_PATR.CUO_INT"_s, u"200"_s);
  entorno.estado14 = true;
  frmDeclaracion ventana(entorno);
  ventana.Cargar();
  EXPECT_EQ(mostrado(ventana, u"edText"_s, 9), u"200,00"_s);
  // The state changes under a window already loaded. Calculating and repainting must be enough to
  // move the box to the other record, without a new window.
  entorno.estado14 = false;
  ventana.Calcular();
  ventana.Mem_Pan();
  EXPECT_EQ(mostrado(ventana, u"edText"_s, 9), u"100,00"_s);
  // Replaced on every repaint, it is painted last.
  const QList<EnlaceResumen>* enlaces = ventana.logica().colModelos().colEnlaces(u"200"_s);
  ASSERT_TRUE(enlaces);
  // Still 20: the binding is replaced, not added beside the old one. It moves from position 9 to
  // the end, so in a repainted window bindings cannot be matched with kClaves by position.
  EXPECT_EQ(enlaces->size(), 20);
  EXPECT_EQ(enlaces->last().strClave, u"CUOTA_INTEGRA"_s);
  EXPECT_EQ(enlace(enlaces->last()), u"LIQ_CUO_EFE_G.CUO_INT"_s);
  // Other models keep the general record whatever the state.
  entorno.estado14 = true;
  // The same window also has to follow a change of model. State 14 is on again, so 200,00 here
  // would mean that the exception had reached model 201.
  entorno.poner(u"DECLARACION"_s, u"MODELO"_s, u"201"_s);
  ventana.Calcular();
  ventana.Mem_Pan();
  EXPECT_EQ(mostrado(ventana, u"edText"_s, 9), u"100,00"_s);
}

TEST_F(Resumen, UnaClaveRepetidaOAusenteOUnModeloDesconocidoSeAvisanSinCambiarNada) {
  // One wrong call on the table, with the text and the icon of the message it must end in.
  struct Caso {
    const char* nombre;
    std::function<void(ResumenModelos&)> accion;
    QString texto;
    Icono icono;
  };
  // The repeated key is written in lower case, yet it must clash with ACTIVO: keys are matched
  // without regard to case. Model names are matched exactly, so 200 with a trailing space is
  // unknown.
  const QList<Caso> casos = {
      {"clave repetida",
       [](ResumenModelos& t) { t.Cargar(u"activo"_s, {u"edText"_s, 7}, u"OTRO"_s, u"CAMPO"_s, u"200"_s); },
       u"Ya existe el elemento 'activo' en la colección de controles del modelo '200'."_s, Icono::Informacion},
      {"clave ausente", [](ResumenModelos& t) { t.desCargar(u"NINGUNA"_s, u"201"_s); },
       u"No existe el elemento 'NINGUNA' en la colección de controles del modelo '201'."_s, Icono::Informacion},
      {"modelo desconocido al añadir",
       [](ResumenModelos& t) { t.Cargar(u"NUEVA"_s, {u"edText"_s, 0}, u"R"_s, u"C"_s, u"300"_s); },
       u"No se encuentra la colección de controles correspondiente al modelo '300'."_s, Icono::Ninguno},
      {"modelo desconocido al quitar", [](ResumenModelos& t) { t.desCargar(u"ACTIVO"_s, u"200 "_s); },
       u"No se encuentra la colección de controles correspondiente al modelo '200 '."_s, Icono::Ninguno},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ResumenModelos tabla;
    tabla.ConfigurarCampos(false);
    // Cleared after the configuration, so that the two messages counted below come from the action
    // alone.
    grabadora.limpiar();
    caso.accion(tabla);
    // The failure's own box, then the message that says what failed.
    ASSERT_EQ(grabadora.mensajes().size(), 2);
    EXPECT_EQ(grabadora.mensajes()[1].texto, caso.texto);
    EXPECT_EQ(grabadora.mensajes()[1].icono, caso.icono);
    EXPECT_TRUE(grabadora.mensajes()[1].titulo.isEmpty());
    for (const QString& modelo : kModelos) {
      const QList<EnlaceResumen>* enlaces = tabla.colEnlaces(modelo);
      ASSERT_TRUE(enlaces);
      ASSERT_EQ(enlaces->size(), 20);
      // Position 2 is ACTIVO, the key that two of the cases try to add again or remove. It must
      // still point to its own field in each model, not to OTRO.CAMPO.
      EXPECT_EQ(enlace((*enlaces)[2]), s(kClaves[2].origen[kModelos.indexOf(modelo)]));
    }
    // The failed addition must not have created a list for model 300.
    EXPECT_FALSE(tabla.colEnlaces(u"300"_s));
  }
}

}  // namespace
}  // namespace quelt::pruebas
