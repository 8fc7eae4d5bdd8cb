/*
 * Works out which boxes of the page can be ticked, going through the VistaRegimenes interface and
 * never touching a widget itself. booCargaColecciones has to run first, since the passes reach a
 * character's box through the counter map it fills. CompatibilizarCaracteres then narrows the
 * boxes by the matrix and the model, repeats itself while ticks are lost, and finishes with the
 * enabling rules. Ticks live in the view alone, so a step reads what the one before left there.
 */
#include "pages/regimes/logic/regimenesfiscales.h"

#include "common/interaccionusuario.h"
#include "common/textosprograma.h"
#include "pages/regimes/logic/vistaregimenes.h"
#include "sibling/campopantalla.h"
#include "sibling/clscompatibilidadcaracteres.h"
#include "sibling/definicionpantalla.h"
#include "sibling/definicionregistro.h"
#include "sibling/servidoraplicaciones.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kChk = u"chk"_s;
const QString kChk1 = u"chk1"_s;

bool esCasilla(const CampoPantalla& campo) { return campo.strTipoControl().trimmed().toUpper() == u"CHK"_s; }

// The control name is compared whole, so chk1 boxes, which esCasilla accepts too, are left out.
bool esDeLaPagina(const CampoPantalla& campo) {
  return esCasilla(campo) && campo.strControl().trimmed().compare(kChk, Qt::CaseInsensitive) == 0;
}

}  // namespace

RegimenesFiscales::RegimenesFiscales(VistaRegimenes& vista, DefinicionPantalla& definicion,
                                     const clsCompatibilidadCaracteres& matriz)
    : vista_(vista), definicion_(definicion), matriz_(matriz) {}

bool RegimenesFiscales::booCargaColecciones(ServidorAplicaciones& servidor) {
  bool bien = true;
  const auto fallo = [&](const QString& texto) {
    informar(u"booCargaColecciones"_s, texto);
    bien = false;
  };
  indices_.clear();
  contadores_.clear();
  for (int i = 1; i <= definicion_.intNumCampos(); ++i) {
    const CampoPantalla& campo = *definicion_.objCampo(i);
    if (!esCasilla(campo) || campo.strRegistro().trimmed().isEmpty()) continue;
    const DefRegistroPtr registro = servidor.objDefRegistro(campo.strRegistro().trimmed());
    const DefinicionCampo* definicion = registro ? registro->objCampo(campo.strCampo().trimmed()) : nullptr;
    if (!definicion) {
      fallo(strTextoPrograma(u"PAGINAS"_s, 20).arg(campo.strRegistro().trimmed(), campo.strCampo().trimmed()));
      continue;
    }
    const auto contador = static_cast<qint32>(definicion->lngContador());
    // The first box to claim a counter or an index keeps it; testing both maps keeps them exact
    // inverses of each other.
    if (indices_.contains(contador) || contadores_.contains(campo.intIndex())) {
      fallo(strTextoPrograma(u"PAGINAS"_s, 21).arg(contador));
      continue;
    }
    indices_.insert(contador, campo.intIndex());
    contadores_.insert(campo.intIndex(), contador);
  }
  return bien;
}

qint16 RegimenesFiscales::ContadorToLngIndex(qint32 contador) const { return indices_.value(contador, 0); }

// True tells that a tick was really lost, not just that the box is clear; the passes repeat on
// that answer and would not settle otherwise.
bool RegimenesFiscales::desmarcar(const QString& control, int indice) {
  if (!vista_.booMarcada(control, indice)) return false;
  vista_.Marcar(control, indice, false);
  return true;
}

