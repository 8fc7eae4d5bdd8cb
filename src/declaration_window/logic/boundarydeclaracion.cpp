/*
 * Opens the pages that edit parts of the open declaration and writes back what the user accepts.
 * Each opener creates an Apertura, gets a page from the factory, hands it records, registers it as
 * open with a check for unsaved changes, and shows it until it closes. Section pages work on
 * copies of records and detail pages on a copy of a list row or on a new row, so a page closed
 * without accepting leaves those originals as they were. A failure while preparing sets a flag in
 * the Apertura, and the page is then not shown. PanDeduccion differs: it hands over the caller's
 * own collection and returns nothing.
 */
#include "declaration_window/logic/boundarydeclaracion.h"

#include "controls/logic/avisosservidor.h"
#include "common/interaccionusuario.h"
#include "sibling/coleccionregistros.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/fabricapaginas.h"
#include "pages/template/logic/paginasabiertas.h"
#include "pages/template/logic/paginaseccion.h"
#include "pages/template/logic/registrosiguales.h"
#include "sibling/definicionpantalla.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/textosprograma.h"

#include <QCursor>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace quelt {

const QString boundaryDeclaracion::kVentanaDeducciones = u"frmDeducciones_G"_s;
const QString boundaryDeclaracion::kVentanaDeduccionesMNT = u"frmDeduccionesMNT_G"_s;
const QString boundaryDeclaracion::kVentanaGananciasPatrimoniales = u"frmGAN_PER_PATR"_s;

// One call of an opener: its error title, its failure flag, the hourglass
// (on except while the page is shown) and the declaration the page is opened
// for, the open one when the call begins: the page takes its records from it
// and gives them back only to it.
class boundaryDeclaracion::Apertura {
 public:
  // The root is taken once and used for each later step, so a declaration opened in the meantime
  // cannot receive this page's records. The hourglass goes on in the body, after espera_ has its
  // initial value.
  explicit Apertura(QString titulo) : titulo_(std::move(titulo)), raiz_(entornoPaginas().objRegistroRaiz()) {
    espera(true);
  }
  // Covers each early return of the openers, which need not restore the cursor themselves.
  ~Apertura() { espera(false); }
  Apertura(const Apertura&) = delete;
  Apertura& operator=(const Apertura&) = delete;

  // Shows the message at once and sets a flag that is never cleared. The helpers can thus report
  // several faults in a row, and the opener tests booFallido once before showing the page.
  void fallo(const QString& descripcion) {
    fallido_ = true;
    informar(titulo_, descripcion);
  }
  // A failure already shown by whoever failed.
  void falloMostrado() { fallido_ = true; }
  bool booFallido() const { return fallido_; }
  const RegistroPtr& raiz() const { return raiz_; }
  // The page's declaration is still the open one (else nothing goes back).
  bool booSigueAbierta() {
    // The event loop runs while the page is shown, so the open declaration may have been closed or
    // replaced by the time the page returns. A page opened with no declaration also fails here.
    if (raiz_ && entornoPaginas().objRegistroRaiz() == raiz_) return true;
    fallo(strTextoPrograma(u"VENTANA"_s, 3));
    return false;
  }

  void espera(bool activa) {
    // Qt stacks override cursors, so each set needs exactly one restore. Ignoring a repeated state
    // keeps them paired, and without a GUI application espera_ stays false, so nothing is restored
    // later.
    if (activa == espera_ || !qGuiApp) return;
    espera_ = activa;
    if (activa)
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
      QGuiApplication::restoreOverrideCursor();
  }

 private:
  QString titulo_;
  RegistroPtr raiz_;
  bool fallido_ = false;
  bool espera_ = false;
};

