#include "sibling/listapersonas.h"

#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/nif.h"
#include "sibling/registrodatos.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

bool esClaveFila(const QString& campo) { return campo.toUpper().startsWith(u"CLAVE_INSERCION"_s); }

// The name of a person or company, as different records keep it.
const QStringList& camposNombre() {
  static const QStringList campos{u"APEL_NOM"_s, u"NOMBRE"_s, u"SOC_PAR"_s};
  return campos;
}

bool booCampoTexto(const RegistroDatos& registro, const QString& campo) {
  const DefinicionCampo* d = registro.objDefinicion()->objCampo(campo);
  return d && d->objTipo().booEscalar();
}

void reunir(const RegistroPtr& registro, QList<RegistroPtr>& fuentes) {
  if (!registro || !registro->objDefinicion()) return;
  const DefinicionRegistro& def = *registro->objDefinicion();
  if (const DefinicionCampo* nif = def.objCampo(u"NIF"_s); nif && nif->objTipo().booEscalar() &&
                                                            !registro->strValor(u"NIF"_s).trimmed().isEmpty()) {
    fuentes.append(registro);
  }
  for (int i = 0; i < def.intNumCampos(); ++i) {
    if (const RegistroPtr hijo = registro->objRegistroIndice(i)) reunir(hijo, fuentes);
    if (const ListaPtr lista = registro->objListaIndice(i)) {
      for (const RegistroPtr& fila : lista->colElementos()) reunir(fila, fuentes);
    }
  }
}

}  // namespace

ListaPtr ListaPersonas::objConstruir(const RegistroPtr& raiz) {
  QList<RegistroPtr> fuentes;
  reunir(raiz, fuentes);
  // The definition: every value field of the sources, first type seen.
  auto def = std::make_shared<DefinicionRegistro>(u"PERSONA"_s, u"Persona"_s, u"Pertsona"_s);
  for (const RegistroPtr& f : fuentes) {
    const DefinicionRegistro& d = *f->objDefinicion();
    for (int c = 1; c <= d.intNumCampos(); ++c) {
      const DefinicionCampo* campo = d.objCampo(c);
      if (!campo->objTipo().booEscalar() || esClaveFila(campo->strNombre()) || def->objCampo(campo->strNombre()))
        continue;
      def->AgregarCampo(DefinicionCampo(campo->strNombre(), campo->objTipo()));
    }
  }
  ListaPtr lista = def->objNuevaLista();
  QSet<QString> vistos;
  for (const RegistroPtr& f : fuentes) {
    const QString numero = nif::normalizar(f->strValor(u"NIF"_s));
    if (vistos.contains(numero)) continue;
    vistos.insert(numero);
    booCopiar(*f, *lista->objAgregarNuevo());
  }
  return lista;
}

bool ListaPersonas::booCopiar(const RegistroDatos& persona, RegistroDatos& destino) {
  if (!persona.objDefinicion() || !destino.objDefinicion()) return false;
  const DefinicionRegistro& d = *persona.objDefinicion();
  for (int c = 1; c <= d.intNumCampos(); ++c) {
    const DefinicionCampo* campo = d.objCampo(c);
    const QString nombre = campo->strNombre();
    if (!campo->objTipo().booEscalar() || esClaveFila(nombre) || persona.booEsNulo(nombre)) continue;
    const DefinicionCampo* suyo = destino.objDefinicion()->objCampo(nombre);
    if (!suyo || !suyo->objTipo().booEscalar()) continue;
    destino.strValor(nombre, persona.strValor(nombre));
  }
  // A name field the person has no value for takes the person's name kept
  // under one of the other names.
  for (const QString& campo : camposNombre()) {
    if (!booCampoTexto(destino, campo) || (booCampoTexto(persona, campo) && !persona.booEsNulo(campo))) continue;
    for (const QString& otro : camposNombre())
      if (booCampoTexto(persona, otro) && !persona.booEsNulo(otro)) {
        destino.strValor(campo, persona.strValor(otro));
        break;
      }
  }
  return true;
}

}  // namespace quelt
