/*
 * Loads the section rows with their child lists into one record list and indexes it by section
 * name and by record name, so that the other methods work on list positions. The queries and the
 * methods that touch the window first pass through booListo, which loads on demand. The rows also
 * carry state between calls: MarcarApartadosErroneos sets ACTIVO and booAccesoPermitido reads it,
 * while HabilitarApartados stores the CAPTION that the refusal message quotes. A validation report
 * is traced from an entry's group to a section name, from there to a position, and finally to the
 * caption that is painted.
 */
#include "declaration_window/logic/clsgestorerrores.h"

#include "common/clavetexto.h"
#include "controls/logic/avisosservidor.h"
#include "common/interaccionusuario.h"
#include "declaration_window/logic/ventanaapartados.h"
#include "sibling/conexionbd.h"
#include "sibling/consultabd.h"
#include "sibling/definicionaccesobd.h"
#include "sibling/definicionregistro.h"
#include "sibling/informevalidacion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/textosprograma.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kApartado = u"GE_APARTADO"_s;
const QString kControl = u"GE_CONTROL"_s;
const QString kRegistro = u"GE_REGISTRO"_s;
QString duplicada() { return strTextoPrograma(u"VENTANA"_s, 9); }

// Index keys and the names looked up in them must both go through this function, or a section
// would be stored under one spelling and sought under another.
QString normalizado(const QString& texto) { return claveTexto(texto); }

void aviso(const QString& texto, Icono icono) { informar(QString(), texto, icono); }

// A control outside any array has no INDEX.
qint64 indiceControl(const ListaRegistros& controles, qint32 fila) {
  // A missing row gives -1 as well, so callers can pass the result straight to the form without a
  // null check.
  const RegistroPtr r = controles.objElemento(fila);
  return !r || r->booEsNulo(u"INDEX"_s) ? -1 : r->lngValor(u"INDEX"_s);
}

void controlNoEncontrado(const QString& nombre, qint64 indice) {
  aviso(strTextoPrograma(u"VENTANA"_s, 32).arg(nombre).arg(indice), Icono::Informacion);
}

// The sections as the catalogue reads them, and the controls or records of
// one section.
ConsultaBD consultaApartados(const DefinicionAccesoBD& acceso) {
  // The sort by ORDEN turns the list position into the section's rank. booAccesoPermitido depends
  // on it, because it takes every row met before the requested one as an earlier section.
  ConsultaBD consulta = acceso.objConsulta();
  consulta.Inicializar(1);
  consulta.AgregarFiltroNumerico(u"ORDEN"_s, -1);
  consulta.EstablecerOperador(u"ORDEN"_s, ConsultaBD::Distinto);
  consulta.AgregarOrden(u"ORDEN"_s, true);
  return consulta;
}

ConsultaBD consultaHijas(const DefinicionAccesoBD& acceso, const QString& apartado) {
  ConsultaBD consulta = acceso.objConsulta();
  consulta.Inicializar(1);
  consulta.AgregarFiltro(u"APARTADO"_s, apartado);
  return consulta;
}

}  // namespace

clsGestorErrores::clsGestorErrores(ServidorAplicaciones& servidor) : servidor_(servidor) {}

// Reads the rows of one child table that belong to the section and hangs them on its record under
// the field named by lista. The list is attached even when the read failed; the failure travels
// only in the result. When a definition is missing nothing is attached, which is one reason why
// users of the child lists test them for null.
bool clsGestorErrores::booCargarHija(const RegistroPtr& apartado, const QString& nombre, const QString& lista,
                                     const QString& definicion) {
  const DefRegistroPtr def = servidor_.objDefRegistro(definicion);
  const DefAccesoPtr acceso = servidor_.objDefAccesoBD(definicion);
  if (!def || !acceso) {
    mostrarAvisos(servidor_);
    return false;
  }
  ListaPtr filas = def->objNuevaLista();
  const bool leida = servidor_.objBDLectura().CargarLista(*filas, consultaHijas(*acceso, nombre));
  if (!leida) mostrar(servidor_.objBDLectura().objUltimoFallo());
  if (!apartado->objLista(lista, filas)) {
    informar(u"booCargar"_s, strTextoPrograma(u"VENTANA"_s, 33).arg(lista));
    return false;
  }
  return leida;
}

bool clsGestorErrores::booComprobar() {
  for (const QString& tabla : {kApartado, kControl, kRegistro}) {
    const DefRegistroPtr def = servidor_.objDefRegistro(tabla);
    const DefAccesoPtr acceso = servidor_.objDefAccesoBD(tabla);
    if (!def || !acceso) {
      mostrarAvisos(servidor_);
      return false;
    }
    // Only readability is asked here. No rows are kept, so the check leaves the loaded catalogue,
    // its indexes and cargado_ as they were.
    ConexionBD& bd = servidor_.objBDLectura();
    if (!bd.booListaLegible(tabla == kApartado ? consultaApartados(*acceso) : consultaHijas(*acceso, QString())))
      return mostrar(bd.objUltimoFallo());
  }
  return true;
}

bool clsGestorErrores::booListo() { return cargado_ || booCargar(); }