namespace {

const QString kTitulo = u"Mantener Pantalla"_s;
const QString kTituloPatrimoniales = u"Mantener Pantalla Ganancias y Perdidas Patrimoniales"_s;

void faltaAcceso(const QString& clave) {
  PeticionMensaje m;
  m.texto = strTextoPrograma(u"VENTANA"_s, 26).arg(clave);
  interaccion().mostrarMensaje(m);
}

// The position of the row a detail page is opened on: the row of that key
// when one is given (a sort or a deletion may have moved it), else the
// position given; 0 when the list has no such row.
qint32 posicionFila(const ListaRegistros& lista, qint32 indice, const QString& clave) {
  const QString campo = u"CLAVE_INSERCION"_s;
  // Without a key, or in a list whose rows have no CLAVE_INSERCION field, only the position can
  // identify the row.
  if (clave.isEmpty() || !lista.objDefinicion() || lista.objDefinicion()->intIndiceCampo(campo) < 0)
    return lista.objElemento(indice) ? indice : 0;
  // The given position is tried first and the list is searched only if the row has moved. A row
  // opened at 3 that a deletion shifted to 2 fails here and is found by the loop.
  if (const RegistroPtr fila = lista.objElemento(indice); fila && fila->strValor(campo) == clave) return indice;
  for (qint32 i = 1; i <= lista.lngNumElementos(); ++i)
    if (lista.objElemento(i)->strValor(campo) == clave) return i;
  // A key that is gone gives 0 and does not fall back to the position, which may now hold another
  // row.
  return 0;
}

// The names of a detail page's definition, less the row records its boxes
// are bound to: each row is the row of a list named before it.
QStringList sinFilasDeLista(const RegistroPtr& raiz, const QStringList& nombres) {
  QStringList filas;
  QStringList listas;
  for (const QString& nombre : nombres) {
    // For the names {L, F}, where the rows of list L are of definition F, L is kept and adds F to
    // filas, so F is skipped on the next turn. The result is {L}. A row name that came before its
    // list would be kept as if it were a list.
    if (filas.contains(nombre, Qt::CaseInsensitive)) continue;
    listas.append(nombre);
    const ListaPtr lista = raiz ? RegistroDatos::objListaDeclaracion(raiz, nombre) : nullptr;
    if (lista && lista->objDefinicion()) filas.append(lista->objDefinicion()->strNombre());
  }
  return listas;
}

}  // namespace

// The table is read on the first use, not at construction. After a load that fails, the next call
// reads it again and shows its message again, while the rows accepted so far can still be found.
AccesosPaginas& boundaryDeclaracion::objAccesos() {
  if (!accesos_.booCargada())
    if (ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones())
      accesos_.booCargar(servidor->objBDLectura());
  return accesos_;
}

std::unique_ptr<PaginaSeccion> boundaryDeclaracion::paginaDeTabla(Apertura& a, AccesosPaginas::Tabla tabla,
                                                                  const QString& clave) {
  const QString ventana = objAccesos().strVentana(tabla, clave);
  if (ventana.isEmpty()) {
    faltaAcceso(clave);
    a.falloMostrado();
    return nullptr;
  }
  return paginaFija(a, ventana, clave);
}

// Makes the page for a window name already known, either from the table or from one of the fixed
// names. When the factory returns no page, the failure is only flagged and no message is added
// here.
std::unique_ptr<PaginaSeccion> boundaryDeclaracion::paginaFija(Apertura& a, const QString& ventana,
                                                               const QString& clave) {
  FabricaPaginas& fabrica = fabricaPaginas();
  // A key whose window is not built yet, and has no layout either.
  if (!fabrica.booExiste(ventana, clave)) {
    faltaAcceso(clave);
    a.falloMostrado();
    return nullptr;
  }
  std::unique_ptr<PaginaSeccion> pagina = fabrica.objNuevaPagina(ventana, clave);
  if (!pagina) a.falloMostrado();
  return pagina;
}

bool boundaryDeclaracion::booNombresDefinicion(Apertura& a, const QString& clave, QStringList& nombres) {
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  if (!servidor) {
    a.fallo(strTextoPrograma(u"VENTANA"_s, 20));
    return false;
  }
  const DefPantallaPtr definicion = servidor->objDefPantalla(clave);
  if (!definicion) {
    // The server's own notices explain why the definition could not be had, so no further text is
    // added.
    mostrarAvisos(servidor);
    a.falloMostrado();
    return false;
  }
  nombres = definicion->colRegistros();
  return true;
}