void RegimenesFiscales::CompatibilizarCaracteres(int profundidad, const QString& modelo, const QString& letra) {
  if (profundidad > kMaximaProfundidad) return;
  bool desmarcada = false;
  const int n = matriz_.intNumCaracteres();
  QList<bool> permitido(n + 1, true);
  const auto casilla = [this](qint32 c) -> std::pair<QString, int> {
    if (c == kContadorBanco) return {kChk1, 29};
    if (c == kContadorAseguradora) return {kChk1, 30};
    return {kChk, ContadorToLngIndex(c)};
  };
  for (int i = 1; i <= n; ++i) {
    const qint32 c = matriz_.lngCaracter(i);
    const auto [control, indice] = casilla(c);
    if (!vista_.booMarcada(control, indice)) continue;
    // A character stays allowed if all the ticked ones accept it: with 1 and 2 ticked, 3 is closed
    // when either refuses it. The ticked character is tested against itself too, so the matrix
    // must call it compatible with itself.
    for (int t = 1; t <= n; ++t) permitido[t] = permitido[t] && matriz_.booCompatibles(c, matriz_.lngCaracter(t));
  }
  for (int i = 1; i <= n; ++i) {
    const qint32 c = matriz_.lngCaracter(i);
    if (c == kContadorBanco || c == kContadorAseguradora) continue;
    const int indice = ContadorToLngIndex(c);
    vista_.Habilitar(kChk, indice, permitido[i]);
    // desmarcar stands first in the || so that it runs even when an earlier box was already
    // unticked.
    if (!permitido[i]) desmarcada = desmarcar(kChk, indice) || desmarcada;
  }
  if (modelo.trimmed() == u"201"_s)
    for (int j = 1; j <= definicion_.intNumCampos(); ++j) {
      const CampoPantalla& campo = *definicion_.objCampo(j);
      if (!esDeLaPagina(campo)) continue;
      const int k = campo.intIndex();
      if (k == 0 || k == 1 || k == 8 || k == 11 || k == 31) continue;
      vista_.Habilitar(kChk, k, false);
      desmarcada = desmarcar(kChk, k) || desmarcada;
    }
  // A lost tick may free boxes that it was blocking, so the matrix is read again from the start.
  // The deeper call also runs the closing rules, hence the return.
  if (desmarcada) {
    CompatibilizarCaracteres(profundidad + 1, modelo, letra);
    return;
  }
  HabilitarTransparentes();
  HabilitarEtiquetas();
  HabilitarInstInvColectiva();
  // Two separate variables make both rules run; joined in one || the second could be skipped.
  // Starting again from depth 0 comes to an end because nothing here sets a tick, and a restart
  // needs one lost.
  const bool especiales = HabilitarEspeciales(letra);
  const bool cooperativas = HabilitarCooperativas(letra);
  if (especiales || cooperativas) CompatibilizarCaracteres(0, modelo, letra);
}

void RegimenesFiscales::HabilitarTransparentes() {
  const CampoPantalla* campo = definicion_.objCampoPorNombre(u"ENT_TRAN_FIS"_s);
  const bool transparente = campo && vista_.booMarcada(kChk, campo->intIndex());
  for (int i = 0; i <= 3; ++i) {
    vista_.Habilitar(u"opb2"_s, i, transparente);
    if (!transparente) vista_.Marcar(u"opb2"_s, i, false);
  }
  for (int i = 0; i <= 2; ++i) vista_.Habilitar(u"lbl"_s, i, transparente);
  for (int i = 0; i <= 1; ++i) {
    if (!transparente) vista_.VaciarCaja(i);
    vista_.Mostrar(u"edText"_s, i, transparente);
  }
}

void RegimenesFiscales::HabilitarEtiquetas() {
  const bool grupo = vista_.booMarcada(kChk, 21);
  if (!grupo) vista_.VaciarCaja(2);
  vista_.Mostrar(u"edText"_s, 2, grupo);
}

void RegimenesFiscales::HabilitarInstInvColectiva() {
  const bool inversion = vista_.booMarcada(kChk, 18);
  for (int i = 0; i <= 1; ++i) {
    vista_.Mostrar(u"opb1"_s, i, inversion);
    if (!inversion) vista_.Marcar(u"opb1"_s, i, false);
  }
}

// Closes boxes and opens none: it relies on the matrix pass having enabled them first, so it must
// come after. Letter F closes 1 and 2, Q just 2, G nothing, and the rest all four.
bool RegimenesFiscales::HabilitarEspeciales(const QString& letra) {
  QList<int> cerradas;
  if (letra == u"G"_s) return false;
  if (letra == u"Q"_s)
    cerradas = {2};
  else if (letra == u"F"_s)
    cerradas = {1, 2};
  else
    cerradas = {0, 31, 1, 2};
  bool desmarcada = false;
  for (int i : cerradas) {
    vista_.Habilitar(kChk, i, false);
    desmarcada = desmarcar(kChk, i) || desmarcada;
  }
  return desmarcada;
}

bool RegimenesFiscales::HabilitarCooperativas(const QString& letra) {
  bool desmarcada = false;
  if (letra != u"F"_s) {
    vista_.Habilitar(u"lbl"_s, 3, false);
    for (int i : {23, 24, 25}) vista_.Habilitar(kChk, i, false);
    for (int i : {23, 24, 25}) desmarcada = desmarcar(kChk, i) || desmarcada;
  }
  // Read after the unticking above: for a letter other than F box 24 is already clear, so 27 and
  // 28 close as well.
  const bool especial = vista_.booMarcada(kChk, 24);
  for (int i : {27, 28}) {
    vista_.Habilitar(kChk, i, especial);
    if (!especial) desmarcada = desmarcar(kChk, i) || desmarcada;
  }
  return desmarcada;
}

// Clears ticks without running a pass, so the enabling stays as it was.
void RegimenesFiscales::Desmarcar() {
  for (int j = 1; j <= definicion_.intNumCampos(); ++j) {
    const CampoPantalla& campo = *definicion_.objCampo(j);
    if (!esDeLaPagina(campo)) continue;
    const QString nombre = campo.strCampo().trimmed().toUpper();
    if (nombre == u"BANCO"_s || nombre == u"ASEGURADORA"_s) continue;
    vista_.Marcar(kChk, campo.intIndex(), false);
  }
}

}  // namespace quelt