bool clsGestorErrores::booCargar() {
  // Cleared first, so that a reload which fails halfway leaves the catalogue marked as unread and
  // the next booListo tries again. The indexes must be emptied too: their builders treat a key
  // already present as a duplicate, and a second load would otherwise reject every name.
  cargado_ = false;
  bool correcto = true;
  colIndiceApartados_.clear();
  colIndiceRegistros_.clear();
  const DefRegistroPtr def = servidor_.objDefRegistro(kApartado);
  const DefAccesoPtr acceso = servidor_.objDefAccesoBD(kApartado);
  // The list is null when the definition is missing. The public methods that use it are guarded by
  // booListo, but a caller of lstApartados() can receive that null.
  lstApartados_ = def ? def->objNuevaLista() : nullptr;
  if (!def || !acceso) {
    mostrarAvisos(servidor_);
    return false;
  }
  // A failed read does not end the load: the children of whatever rows arrived are still read, so
  // their failures are reported in the same pass.
  correcto = servidor_.objBDLectura().CargarLista(*lstApartados_, consultaApartados(*acceso));
  if (!correcto) mostrar(servidor_.objBDLectura().objUltimoFallo());
  const qint32 n = lstApartados_->lngNumElementos();
  for (qint32 i = 1; i <= n; ++i) {
    const RegistroPtr fila = lstApartados_->objElemento(i);
    const QString nombre = fila->strValor(u"NOMBRE"_s);
    // The call stands to the left of && on purpose of order: with correcto first, one failure
    // would short-circuit the remaining loads and leave their lists unattached.
    correcto = booCargarHija(fila, nombre, u"CONTROLES"_s, kControl) && correcto;
    correcto = booCargarHija(fila, nombre, u"REGISTROS"_s, kRegistro) && correcto;
    // No validation has run yet, so no section is known to be in error.
    fila->booValor(u"ACTIVO"_s, true);
  }
  // The indexes are built only over a complete read, and the record index only when the section
  // names proved unique.
  if (correcto) correcto = booCrearIndiceApartados();
  if (correcto) correcto = booCrearIndiceRegistros();
  cargado_ = correcto;
  return correcto;
}

// Positions start at 1, which leaves 0 free to mean "not found" in intIndiceApartado. On a
// repeated name the first position stays and the scan goes on, so each repetition is reported
// before the load fails.
bool clsGestorErrores::booCrearIndiceApartados() {
  bool correcto = true;
  for (qint32 i = 1; i <= lstApartados_->lngNumElementos(); ++i) {
    const QString clave = normalizado(lstApartados_->strValor(i, u"NOMBRE"_s));
    if (colIndiceApartados_.contains(clave)) {
      informar(u"booCrearIndiceApartados"_s, duplicada());
      aviso(strTextoPrograma(u"VENTANA"_s, 34).arg(clave), Icono::Ninguno);
      correcto = false;
      continue;
    }
    colIndiceApartados_.insert(clave, static_cast<qint16>(i));
  }
  return correcto;
}

// A record may belong to one section only, since a validation entry must lead to a single caption.
// The stored value is the normalised section name, ready to be passed to intIndiceApartado.
bool clsGestorErrores::booCrearIndiceRegistros() {
  bool correcto = true;
  for (qint32 i = 1; i <= lstApartados_->lngNumElementos(); ++i) {
    const QString apartado = normalizado(lstApartados_->strValor(i, u"NOMBRE"_s));
    const ListaPtr registros = lstApartados_->objListaElemento(i, u"REGISTROS"_s);
    if (!registros) continue;
    for (qint32 r = 1; r <= registros->lngNumElementos(); ++r) {
      const QString nombre = registros->strValor(r, u"NOMBRE"_s);
      // Names are kept as stored: blanks count, letter case does not.
      const QString clave = nombre.toUpper();
      if (colIndiceRegistros_.contains(clave)) {
        informar(u"booCrearIndiceRegistros"_s, duplicada());
        aviso(strTextoPrograma(u"VENTANA"_s, 37).arg(nombre), Icono::Ninguno);
        correcto = false;
        continue;
      }
      colIndiceRegistros_.insert(clave, apartado);
    }
  }
  return correcto;
}

// Returns 0 both for an unreadable catalogue and for an unknown section, so test for a value above
// 0 before using it as a row position.
qint16 clsGestorErrores::intIndiceApartado(const QString& p_strApartado) {
  if (!booListo()) return 0;
  const auto it = colIndiceApartados_.constFind(normalizado(p_strApartado));
  if (it != colIndiceApartados_.constEnd()) return *it;
  aviso(strTextoPrograma(u"VENTANA"_s, 10).arg(p_strApartado), Icono::Informacion);
  return 0;
}

QString clsGestorErrores::strApartadoDeUnRegistro(const QString& p_strRegistro) {
  if (!booListo()) return {};
  const auto it = colIndiceRegistros_.constFind(p_strRegistro.toUpper());
  if (it != colIndiceRegistros_.constEnd()) return *it;
  aviso(strTextoPrograma(u"VENTANA"_s, 11).arg(p_strRegistro), Icono::Informacion);
  return {};
}