void boundaryDeclaracion::entregarCopias(Apertura& a, PaginaSeccion& pagina, const QStringList& nombres) {
  for (const QString& nombre : nombres) {
    const RegistroPtr& raiz = a.raiz();
    if (!raiz) {
      a.fallo(strTextoPrograma(u"VENTANA"_s, 1));
      // Goes on with the next name instead of returning, so that each record that cannot be handed
      // over is reported.
      continue;
    }
    const RegistroPtr registro = RegistroDatos::objRegistroDeclaracion(raiz, nombre);
    if (!registro) {
      a.fallo(strTextoPrograma(u"VENTANA"_s, 4).arg(nombre));
      continue;
    }
    // The page gets a copy, so its edits reach the declaration only through devolverCopias.
    if (!pagina.AgregarRegistro(registro->objCopia(0))) a.falloMostrado();
  }
}

// Index 0 asks for a new row, built from the list's definition and given the insertion key;
// another index asks for a copy of the row found by posicionFila. The new row is not in the list
// until devolverFilas inserts it.
void boundaryDeclaracion::entregarFilas(Apertura& a, PaginaSeccion& pagina, const QStringList& nombres,
                                        qint16 indice, const QString& claveInsercion) {
  for (const QString& nombre : nombres) {
    const RegistroPtr& raiz = a.raiz();
    const ListaPtr lista = raiz ? RegistroDatos::objListaDeclaracion(raiz, nombre) : nullptr;
    if (!lista) {
      a.fallo(raiz ? strTextoPrograma(u"VENTANA"_s, 5).arg(nombre) : strTextoPrograma(u"VENTANA"_s, 1));
      continue;
    }
    RegistroPtr fila;
    if (indice != 0) {
      const RegistroPtr original = lista->objElemento(posicionFila(*lista, indice, claveInsercion));
      if (!original) {
        a.fallo(strTextoPrograma(u"VENTANA"_s, 27).arg(nombre).arg(indice));
        continue;
      }
      fila = original->objCopia(0);
    } else {
      fila = lista->objDefinicion() ? lista->objDefinicion()->objNuevoRegistro() : nullptr;
      if (!fila || !fila->strValor(u"CLAVE_INSERCION"_s, claveInsercion)) {
        a.fallo(strTextoPrograma(u"VENTANA"_s, 28).arg(nombre));
        continue;
      }
    }
    if (!pagina.AgregarRegistro(fila)) a.falloMostrado();
  }
}

qint32 boundaryDeclaracion::mostrarYEsperar(Apertura& a, PaginaSeccion& pagina, bool modal) {
  // The hourglass is taken off while the user works on the page and put back for the writing that
  // follows. The Apertura's destructor removes it at the end.
  a.espera(false);
  // A modal window returns once it has closed; a child window is waited for.
  pagina.Mostrar(modal);
  if (!modal) entornoPaginas().EsperarFormulario(pagina, iFormEsperaActiva::kMostrada);
  a.espera(true);
  return pagina.Estado();
}

bool boundaryDeclaracion::booCopiasCambiadas(Apertura& a, PaginaSeccion& pagina, const QStringList& nombres) {
  for (const QString& nombre : nombres) {
    const RegistroPtr copia = pagina.colRegistros().objRegistro(nombre);
    const RegistroPtr original = copia && a.raiz() ? RegistroDatos::objRegistroDeclaracion(a.raiz(), nombre) : nullptr;
    // A copy or an original that cannot be found counts as changed, so the doubtful case is not
    // reported as having nothing to lose.
    if (!original || !booRegistrosIguales(*copia, *original)) return true;
  }
  return false;
}

