/*
 * Holds the table that ties each summary box to a record and field for each model, and turns it
 * into per-model lists that can be changed at run time. ConfigurarCampos feeds the table through
 * Cargar, desCargar takes single bindings out again, and colEnlaces hands a list to the painting
 * code, which formats each value with strTextoCampo. Problems with models or keys are reported to
 * the user and leave the lists unchanged.
 */
#include "declaration_window/logic/resumenmodelos.h"

#include "common/importes.h"
#include "common/interaccionusuario.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/registrodatos.h"
#include "sibling/textosprograma.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// One row of the summary: its key, its control and, for the models 201,
// 200, 200A and 200B in that order, the record and field it shows.
struct Fila {
  const char16_t* clave;
  const char16_t* control;
  int indice;
  // The first subscript is the position in colCodigosModelo(), the second is 0 for the record and
  // 1 for the field. Changing the order of the codes there means reordering every row here.
  const char16_t* origen[4][2];
};

const QString kCuotaPatrimonial = u"LIQ_CUO_EFE_PATR"_s;
const QString kCuotaGeneral = u"LIQ_CUO_EFE_G"_s;

// Repeats one record and field pair for all four models; it serves only the table and is undefined
// after it.
#define IGUAL4(r, c) {{r, c}, {r, c}, {r, c}, {r, c}}

// The model-200 cuota íntegra (row CUOTA_INTEGRA) is chosen when it is
// added; the table holds its general record.
const Fila kFilas[] = {
    {u"BENEFICIO", u"edText", 0,
     {{u"DEBE_201", u"RESULTADO"}, {u"DEBE_200", u"BENEFICIO"}, {u"CTA_NOTEC_200A", u"BENEFICIO"},
      {u"DEBE_200B", u"BENEFICIO"}}},
    {u"PERDIDA", u"edText", 1,
     {{u"HABER_201", u"RESULTADO"}, {u"HABER_200", u"PERDIDAS"}, {u"CTA_NOTEC_200A", u"PERDIDAS"},
      {u"HABER_200B", u"PERDIDAS"}}},
    {u"ACTIVO", u"edText", 2,
     {{u"ACTIVO_201", u"TOTAL"}, {u"ACTIVO_200", u"TOTAL"}, {u"ACTIVO_200A", u"TOTAL"},
      {u"ACTIVO_200B", u"TOTAL"}}},
    {u"PASIVO", u"edText", 3,
     {{u"PASIVO_201", u"TOTAL"}, {u"PASIVO_200", u"TOTAL"}, {u"PASIVO_200A", u"TOTAL"},
      {u"PASIVO_200B", u"TOTAL"}}},
    {u"REPARTO", u"edText", 4,
     {{u"BASE_REPARTO_201", u"TOTAL"}, {u"BAS_REPARTO_200", u"TOTAL"}, {u"BASE_REPARTO_200A", u"TOTAL"},
      {u"BAS_REPA_200B", u"TOTAL"}}},
    {u"DISTRIBUCION", u"edText", 5,
     {{u"DISTRIBUCION_201", u"TOTAL"}, {u"DISTRIBUCION_200", u"TOTAL"}, {u"DISTRIBUCION_200A", u"TOTAL"},
      {u"DISTRIBUCION_200B", u"TOTAL"}}},
    {u"RDO_CONTABLE", u"edText", 6, IGUAL4(u"COR_G", u"RESULTADO")},
    {u"BASE_IMP_PREVIA", u"edText", 7, IGUAL4(u"COR_G", u"BASE_IMP")},
    {u"BASE_LIQUIDABLE", u"edText", 8, IGUAL4(u"LIQ_CUO_EFE_G", u"BAS_LIQ")},
    {u"CUOTA_INTEGRA", u"edText", 9, IGUAL4(u"LIQ_CUO_EFE_G", u"CUO_INT")},
    {u"CUOTA_LIQUIDA", u"edText", 10, IGUAL4(u"LIQ_CUO_EFE_G", u"CUO_LIQ")},
    {u"CUOTA_EFECTIVA", u"edText", 11, IGUAL4(u"LIQ_RDO_G", u"CUO_EFE")},
    {u"CUOTA_EFECTIVA_RP", u"edText", 12, IGUAL4(u"LIQ_RDO_G", u"CUO_EFE_RED")},
    {u"CUOTA_IMPUTABLE", u"edText", 13, IGUAL4(u"LIQ_RDO_G", u"CUO_EJER_IMP")},
    {u"CUOTA_DIFERENCIAL", u"edText", 14, IGUAL4(u"LIQ_RDO_G", u"CUO_DIFERENCIAL")},
    {u"LIQUIDO", u"edText", 15, IGUAL4(u"LIQ_RDO_G", u"TOTAL")},
    {u"NIF", u"pnlDato", 0, IGUAL4(u"DAT_IDEN_EMP_G", u"CIF")},
    {u"NOMBRE", u"pnlDato", 1, IGUAL4(u"DAT_IDEN_EMP_G", u"APEL_NOM")},
    {u"FECHA1", u"pnlDato", 2, IGUAL4(u"DAT_IDEN_DEC_G", u"FECHA_INI")},
    {u"FECHA2", u"pnlDato", 3, IGUAL4(u"DAT_IDEN_DEC_G", u"FECHA_FIN")},
};

#undef IGUAL4

QString texto(const char16_t* s) { return QString::fromUtf16(s); }

// Reports in two messages: the general one under the caller's title, then the one naming the
// model, without title or icon.
void faltaModelo(const QString& titulo, const QString& modelo) {
  informar(titulo, strTextoPrograma(u"VENTANA"_s, 15));
  informar(QString(), strTextoPrograma(u"VENTANA"_s, 14).arg(modelo),
           Icono::Ninguno);
}

}  // namespace

