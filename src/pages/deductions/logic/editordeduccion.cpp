/*
 * Supplies the rules behind the row editor: which lists a kind of deduction uses, what they offer,
 * and how their codes pass to and from the row. Most methods start from strClave, which turns the
 * kind and the deferral flag into a configuration entry, and then ask the deductions manager for
 * data. The kind, the flag and the row have to be set first; without a manager or a known kind the
 * option lists come back empty. The declaration's own list is only read here, to look for
 * duplicates.
 */
#include "pages/deductions/logic/editordeduccion.h"

#include "pages/template/logic/entornopaginas.h"
#include "sibling/informevalidacion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString EditorDeduccion::kPantalla = u"DEDUCCIONES_MNT"_s;

std::optional<EditorDeduccion::Configuracion> EditorDeduccion::objConfiguracion(const QString& clave) {
  struct Entrada {
    const char16_t* clave;
    Configuracion configuracion;
  };
  // The values follow the order of the fields in Configuracion. DIF_CON_LIM, for example, sets
  // NORMATIVA, offers concepts and first years, and takes message 5 for the last-year label and
  // message 2 for the generated amount.
  static const Entrada kTabla[] = {
      {u"DED_COMP_BAS", {u"NORMATIVA"_s, true, false, 0, 6}}, {u"DED_DOB_IMP", {u"TIPO"_s, true, false, 1, 2}},
      {u"DED_CON_LIM", {u"NORMATIVA"_s, true, false, 1, 2}},  {u"DIF_CON_LIM", {u"NORMATIVA"_s, true, true, 5, 2}},
      {u"DED_SIN_LIM", {u"NORMATIVA"_s, true, false, 1, 2}},  {u"DIF_SIN_LIM", {u"NORMATIVA"_s, true, true, 5, 2}},
  };
  const QString k = clave.trimmed().toUpper();
  for (const Entrada& e : kTabla)
    if (k == QStringView(e.clave)) return e.configuracion;
  return std::nullopt;
}

EditorDeduccion::EditorDeduccion() : gestor_(entornoPaginas().objGestorDeducciones()) {}

QString EditorDeduccion::strMaestro() const {
  return gestor_ ? gestor_->strDescripcion(strDeduccion, booDiferimiento) : QString();
}

QString EditorDeduccion::strClave() const {
  const QString maestro = strMaestro();
  // Every name beginning with DED_COMP_BAS_GR shares one configuration entry. Code that needs the
  // group's own master record has to use strMaestro instead.
  return maestro.startsWith(u"DED_COMP_BAS_GR"_s, Qt::CaseInsensitive) ? u"DED_COMP_BAS"_s : maestro;
}

QString EditorDeduccion::strTitulo() const {
  return gestor_ ? gestor_->strTitulo(strDeduccion, booDiferimiento) : QString();
}

RegistroPtr EditorDeduccion::objFila() const { return colRegistros.objElemento(1); }

bool EditorDeduccion::booAplicacionAutomatica() const {
  const RegistroPtr raiz = entornoPaginas().objRegistroRaiz();
  const RegistroPtr maestro = raiz ? raiz->objRegistro(strMaestro()) : nullptr;
  // A missing root or master record counts as not automatic, so the applied amount stays visible.
  return maestro && maestro->strValor(u"APLICACION"_s).trimmed().toUpper() == u"A";
}

GestorDeducciones::Opciones EditorDeduccion::colOpciones(int lista, const QString& codigo0, const QString& codigo1,
                                                         const QString& codigo3) const {
  const auto conf = objConfiguracion(strClave());
  if (!gestor_ || !conf) return {};
  const QString clase = conf->booTipoRegla() ? u"NORMATIVA"_s : u"TIPO"_s;
  // Each list uses only the codes it depends on: concepts need the rule or type, years the
  // concept, and first years both the concept and the year.
  switch (lista) {
    case 0: return gestor_->colOpcionesTipo(strDeduccion, booDiferimiento, clase);
    case 1: return gestor_->colOpcionesConcepto(strDeduccion, booDiferimiento, clase, codigo0);
    case 3: return gestor_->colOpcionesEjercicio(strDeduccion, booDiferimiento, codigo1);
    case 2: return gestor_->colOpcionesPrimerEjercicio(strDeduccion, codigo1, codigo3.toInt());
    default: return {};
  }
}