bool boundaryDeclaracion::booFilasCambiadas(Apertura& a, PaginaSeccion& pagina, const QStringList& nombres,
                                            qint16 indice, const QString& claveInsercion) {
  for (const QString& nombre : nombres) {
    const ListaPtr lista = a.raiz() ? RegistroDatos::objListaDeclaracion(a.raiz(), nombre) : nullptr;
    const DefRegistroPtr definicion = lista ? lista->objDefinicion() : nullptr;
    const RegistroPtr fila = definicion ? pagina.colRegistros().objRegistro(definicion->strNombre()) : nullptr;
    // A row that the page does not hold is passed over here, unlike in booCopiasCambiadas, where
    // it would count as changed.
    if (!fila) continue;
    // A new row is changed once it holds more than its key.
    RegistroPtr antes = indice != 0 ? lista->objElemento(posicionFila(*lista, indice, claveInsercion))
                                    : definicion->objNuevoRegistro();
    // The blank row used for comparison gets the same key as the page's row; otherwise the key
    // alone would make an untouched new row look changed.
    if (indice == 0 && antes) antes->strValor(u"CLAVE_INSERCION"_s, claveInsercion);
    // An edited row that is no longer in the list has nothing to be compared with and counts as
    // changed.
    if (!antes || !booRegistrosIguales(*fila, *antes)) return true;
  }
  return false;
}

// The copies go back under the names they were handed with, wherever the
// page keeps them: a record the page put in its collection itself (before
// or after them) reaches no record of the declaration.
void boundaryDeclaracion::devolverCopias(Apertura& a, PaginaSeccion& pagina, const QStringList& nombres) {
  // Tested once before the loop: if another declaration is open, one message is shown and no
  // record is written.
  if (!a.booSigueAbierta()) return;
  for (const QString& nombre : nombres) {
    const RegistroPtr copia = pagina.colRegistros().objRegistro(nombre);
    const RegistroPtr destino = copia ? RegistroDatos::objRegistroDeclaracion(a.raiz(), nombre) : nullptr;
    // The values are copied into the existing record, which stays the same object in the
    // declaration. A name that fails is reported and the others are still written.
    if (!destino || !destino->CopiarDesde(*copia))
      a.fallo(strTextoPrograma(u"VENTANA"_s, 6).arg(nombre));
  }
}

void boundaryDeclaracion::devolverFilas(Apertura& a, PaginaSeccion& pagina, const QStringList& nombres,
                                        qint16 p_intIndex, const QString& claveInsercion) {
  if (!a.booSigueAbierta()) return;
  for (const QString& nombre : nombres) {
    const ListaPtr lista = RegistroDatos::objListaDeclaracion(a.raiz(), nombre);
    const QString nombreFila = lista && lista->objDefinicion() ? lista->objDefinicion()->strNombre() : QString();
    // The page keeps the row under the name of the row's definition, not under the list's name, so
    // the list has to be found first.
    const RegistroPtr fila = nombreFila.isEmpty() ? nullptr : pagina.colRegistros().objRegistro(nombreFila);
    if (!fila) {
      a.fallo(strTextoPrograma(u"VENTANA"_s, 7).arg(nombre));
      continue;
    }
    if (p_intIndex == 0) {
      if (!lista->Insertar(0, fila)) a.fallo(strTextoPrograma(u"VENTANA"_s, 8).arg(nombre));
      continue;
    }
    // The position is worked out again because the list may have changed while the page was open.
    // With the row now at 3, the edited one is inserted at 3, the old one moves to 4, and 4 is
    // deleted.
    const qint32 indice = posicionFila(*lista, p_intIndex, claveInsercion);
    if (indice == 0) {
      a.fallo(strTextoPrograma(u"VENTANA"_s, 29).arg(nombre).arg(p_intIndex));
      continue;
    }
    // The edited row goes in first, so the old one is only dropped once its
    // replacement is in place.
    if (!lista->Insertar(indice, fila) || !lista->Eliminar(indice + 1))
      a.fallo(strTextoPrograma(u"VENTANA"_s, 30).arg(nombre).arg(indice));
  }
}

