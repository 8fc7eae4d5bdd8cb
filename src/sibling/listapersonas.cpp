#include "sibling/listapersonas.h"

#include "sibling/campospersona.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/nif.h"
#include "sibling/registrodatos.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

using Campo = CamposPersona::Campo;

const TipoDato kMarca(u"MR"_s);

bool booEsMarca(const Campo& c) { return !c.si.isEmpty(); }

const DefinicionCampo* campoEscalar(const RegistroDatos& registro, const QString& nombre) {
  const DefinicionCampo* d = registro.objDefinicion() ? registro.objDefinicion()->objCampo(nombre) : nullptr;
  return d && d->objTipo().booEscalar() ? d : nullptr;
}

// One person named by a record: its record and the fields that hold its data.
struct Fuente {
  RegistroPtr registro;
  QList<Campo> campos;
  QString numero() const {
    for (const Campo& c : campos)
      if (c.dato == CamposPersona::kNumero) return registro->strValor(c.campo).trimmed();
    return {};
  }
};

// The people a definition's records name, each with the fields of it its
// records have, and whether its records hold records or lists: worked out
// once per definition, as a list's rows share it.
struct Vista {
  QList<QList<Campo>> personas;
  bool conHijos = false;
};
using PersonasDe = QHash<const DefinicionRegistro*, Vista>;

const Vista& personasDe(const RegistroDatos& registro, const CamposPersona& campos, PersonasDe& vistas) {
  const DefinicionRegistro* def = registro.objDefinicion().get();
  if (const auto it = vistas.constFind(def); it != vistas.constEnd()) return *it;
  Vista vista;
  for (const QList<Campo>& persona : campos.colPersonas(def->strNombre())) {
    QList<Campo> presentes;
    for (const Campo& c : persona)
      if (campoEscalar(registro, c.campo)) presentes.append(c);
    vista.personas.append(presentes);
  }
  for (int i = 0; i < def->intNumCampos() && !vista.conHijos; ++i)
    vista.conHijos = !def->objCampo(i + 1)->objTipo().booEscalar();
  return *vistas.insert(def, vista);
}

void reunir(const RegistroPtr& registro, const CamposPersona& campos, QList<Fuente>& fuentes, PersonasDe& vistas) {
  if (!registro || !registro->objDefinicion()) return;
  const DefinicionRegistro& def = *registro->objDefinicion();
  const Vista& vista = personasDe(*registro, campos, vistas);
  for (const QList<Campo>& presentes : vista.personas) {
    Fuente f{registro, presentes};
    if (!f.numero().isEmpty()) fuentes.append(f);
  }
  if (!vista.conHijos) return;  // most rows
  for (int i = 0; i < def.intNumCampos(); ++i) {
    if (def.objCampo(i + 1)->objTipo().booEscalar()) continue;
    if (const RegistroPtr hijo = registro->objRegistroIndice(i)) reunir(hijo, campos, fuentes, vistas);
    if (const ListaPtr lista = registro->objListaIndice(i)) {
      for (const RegistroPtr& fila : lista->colElementos()) reunir(fila, campos, fuentes, vistas);
    }
  }
}

// The datum a field holds, in the person's form: a text mark as "1" or "0".
QString valorDato(const RegistroDatos& registro, const Campo& c) {
  if (!booEsMarca(c)) return registro.strValor(c.campo);
  const QString t = registro.strValor(c.campo).trimmed();
  if (t.isEmpty()) return {};
  return t.compare(c.si, Qt::CaseInsensitive) == 0 ? u"1"_s : u"0"_s;
}

}  // namespace

ListaPtr ListaPersonas::objConstruir(const RegistroPtr& raiz, const CamposPersona& campos) {
  QList<Fuente> fuentes;
  PersonasDe vistas;
  reunir(raiz, campos, fuentes, vistas);
  // The definition: one field per datum, the type of the first field seen
  // (a text mark is a mark).
  auto def = std::make_shared<DefinicionRegistro>(u"PERSONA"_s, u"Persona"_s, u"Pertsona"_s);
  for (const Fuente& f : fuentes)
    for (const Campo& c : f.campos)
      if (!def->objCampo(c.dato))
        def->AgregarCampo(DefinicionCampo(c.dato, booEsMarca(c) ? kMarca : campoEscalar(*f.registro, c.campo)->objTipo()));
  ListaPtr lista = def->objNuevaLista();
  QHash<QString, RegistroPtr> porNumero;
  for (const Fuente& f : fuentes) {
    const QString numero = nif::normalizar(f.numero());
    RegistroPtr& persona = porNumero[numero];
    if (!persona) persona = lista->objAgregarNuevo();
    for (const Campo& c : f.campos)
      if (persona->booEsNulo(c.dato)) persona->strValor(c.dato, valorDato(*f.registro, c));
  }
  return lista;
}

bool ListaPersonas::booCopiar(const RegistroDatos& persona, RegistroDatos& destino, const CamposPersona& campos) {
  if (!persona.objDefinicion() || !destino.objDefinicion()) return false;
  const QList<QList<Campo>> personas = campos.colPersonas(destino.objDefinicion()->strNombre());
  if (personas.isEmpty()) return false;
  for (const Campo& c : personas.first()) {
    if (!campoEscalar(persona, c.dato) || persona.booEsNulo(c.dato) || !campoEscalar(destino, c.campo)) continue;
    if (booEsMarca(c))
      destino.strValor(c.campo, persona.booValor(c.dato) ? c.si : c.no);
    else
      destino.strValor(c.campo, persona.strValor(c.dato));
  }
  return true;
}

}  // namespace quelt
