#include "sibling/listapersonas.h"

#include "sibling/campospersona.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/nif.h"
#include "sibling/registrodatos.h"

#include <QHash>

#include <unordered_map>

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

// A field of a person as a definition's records have it: the datum, the
// record's field and its position, and the position of the datum in the
// definition of the list of persons.
struct CampoEn {
  Campo campo;
  int indice = -1;
  int destino = -1;
};

// The people a definition's records name, each with the fields of it its
// records have (and which of them holds the number, or -1), and whether
// its records hold records or lists: worked out once per definition, as a
// list's rows share it.
struct Persona {
  QList<CampoEn> campos;
  int numero = -1;
};
struct Vista {
  QList<Persona> personas;
  bool conNumero = false;  // a person of them has the number field
  bool conHijos = false;
};
// Node-based, so that the sources can keep pointers into it.
using PersonasDe = std::unordered_map<const DefinicionRegistro*, Vista>;

// One person named by a record: its record, its fields and its number.
struct Fuente {
  const RegistroDatos* registro;
  const Persona* persona;
  QString numero;
};

const Vista& personasDe(const RegistroDatos& registro, const CamposPersona& campos, PersonasDe& vistas) {
  const DefinicionRegistro* def = registro.objDefinicion().get();
  if (const auto it = vistas.find(def); it != vistas.end()) return it->second;
  Vista vista;
  for (const QList<Campo>& suyos : campos.colPersonas(def->strNombre())) {
    Persona persona;
    for (const Campo& c : suyos) {
      if (!campoEscalar(registro, c.campo)) continue;
      if (persona.numero < 0 && c.dato == CamposPersona::kNumero) persona.numero = static_cast<int>(persona.campos.size());
      persona.campos.append({c, def->intIndiceCampo(c.campo)});
    }
    vista.conNumero = vista.conNumero || persona.numero >= 0;
    vista.personas.append(persona);
  }
  for (int i = 0; i < def->intNumCampos() && !vista.conHijos; ++i)
    vista.conHijos = !def->objCampo(i + 1)->objTipo().booEscalar();
  return vistas.emplace(def, std::move(vista)).first->second;
}

QString valorEn(const RegistroDatos& registro, int indice) { return registro.valorBaseDatos(indice).value_or(QString()); }

void reunir(const RegistroPtr& registro, const CamposPersona& campos, QList<Fuente>& fuentes, PersonasDe& vistas) {
  if (!registro || !registro->objDefinicion()) return;
  const DefinicionRegistro& def = *registro->objDefinicion();
  const Vista& vista = personasDe(*registro, campos, vistas);
  for (const Persona& persona : vista.personas) {
    if (persona.numero < 0) continue;
    QString numero = valorEn(*registro, persona.campos.at(persona.numero).indice).trimmed();
    if (!numero.isEmpty()) fuentes.append({registro.get(), &persona, std::move(numero)});
  }
  if (!vista.conHijos) return;  // most rows
  for (int i = 0; i < def.intNumCampos(); ++i) {
    if (def.objCampo(i + 1)->objTipo().booEscalar()) continue;
    if (const RegistroPtr hijo = registro->objRegistroIndice(i)) reunir(hijo, campos, fuentes, vistas);
    if (const ListaPtr lista = registro->objListaIndice(i)) {
      const QList<RegistroPtr>& filas = lista->colElementos();
      // Rows of a definition whose records name no person by number and
      // hold no records or lists give none: a list of them is passed over.
      const DefinicionRegistro* sinNada = nullptr;
      if (!filas.isEmpty() && filas.first() && filas.first()->objDefinicion()) {
        const Vista& suya = personasDe(*filas.first(), campos, vistas);
        if (!suya.conNumero && !suya.conHijos) sinNada = filas.first()->objDefinicion().get();
      }
      for (const RegistroPtr& fila : filas)
        if (!sinNada || !fila || fila->objDefinicion().get() != sinNada) reunir(fila, campos, fuentes, vistas);
    }
  }
}

// The datum a field holds, in the person's form: a text mark as "1" or "0".
QString valorDato(const RegistroDatos& registro, const CampoEn& en) {
  const Campo& c = en.campo;
  if (!booEsMarca(c)) return valorEn(registro, en.indice);
  const QString t = valorEn(registro, en.indice).trimmed();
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
    for (const CampoEn& en : f.persona->campos)
      if (!def->objCampo(en.campo.dato))
        def->AgregarCampo(
            DefinicionCampo(en.campo.dato, booEsMarca(en.campo) ? kMarca : campoEscalar(*f.registro, en.campo.campo)->objTipo()));
  for (auto& [definicion, vista] : vistas)
    for (Persona& persona : vista.personas)
      for (CampoEn& en : persona.campos) en.destino = def->intIndiceCampo(en.campo.dato);
  ListaPtr lista = def->objNuevaLista();
  QHash<QString, RegistroPtr> porNumero;
  for (const Fuente& f : fuentes) {
    RegistroPtr& persona = porNumero[nif::normalizar(f.numero)];
    if (!persona) persona = lista->objAgregarNuevo();
    for (const CampoEn& en : f.persona->campos)
      if (!persona->valorBaseDatos(en.destino)) persona->strValor(en.campo.dato, valorDato(*f.registro, en));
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