void boundaryDeclaracion::PanMantenimiento(const QString& p_strDefPantalla,
                                           const std::shared_ptr<ColeccionRegistros>& p_colRegistros) {
  Apertura a(kTitulo);
  // A key the opener does not know is refused before anything is read.
  std::unique_ptr<PaginaSeccion> pagina = paginaDeTabla(a, AccesosPaginas::Tabla::Apartado, p_strDefPantalla);
  if (!pagina) return;
  QStringList nombres;
  if (!booNombresDefinicion(a, p_strDefPantalla, nombres)) return;
  entregarCopias(a, *pagina, nombres);
  // The caller's extra records are handed over as they are, after the copies. Their names are not
  // added to nombres, so neither the change check nor devolverCopias goes through them.
  if (p_colRegistros)
    for (qint32 i = 1; i <= p_colRegistros->intNumElementos(); ++i)
      if (!pagina->AgregarRegistro(p_colRegistros->objElemento(i))) a.falloMostrado();
  // A page that did not get all its records is not shown: whatever the user
  // accepted on it could not be written back.
  if (a.booFallido()) return;
  // Declared after a, pagina and nombres because its function refers to all three: locals are
  // destroyed in reverse order, so the registration ends before they do.
  const PaginasAbiertas::Abierta abierta(*pagina, a.raiz(), [&] { return booCopiasCambiadas(a, *pagina, nombres); });
  // Any other state drops the copies together with the page.
  if (mostrarYEsperar(a, *pagina) == iFormEsperaActiva::kAceptada) devolverCopias(a, *pagina, nombres);
}

void boundaryDeclaracion::PanMantenimientoLista(const QString& p_strDefPantalla, qint16 p_intIndex,
                                                const QString& p_strClaveInsercion) {
  Apertura a(kTitulo);
  std::unique_ptr<PaginaSeccion> pagina = paginaDeTabla(a, AccesosPaginas::Tabla::Lista, p_strDefPantalla);
  if (!pagina) return;
  QStringList nombres;
  if (!booNombresDefinicion(a, p_strDefPantalla, nombres)) return;
  // The row names must be removed first, since entregarFilas looks up each name as a list and
  // would report a row name as a failure.
  nombres = sinFilasDeLista(a.raiz(), nombres);
  entregarFilas(a, *pagina, nombres, p_intIndex, p_strClaveInsercion);
  if (a.booFallido()) return;
  const PaginasAbiertas::Abierta abierta(*pagina, a.raiz(), [&] {
    return booFilasCambiadas(a, *pagina, nombres, p_intIndex, p_strClaveInsercion);
  });
  // A key whose row is not marked MODAL gives false, and its page is then waited for as a child
  // window.
  const bool modal = objAccesos().booModal(AccesosPaginas::Tabla::Lista, p_strDefPantalla);
  if (mostrarYEsperar(a, *pagina, modal) == iFormEsperaActiva::kAceptada)
    devolverFilas(a, *pagina, nombres, p_intIndex, p_strClaveInsercion);
}