void clsGestorErrores::HabilitarApartados(const QString& p_strModelo, VentanaApartados& p_Formulario) {
  const QString modelo = normalizado(p_strModelo);
  if (modelo.isEmpty() || !booListo()) return;
  const DefRegistroPtr& def = lstApartados_->objDefinicion();
  // The model's name doubles as a column name of the section table: a section is offered when that
  // column holds X. Without such a column every section ends up disabled, and the && below keeps
  // the absent field from being read.
  const bool conColumna = def && def->objCampo(modelo);
  if (!conColumna)
    informar(u"HabilitarApartados"_s, strTextoPrograma(u"VENTANA"_s, 12).arg(modelo));
  for (qint32 i = 1; i <= lstApartados_->lngNumElementos(); ++i) {
    const RegistroPtr apartado = lstApartados_->objElemento(i);
    const bool ofrecido = conColumna && normalizado(apartado->strValor(modelo)) == u"X";
    const ListaPtr controles = apartado->objLista(u"CONTROLES"_s);
    if (!controles) continue;
    for (qint32 c = 1; c <= controles->lngNumElementos(); ++c) {
      const QString nombre = controles->strValor(c, u"NOMBRE"_s).trimmed();
      const qint64 indice = indiceControl(*controles, c);
      // A control listed in the table but absent from the window is reported and skipped; the
      // section's other controls are still set.
      if (!p_Formulario.booExisteControl(nombre, static_cast<int>(indice))) {
        controlNoEncontrado(nombre, indice);
        continue;
      }
      p_Formulario.Enabled(nombre, static_cast<int>(indice), ofrecido);
      p_Formulario.Tag(nombre, static_cast<int>(indice), apartado->strValor(u"NOMBRE"_s));
      if (normalizado(controles->strValor(c, u"TIPO"_s)) == u"CAPTION")
        apartado->strValor(u"CAPTION"_s, p_Formulario.Caption(nombre, static_cast<int>(indice)));
    }
  }
}

void clsGestorErrores::MarcarApartadosErroneos(const InformeValidacion& p_objInforme,
                                               VentanaApartados& p_Formulario) {
  if (!booListo()) return;
  // Every mark is reset before the report is read, so a section whose errors have been corrected
  // since the last validation returns to normal.
  for (qint32 i = 1; i <= lstApartados_->lngNumElementos(); ++i) lstApartados_->booValor(i, u"ACTIVO"_s, true);
  for (qint32 m = 1; m <= p_objInforme.lngNumMensajes(); ++m) {
    const qint16 indice = intIndiceApartado(strApartadoDeUnRegistro(p_objInforme.objMensaje(m)->strGrupo()));
    // Position 0 means the entry's record led to no section, and it marks nothing. Several entries
    // for one section just set the same flag again.
    if (indice > 0) lstApartados_->booValor(indice, u"ACTIVO"_s, false);
  }
  for (qint32 i = 1; i <= lstApartados_->lngNumElementos(); ++i) {
    const bool correcto = lstApartados_->booValor(i, u"ACTIVO"_s);
    const ListaPtr controles = lstApartados_->objListaElemento(i, u"CONTROLES"_s);
    if (!controles) continue;
    for (qint32 c = 1; c <= controles->lngNumElementos(); ++c) {
      if (normalizado(controles->strValor(c, u"TIPO"_s)) != u"CAPTION") continue;
      const QString nombre = controles->strValor(c, u"NOMBRE"_s).trimmed();
      const int indice = static_cast<int>(indiceControl(*controles, c));
      if (!p_Formulario.booExisteControl(nombre, indice)) {
        controlNoEncontrado(nombre, indice);
      } else {
        p_Formulario.ForeColor(nombre, indice, QColor(correcto ? kColorNormal : kColorError));
        p_Formulario.FontUnderline(nombre, indice, !correcto);
      }
      // One caption per section is painted: the loop stops at the first CAPTION control, whether
      // or not the window has it.
      break;
    }
  }
}

// Walks the sections in order until it meets the requested one or an erroneous one. With sections
// A, B, C and only B in error, A is allowed at row 1, B is allowed at row 2 because the name is
// compared before ACTIVO, and C is refused at row 2 with B's caption. A name that matches no
// section is allowed only when no section is in error.
bool clsGestorErrores::booAccesoPermitido(const QString& p_strApartado) {
  const QString buscado = normalizado(p_strApartado);
  // What the catalogue could not read has been told: nothing is printed.
  if (!booListo()) return false;
  for (qint32 i = 1; i <= lstApartados_->lngNumElementos(); ++i) {
    if (normalizado(lstApartados_->strValor(i, u"NOMBRE"_s)) == buscado) return true;
    if (lstApartados_->booValor(i, u"ACTIVO"_s)) continue;
    const QString texto = servidor_.strMensaje(u"DECLARACION"_s, 1) + u"\r\n"_s +
                          lstApartados_->strValor(i, u"CAPTION"_s);
    informar(servidor_.strMensaje(u"DECLARACION"_s, 2), texto);
    return false;
  }
  return true;
}

}  // namespace quelt