const QString ResumenModelos::kCuotaIntegra = u"CUOTA_INTEGRA"_s;

// The collections are created here and none is added or removed later, so the pointers given out
// by modelo() and colEnlaces() stay valid as long as the object is neither assigned to nor
// destroyed.
ResumenModelos::ResumenModelos() {
  for (const QString& codigo : colCodigosModelo()) modelos_.append({codigo, {}});
}

QStringList ResumenModelos::colCodigosModelo() { return {u"201"_s, u"200"_s, u"200A"_s, u"200B"_s}; }

QString ResumenModelos::strRegistroCuotaIntegra200(bool booEstado14) {
  return booEstado14 ? kCuotaPatrimonial : kCuotaGeneral;
}

// Twenty rows for four models make eighty calls to Cargar. It is meant for empty collections: on a
// second run each key would be reported as a duplicate and the first bindings kept, even with
// another booEstado14.
void ResumenModelos::ConfigurarCampos(bool booEstado14) {
  const QStringList modelos = colCodigosModelo();
  for (const Fila& fila : kFilas) {
    const QString clave = texto(fila.clave);
    const ControlResumen control{texto(fila.control), fila.indice};
    for (int m = 0; m < modelos.size(); ++m) {
      QString registro = texto(fila.origen[m][0]);
      // Only this one cell departs from the table; the other three models keep the general record.
      if (modelos[m] == u"200" && clave == kCuotaIntegra) registro = strRegistroCuotaIntegra200(booEstado14);
      Cargar(clave, control, registro, texto(fila.origen[m][1]), modelos[m]);
    }
  }
}

// Finds the collection by exact code. On failure it has already told the user, so callers just
// return on null; titulo names the operation in that message.
ResumenModelos::Modelo* ResumenModelos::modelo(const QString& codigo, const QString& titulo) {
  for (Modelo& m : modelos_)
    if (m.strCodigo == codigo) return &m;
  faltaModelo(titulo, codigo);
  return nullptr;
}

void ResumenModelos::Cargar(const QString& p_strClave, const ControlResumen& p_Control,
                            const QString& p_strRegistro, const QString& p_strCampo, const QString& p_strModelo) {
  Modelo* m = modelo(p_strModelo, u"Cargar"_s);
  if (!m) return;
  for (const EnlaceResumen& e : m->enlaces) {
    // Keys match in any letter case, while model codes must match exactly.
    if (e.strClave.compare(p_strClave, Qt::CaseInsensitive) != 0) continue;
    informar(u"Cargar"_s, strTextoPrograma(u"VENTANA"_s, 9));
    informar(QString(),
             strTextoPrograma(u"VENTANA"_s, 16).arg(p_strClave, p_strModelo));
    return;
  }
  // Appending makes the order of the calls the order of painting.
  m->enlaces.append({p_strClave, p_Control, p_strRegistro, p_strCampo});
}

// At most one binding can match, since Cargar refuses duplicates, so the search ends at the first
// hit. Returning right after removeAt also keeps the loop from running over a changed list.
void ResumenModelos::desCargar(const QString& p_strClave, const QString& p_strModelo) {
  Modelo* m = modelo(p_strModelo, u"desCargar"_s);
  if (!m) return;
  for (qsizetype i = 0; i < m->enlaces.size(); ++i) {
    if (m->enlaces[i].strClave.compare(p_strClave, Qt::CaseInsensitive) != 0) continue;
    m->enlaces.removeAt(i);
    return;
  }
  informar(u"desCargar"_s, strTextoPrograma(u"VENTANA"_s, 15));
  informar(QString(),
           strTextoPrograma(u"VENTANA"_s, 17).arg(p_strClave, p_strModelo));
}

// Unlike modelo() it reports nothing and leaves the message to the caller. The pointer leads to
// the live list, so no binding may be added or removed while it is being walked.
const QList<EnlaceResumen>* ResumenModelos::colEnlaces(const QString& p_strModelo) const {
  for (const Modelo& m : modelos_)
    if (m.strCodigo == p_strModelo) return &m.enlaces;
  return nullptr;
}

QString ResumenModelos::strTextoCampo(const RegistroDatos& registro, const QString& campo) {
  const QString formateado = registro.strValorFormateado(campo);
  // Tested before the type, so that an empty number or date shows as blank and not as a formatted
  // value.
  if (formateado.isEmpty()) return {};
  // Without a definition the type is unknown, and the record's own formatting is shown.
  const DefinicionCampo* def = registro.objDefinicion() ? registro.objDefinicion()->objCampo(campo) : nullptr;
  if (!def) return formateado;
  const TipoDato& tipo = def->objTipo();
  // An amount is taken as held; any other number is rounded to the nearest cent, so 3.456 becomes
  // 345.6 and then 346 cents.
  if (tipo.booNumerico()) {
    // Whole cents, so that an amount is shown exactly as it is held.
    const Moneda importe = tipo.booImporte()
                               ? registro.curValor(campo)
                               : Moneda::desdeCentimos(static_cast<qint64>(std::llround(registro.dblValor(campo) * 100.0)));
    return strCurrencyVAL_PAN(importe, kUnidadEuros);
  }
  // Dates are written again from the date value, so the screen form does not depend on the
  // record's own formatting.
  if (tipo.booFecha()) return registro.datValor(campo).toString(u"dd/MM/yyyy"_s);
  return formateado;
}

}  // namespace quelt