void boundaryDeclaracion::PanDeduccionMNT(const QString& p_strDefPantalla, const QString& p_strDeduccion,
                                          bool p_booDiferimiento, qint16 p_intIndex,
                                          const QString& p_strClaveInsercion) {
  Apertura a(kTitulo);
  // The list comes from the deduction and its deferral flag, so this opener does not read the
  // names of the screen definition.
  const QString lista = entornoPaginas().strClaveDeduccion(p_strDeduccion, p_booDiferimiento);
  if (lista.isEmpty()) {
    a.fallo(strTextoPrograma(u"VENTANA"_s, 31).arg(p_strDeduccion));
    return;
  }
  const QStringList nombres{lista};
  std::unique_ptr<PaginaSeccion> pagina = paginaFija(a, kVentanaDeduccionesMNT, p_strDefPantalla);
  if (!pagina) return;
  // The page learns its element, deduction and deferral before it receives the row and before it
  // is shown.
  pagina->Propiedad(u"intElemento"_s, p_intIndex);
  pagina->Propiedad(u"strDeduccion"_s, p_strDeduccion);
  pagina->Propiedad(u"booDiferimiento"_s, p_booDiferimiento);
  entregarFilas(a, *pagina, nombres, p_intIndex, p_strClaveInsercion);
  if (a.booFallido()) return;
  const PaginasAbiertas::Abierta abierta(*pagina, a.raiz(), [&] {
    return booFilasCambiadas(a, *pagina, nombres, p_intIndex, p_strClaveInsercion);
  });
  // This window is shown modal whatever the access table says, as it is not looked up there.
  if (mostrarYEsperar(a, *pagina, true) == iFormEsperaActiva::kAceptada)
    devolverFilas(a, *pagina, nombres, p_intIndex, p_strClaveInsercion);
}

void boundaryDeclaracion::PanPyGPatrimoniales(const QString& p_strDefPantalla) {
  Apertura a(kTituloPatrimoniales);
  std::unique_ptr<PaginaSeccion> pagina = paginaFija(a, kVentanaGananciasPatrimoniales, p_strDefPantalla);
  if (!pagina) return;
  QStringList nombres;
  if (!booNombresDefinicion(a, p_strDefPantalla, nombres)) return;
  pagina->Propiedad(u"strPantalla"_s, p_strDefPantalla);
  entregarCopias(a, *pagina, nombres);
  // The screen key picks both the group record and the strCB value, which must match:
  // GAN_PER_INF_PATR takes DED_COMP_BAS_GR2 with CBP_GR2, and any other key takes the GR3 pair.
  const bool inferior = p_strDefPantalla == u"GAN_PER_INF_PATR";
  const QString grupo = inferior ? u"DED_COMP_BAS_GR2"_s : u"DED_COMP_BAS_GR3"_s;
  pagina->Propiedad(u"strCB"_s, inferior ? u"CBP_GR2"_s : u"CBP_GR3"_s);
  // The group record itself is handed over, not a copy, under its group name. It is not added to
  // nombres, which holds only what the definition lists.
  const RegistroPtr deduccion = a.raiz() ? a.raiz()->objRegistro(grupo) : nullptr;
  if (!deduccion)
    a.fallo(strTextoPrograma(u"VENTANA"_s, 4).arg(grupo));
  else if (!pagina->AgregarRegistro(deduccion, grupo))
    a.falloMostrado();
  if (a.booFallido()) return;
  const PaginasAbiertas::Abierta abierta(*pagina, a.raiz(), [&] { return booCopiasCambiadas(a, *pagina, nombres); });
  if (mostrarYEsperar(a, *pagina) == iFormEsperaActiva::kAceptada) devolverCopias(a, *pagina, nombres);
}

void boundaryDeclaracion::PanDeduccion(const QString& p_strDefPantalla, const QString& p_strDeduccion,
                                       bool p_booDiferimiento,
                                       const std::shared_ptr<ColeccionRegistros>& p_colRegistros) {
  Apertura a(kTitulo);
  std::unique_ptr<PaginaSeccion> pagina = paginaFija(a, kVentanaDeducciones, p_strDefPantalla);
  if (!pagina) return;
  pagina->Propiedad(u"strDeduccion"_s, p_strDeduccion);
  pagina->Propiedad(u"booDiferimiento"_s, p_booDiferimiento);
  // With no collection given, the page still gets an empty one instead of a null pointer.
  pagina->colRegistros(p_colRegistros ? p_colRegistros : std::make_shared<ColeccionRegistros>());
  // The page edits the caller's records themselves: nothing of its own to
  // accept.
  const PaginasAbiertas::Abierta abierta(*pagina, a.raiz(), nullptr);
  // The returned state is ignored, because there are no copies to write back or drop.
  mostrarYEsperar(a, *pagina);
}

}  // namespace quelt
