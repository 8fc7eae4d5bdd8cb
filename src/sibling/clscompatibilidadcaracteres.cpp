/*
 * Loads from the rule table which characters exist and which pairs exclude one another, then
 * answers from memory. The constructor runs Inicializar, which fills an ordered list of characters
 * and a set of forbidden pairs, and the queries read those two. The table and the definition are
 * held by reference and pointer, so both must outlive the object.
 */
#include "sibling/clscompatibilidadcaracteres.h"

#include "sibling/definicionregistro.h"
#include "sibling/tablareglas.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

QString par(const QString& a, const QString& b) { return a + u'|' + b; }

}  // namespace

const QString clsCompatibilidadCaracteres::kTabla = u"COMPATIBILIDAD_CARACTERES"_s;

clsCompatibilidadCaracteres::clsCompatibilidadCaracteres(const TablaReglas& tabla,
                                                         const DefinicionRegistro* regimenes)
    : tabla_(tabla), regimenes_(regimenes) {
  Inicializar();
}

bool clsCompatibilidadCaracteres::Inicializar() {
  caracteres_.clear();
  incompatibles_.clear();
  for (const TablaReglas::Fila& fila : tabla_.colFilas(kTabla)) {
    const QString campo = fila.value(u"CARACTER"_s).trimmed().toUpper();
    const DefinicionCampo* definicion = regimenes_ ? regimenes_->objCampo(campo) : nullptr;
    // Without a regimes definition no field is found, so no row is taken and the matrix stays
    // empty.
    if (!definicion) continue;
    caracteres_.append({campo, static_cast<qint32>(definicion->lngContador())});
    for (const QString& otro : fila.value(u"INCOMPATIBLES"_s).split(u',', Qt::SkipEmptyParts)) {
      const QString b = otro.trimmed().toUpper();
      // Both orders go in, so one lookup is enough: a row A listing "B, C" stores A|B, B|A, A|C
      // and C|A.
      incompatibles_.insert(par(campo, b));
      incompatibles_.insert(par(b, campo));
    }
  }
  return !caracteres_.isEmpty();
}

qint32 clsCompatibilidadCaracteres::lngCaracter(int i) const {
  return i >= 1 && i <= caracteres_.size() ? caracteres_.at(i - 1).contador : 0;
}

QString clsCompatibilidadCaracteres::strCampo(int i) const {
  return i >= 1 && i <= caracteres_.size() ? caracteres_.at(i - 1).campo : QString();
}

bool clsCompatibilidadCaracteres::booCompatibles(qint32 a, qint32 b) const {
  QString campoA, campoB;
  for (const Caracter& c : caracteres_) {
    // A counter that matches no character leaves its name empty; a pair absent from the set counts
    // as compatible.
    if (c.contador == a) campoA = c.campo;
    if (c.contador == b) campoB = c.campo;
  }
  return booCompatiblesCampos(campoA, campoB);
}

bool clsCompatibilidadCaracteres::booCompatiblesCampos(const QString& a, const QString& b) const {
  return !incompatibles_.contains(par(a.trimmed().toUpper(), b.trimmed().toUpper()));
}

}  // namespace quelt
