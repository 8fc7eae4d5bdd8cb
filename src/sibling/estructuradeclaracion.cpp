#include "sibling/estructuradeclaracion.h"

#include "common/clavetexto.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

namespace quelt {

namespace {

class Recolector {
 public:
  explicit Recolector(QHash<QString, QList<RegistroPtr>>& filas) : filas_(filas) {}

  void reunir(const RegistroPtr& registro) {
    if (!registro || !registro->objDefinicion()) return;
    const DefinicionRegistro& def = *registro->objDefinicion();
    // Whether the definition holds records or lists, asked once for the
    // rows of a list, which share theirs.
    if (ultimaDefinicion_ != &def) {
      ultimaDefinicion_ = &def;
      ultimaConHijos_ = false;
      for (int i = 0; i < def.intNumCampos() && !ultimaConHijos_; ++i)
        ultimaConHijos_ = !def.objCampo(i + 1)->objTipo().booEscalar();
    }
    if (!ultimaConHijos_) return;  // most rows
    for (int i = 0; i < def.intNumCampos(); ++i) {
      if (def.objCampo(i + 1)->objTipo().booEscalar()) continue;  // most fields of most rows
      if (const ListaPtr lista = registro->objListaIndice(i)) {
        QList<RegistroPtr>* suyas =
            lista->objDefinicion() ? &filas_[lista->objDefinicion()->strNombre().toUpper()] : nullptr;
        if (suyas) suyas->reserve(suyas->size() + lista->colElementos().size());
        for (const RegistroPtr& fila : lista->colElementos()) {
          if (suyas) suyas->append(fila);
          reunir(fila);
        }
      } else if (const RegistroPtr hijo = registro->objRegistroIndice(i)) {
        reunir(hijo);
      }
    }
  }

 private:
  QHash<QString, QList<RegistroPtr>>& filas_;
  const void* ultimaDefinicion_ = nullptr;
  bool ultimaConHijos_ = false;
};

// Every record below the record, once, in the order objRegistroDeclaracion
// visits them, under its definition's name and the name of the field that
// holds it; the first one listed under a name is the one that search finds.
void reunirRegistros(const RegistroPtr& registro, QHash<QString, RegistroPtr>& registros) {
  const DefinicionRegistro& def = *registro->objDefinicion();
  for (int i = 0; i < def.intNumCampos(); ++i) {
    if (!def.objCampo(i + 1)->objTipo().booRegistro()) continue;
    const RegistroPtr hijo = registro->objRegistroIndice(i);
    if (!hijo) continue;
    for (const QString& nombre : {def.objCampo(i + 1)->strNombre(), hijo->objDefinicion()->strNombre()}) {
      const QString clave = claveTexto(nombre);
      if (!registros.contains(clave)) registros.insert(clave, hijo);
    }
    reunirRegistros(hijo, registros);
  }
}

}  // namespace

void EstructuraDeclaracion::ReunirFilas(const RegistroPtr& registro, QHash<QString, QList<RegistroPtr>>& filas) {
  Recolector(filas).reunir(registro);
}

const QList<RegistroPtr>* EstructuraDeclaracion::colFilas(const QString& nombreMayusculas) const {
  if (!filas_) {
    filas_.emplace();
    ReunirFilas(raiz_, *filas_);
  }
  const auto it = filas_->constFind(nombreMayusculas);
  return it == filas_->constEnd() ? nullptr : &it.value();
}

RegistroPtr EstructuraDeclaracion::objRegistro(const QString& nombre) const {
  if (!registros_) {
    registros_.emplace();
    if (raiz_ && raiz_->objDefinicion()) {
      registros_->insert(claveTexto(raiz_->objDefinicion()->strNombre()), raiz_);
      reunirRegistros(raiz_, *registros_);
    }
  }
  return registros_->value(claveTexto(nombre));
}

}  // namespace quelt