QString EditorDeduccion::strCodigoFila(int lista) const {
  const RegistroPtr fila = objFila();
  const auto conf = objConfiguracion(strClave());
  if (!fila) return {};
  switch (lista) {
    case 0: return fila->strValor(conf && !conf->booTipoRegla() ? u"TIPO"_s : u"NORMATIVA"_s);
    case 1: return fila->strValor(u"CONCEPTO"_s);
    // A null year becomes an empty code and not "0", so the list is left without a selection.
    case 3: return fila->booEsNulo(u"EJERCICIO"_s) ? QString() : QString::number(fila->lngValor(u"EJERCICIO"_s));
    case 2:
      return fila->booEsNulo(u"PRIMER_EJERCICIO"_s) ? QString() : QString::number(fila->lngValor(u"PRIMER_EJERCICIO"_s));
    default: return {};
  }
}

void EditorDeduccion::EscribirCodigos(const QString& codigo0, const QString& codigo1, const QString& codigo3,
                                      const QString& codigo2) {
  const RegistroPtr fila = objFila();
  const auto conf = objConfiguracion(strClave());
  if (!fila) return;
  const bool regla = !conf || conf->booTipoRegla();
  fila->strValor(regla ? u"NORMATIVA"_s : u"TIPO"_s, codigo0);
  fila->strValor(u"CONCEPTO"_s, codigo1);
  // An empty code converts to 0, so a year not chosen, or a first year the kind does not use, is
  // stored as 0.
  fila->lngValor(u"EJERCICIO"_s, codigo3.toLongLong());
  fila->lngValor(u"PRIMER_EJERCICIO"_s, codigo2.toLongLong());
  if (!regla && !codigo1.isEmpty() && gestor_)
    if (const RegistroPtr normativa = gestor_->objNormativa(strDeduccion, booDiferimiento, codigo1))
      fila->strValor(u"NORMATIVA"_s, normativa->strValor(u"NORMATIVA"_s));
}

bool EditorDeduccion::booValidarFila(InformeValidacion& informe) const {
  const auto conf = objConfiguracion(strClave());
  // With no manager or no configuration nothing is checked and the row passes; the window stops
  // such a row earlier, through configurado_.
  if (!gestor_ || !conf) return true;
  return gestor_->booValidarFila(colRegistros, entornoPaginas().objRegistroRaiz(), informe, true,
                                 conf->intUltimoEjercicio != 0, conf->booPrimerEjercicio, booAplicacionAutomatica(),
                                 strClave(), false);
}

int EditorDeduccion::intDuplicado() const {
  const RegistroPtr fila = objFila();
  const auto conf = objConfiguracion(strClave());
  const RegistroPtr raiz = entornoPaginas().objRegistroRaiz();
  const QString nombre = gestor_ ? gestor_->strClave(strDeduccion, booDiferimiento) : QString();
  const ListaPtr lista = raiz && !nombre.isEmpty() ? RegistroDatos::objListaDeclaracion(raiz, nombre) : nullptr;
  // An existing row is exempt: its key cannot change, and it would match its own entry in the
  // list.
  if (!fila || !conf || !lista || intElemento >= 1) return 0;
  for (const RegistroPtr& otra : lista->colElementos()) {
    if (otra->strValor(u"CONCEPTO"_s) != fila->strValor(u"CONCEPTO"_s) ||
        otra->lngValor(u"EJERCICIO"_s) != fila->lngValor(u"EJERCICIO"_s))
      continue;
    // Concept and year are equal at this point. With 2012 already listed with first year 2010, a
    // new 2012 row with first year 2011 is accepted for a deferral, but for a kind without first
    // years any second 2012 row of that concept gives 15.
    if (!conf->booPrimerEjercicio) return 15;
    if (otra->lngValor(u"PRIMER_EJERCICIO"_s) == fila->lngValor(u"PRIMER_EJERCICIO"_s)) return 14;
  }
  return 0;
}

}  // namespace quelt
