/*
 * Drives a list page: numbers the rows with insertion keys, repaints the list, and carries out the
 * new, modify, delete and leave commands. A command first reads the boxes into the records, then
 * acts, recalculates when the profile asks for it, and repaints with the key of the row to select.
 * Rows are followed by key because the position in the view need not be the position in the list.
 * The enOrden_ flag shuts out a second command, a sort or a print while one command is running.
 */
#include "pages/template/logic/ciclolista.h"

#include "common/claveinsercion.h"
#include "common/interaccionusuario.h"
#include "common/textonumerico.h"
#include "pages/template/logic/ciclopagina.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/ordenlista.h"
#include "sibling/formulariopagina.h"
#include "pages/template/logic/reglaslista.h"
#include "pages/template/logic/vistalista.h"
#include "sibling/coleccionregistros.h"
#include "sibling/definicionpantalla.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/listavalores.h"
#include "sibling/mensajeusuario.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/utilidadesglobales.h"

#include <QLocale>
#include <QSet>

#include <limits>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kClave = u"CLAVE_INSERCION"_s;
const QString kVista = u"lsv"_s;
// The values are the command indexes Cmd_Click receives. Its range test uses the first and the
// last, so they must stay consecutive.
constexpr int kNuevo = 0;
constexpr int kModificar = 1;
constexpr int kBorrar = 2;
constexpr int kSalir = 3;

// A list without a definition, or whose definition lacks the key field, counts as having no keys;
// the lookups below then answer empty or 0.
bool tieneClave(const ListaRegistros& lista) {
  return lista.objDefinicion() && lista.objDefinicion()->intIndiceCampo(kClave) >= 0;
}

}  // namespace

// The rules may be null, and each use tests for it; the cycle, form and view are held by reference
// and must outlive this object.
CicloLista::CicloLista(CicloPagina& ciclo, FormularioPagina& formulario, VistaLista& vista, PerfilLista perfil,
                       ReglasLista* reglas)
    : ciclo_(ciclo), formulario_(formulario), vista_(vista), perfil_(std::move(perfil)), reglas_(reglas) {
  // Leaving a box reads it into the records and recalculates; only a command
  // repaints.
  ciclo_.booRepintarAlLeer(false);
}

ColeccionRegistros& CicloLista::colRegistros() { return ciclo_.colRegistros(); }

// Looked up on each call and not kept, so a record replaced in the collection is seen at once.
RegistroPtr CicloLista::objRegistroLista() { return ciclo_.colRegistros().objElemento(perfil_.strPantalla); }

ListaPtr CicloLista::objLista() {
  const RegistroPtr registro = objRegistroLista();
  return registro ? registro->objLista(perfil_.strLista) : nullptr;
}

// Emptying the menu first keeps a second run from doubling its entries.
void CicloLista::INICIALIZAR_VALORES() {
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  menu_.clear();
  if (servidor && !perfil_.strMenu.isEmpty())
    if (const ListaValoresPtr valores = servidor->objListaValores(perfil_.strMenu))
      for (int i = 1; i <= valores->intNumElementos(); ++i) menu_.append(valores->strElemento(i));
  // A page that does not repaint on activation waits once for its window.
  if (!perfil_.booRepintar) UtilidadesGlobales::Esperar(50);
  const ListaPtr lista = objLista();
  if (!lista || !tieneClave(*lista)) return;
  QSet<QString> usadas;
  // The keys in use are gathered from the whole list before any is made; otherwise a new key for
  // row 1 could equal one already held by row 5.
  for (const RegistroPtr& fila : lista->colElementos()) usadas.insert(fila->strValor(kClave));
  for (const RegistroPtr& fila : lista->colElementos()) {
    // Rows that have a key keep it, so a detail page or a selection that refers to it stays valid.
    if (!fila->booEsNulo(kClave)) continue;
    const QString clave = strNuevaClaveInsercion(usadas);
    usadas.insert(clave);
    fila->strValor(kClave, clave);
  }
}

// With "Delete?", "Row A" and "Sure?" the result is "Delete?", a blank line, " => Row A", a blank
// line and "Sure?".
QString CicloLista::strPreguntaBorrar(const QString& texto1, const QString& etiqueta, const QString& texto2) {
  const QString salto = u"\r\n\r\n"_s;
  return texto1 + salto + u" => "_s + etiqueta + salto + texto2;
}

QString CicloLista::strPreguntaBorrar(const QString& etiqueta) {
  const MensajeUsuario mensaje(entornoPaginas().objServidorAplicaciones());
  return strPreguntaBorrar(mensaje.strMensaje(u"BORRAR"_s, 1), etiqueta, mensaje.strMensaje(u"BORRAR"_s, 2));
}

QString CicloLista::strCuenta(qint64 filas) {
  // "###,###,###,##0": every group of three digits, whatever the locale's
  // own habit for short numbers.
  QString separador = QLocale().groupSeparator();
  if (separador.isEmpty()) separador = u"."_s;
  // 1234567 becomes 1.234.567 when the separator is a point; 999 stays as it is.
  return strIncorporarSeparadoresDeMiles(QString::number(filas), separador);
}

// The key reaches Pintado through the member and lasts for this repaint only. Cleared afterwards,
// it cannot steer a later repaint that comes from elsewhere.
void CicloLista::Mem_Pan(const QString& clave) {
  claveRefresco_ = clave;
  ciclo_.Mem_Pan();
  claveRefresco_.clear();
}

// Modify and delete are enabled first and then withdrawn by the profile's rule for an empty list,
// so an earlier refusal does not outlast the rows' return. The rules are told last, when the
// selection and buttons are settled.
void CicloLista::Pintado() {
  const ListaPtr lista = objLista();
  if (perfil_.intCajaCuenta >= 0)
    vista_.TextoCaja(perfil_.intCajaCuenta, lista ? strCuenta(lista->lngNumElementos()) : u"0"_s);
  vista_.HabilitarModificarBorrar(true);
  const int elementos = vista_.intNumElementos();
  if (!claveRefresco_.isEmpty()) {
    int elegido = 0;
    for (int i = 1; i <= elementos && elegido == 0; ++i)
      if (vista_.strClaveElemento(i) == claveRefresco_) elegido = i;
    // A key found at element 3 selects 3; a key no longer in the view passes 0, and the first row
    // is not taken instead.
    vista_.SeleccionarElemento(elegido);
  } else if (elementos > 0) {
    vista_.SeleccionarElemento(1);
  } else if (perfil_.vacia == PerfilLista::ReglaVacia::SinClave) {
    // Under SinClave an empty list disables the buttons only when the repaint brought no key.
    // Under Siempre, tested below, the key makes no difference.
    vista_.HabilitarModificarBorrar(false);
  }
  if (perfil_.vacia == PerfilLista::ReglaVacia::Siempre && elementos == 0) vista_.HabilitarModificarBorrar(false);
  if (reglas_) reglas_->Refrescado(*this);
}

// Rows count from 1. A position outside the list answers empty instead of failing, and borrar
// relies on that when it asks for the neighbours of the first or last row.
QString CicloLista::ObtenerClave(int fila) {
  const ListaPtr lista = objLista();
  if (fila <= 0 || !lista || fila > lista->lngNumElementos() || !tieneClave(*lista)) return {};
  return lista->objElemento(fila)->strValor(kClave);
}

// 0 means not found, since rows start at 1; an empty key is refused at once so that it cannot
// match a row still without one.
int CicloLista::intPosicionClave(const QString& clave) {
  const ListaPtr lista = objLista();
  if (clave.isEmpty() || !lista || !tieneClave(*lista)) return 0;
  for (qint32 i = 1; i <= lista->lngNumElementos(); ++i)
    if (lista->objElemento(i)->strValor(kClave) == clave) return static_cast<int>(i);
  return 0;
}

// Translates the selected view element into a list row by its key: after a sort, element 1 may be
// row 4.
int CicloLista::intFilaSeleccionada() {
  const int elemento = vista_.intElementoSeleccionado();
  if (elemento <= 0) return 0;
  return intPosicionClave(vista_.strClaveElemento(elemento));
}

void CicloLista::Cmd_Click(int comando) {
  if (comando < kNuevo || comando > kSalir) return;
  // A command is taken only while the page is shown and no other is running.
  if (enOrden_ || ciclo_.Estado() != iFormEsperaActiva::kMostrada) return;
  enOrden_ = true;
  ciclo_.PAN_MEM();
  // Handling events here can deliver another click; the flag set above makes that click return
  // without effect.
  formulario_.ProcesarEventos();
  // The page's rules see the command first, and a false answer from them replaces the standard
  // action.
  if (!reglas_ || reglas_->booComando(*this, comando)) ejecutar(comando);
  enOrden_ = false;
}

void CicloLista::ejecutar(int comando) {
  switch (comando) {
    case kNuevo: {
      QSet<QString> usadas;
      if (const ListaPtr lista = objLista())
        for (const RegistroPtr& fila : lista->colElementos()) usadas.insert(fila->strValor(kClave));
      // Row 0 stands for a row that does not exist yet, so the key to give it travels with the
      // call.
      abrirDetalle(0, strNuevaClaveInsercion(usadas));
      break;
    }
    case kModificar:
      if (const int fila = intFilaSeleccionada(); fila > 0) abrirDetalle(fila, ObtenerClave(fila));
      break;
    case kBorrar: borrar(); break;
    case kSalir: salir(); break;
    default: break;
  }
}

// An existing row without a key is not opened, because the detail page could not be told which row
// it is. Row 0 is exempt from the test.
void CicloLista::abrirDetalle(int fila, const QString& clave) {
  if (fila > 0 && clave.isEmpty()) return;
  // The action takes a 16-bit index, so row 40000 is passed as 32767 instead of wrapping to a
  // negative number; the key still names the exact row.
  const int indice = std::min(fila, static_cast<int>(std::numeric_limits<qint16>::max()));
  entornoPaginas().Ejecutar(perfil_.strAccion, TipoAccion::PanMantenimientoLista, static_cast<qint16>(indice), clave,
                            QString(), false, nullptr);
  // Coming back from the detail page, the list is repainted with the row just edited or added
  // selected.
  despues(clave);
}

// The profile chooses between the system's question box and the program's own message; both come
// down to true for yes alone.
bool CicloLista::booBorrarConfirmado(const QString& texto) {
  const QString titulo = formulario_.strTitulo();
  if (perfil_.pregunta == PerfilLista::Pregunta::Sistema)
    return preguntar(titulo, texto, Botones::SiNo, Respuesta::Si, Icono::Pregunta) == Respuesta::Si;
  const MensajeUsuario mensaje(entornoPaginas().objServidorAplicaciones());
  return mensaje.intMostrar(texto, titulo, 3, 2, 4) == MensajeUsuario::kSi;
}

void CicloLista::borrar() {
  const int fila = intFilaSeleccionada();
  const ListaPtr lista = objLista();
  if (fila <= 0 || !lista) return;
  // The row to select afterwards is fixed before deleting, while positions still hold. Deleting
  // row 2 of 5 picks row 3, deleting row 5 picks row 4, and deleting the only row leaves the key
  // empty.
  QString vecina = ObtenerClave(fila + 1);
  if (vecina.isEmpty()) vecina = ObtenerClave(fila - 1);
  const RegistroPtr registro = lista->objElemento(fila);
  QString etiqueta =
      registro->booTieneCampo(perfil_.strCampoEtiqueta) ? registro->strValor(perfil_.strCampoEtiqueta) : QString();
  // The rules can replace the label taken from the profile's field, which is empty when the record
  // lacks that field.
  if (reglas_) etiqueta = reglas_->strEtiquetaBorrar(*this, *registro, etiqueta);
  const bool si = booBorrarConfirmado(strPreguntaBorrar(etiqueta));
  // The rules hear of the deletion only if it was confirmed and the list carried it out.
  if (si && lista->Eliminar(fila) && reglas_) reglas_->Borrada(*this, *registro);
  if (const RegistroPtr registroLista = objRegistroLista()) registroLista->Limpiar();
  if (si) despues(vecina);
}

void CicloLista::salir() {
  if (ciclo_.Validar()) {
    // The state is set before unloading, so a close request that arrives during it finds the page
    // already ended and booCerrar does not read the boxes again.
    ciclo_.Estado(iFormEsperaActiva::kAceptada);
    formulario_.Descargar();
    return;
  }
  // Failed validation keeps the page open, repainted without a key, which selects the first row if
  // there is one.
  despues(QString());
}

// The order matters: calculation comes before the repaint so that the view shows its results, and
// the focus returns to the list last.
void CicloLista::despues(const QString& clave) {
  if (perfil_.booRecalcular) ciclo_.Calcular();
  Mem_Pan(clave);
  vista_.EnfocarLista();
}

void CicloLista::ColumnClick(int columna) {
  if (enOrden_ || columna <= 0) return;
  // The selected key is taken before sorting, because sorting changes the positions; the repaint
  // then finds the same row in its new place.
  const QString clave = ObtenerClave(intFilaSeleccionada());
  // The column and direction are kept in members, so the next click on a heading is judged against
  // the current order.
  AlternarOrden(columna, columnaOrden_, descendente_);
  DefinicionPantalla* definicion = ciclo_.objDefinicionPantalla();
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  if (definicion && servidor) OrdenarListaVista(*definicion, colRegistros(), *servidor, kVista, 0, columna, descendente_);
  vista_.MarcarOrden(columnaOrden_, descendente_);
  Mem_Pan(clave);
}

void CicloLista::Imprimir() {
  if (enOrden_) return;
  // The wait cursor covers the whole print call and is taken off once it returns.
  formulario_.CursorEspera(true);
  entornoPaginas().ImprimirListView(formulario_, kVista, 0, formulario_.strTitulo(), perfil_.strLista,
                                    perfil_.booHorizontal, perfil_.intImpresion);
  formulario_.CursorEspera(false);
}

bool CicloLista::booCerrar() {
  // A page that has already ended closes as it is, keeping its state and its records.
  if (ciclo_.Estado() != iFormEsperaActiva::kMostrada) return true;
  // The window's close box (or the program closing its windows) ends the
  // page as Salir does, but never refuses: the boxes are read into the
  // records and the page is accepted. Its checks run with the whole
  // declaration, whose section catalogue marks what they find. So no wait on
  // the page can hang, not even while a detail page is open over it.
  ciclo_.PAN_MEM();
  ciclo_.Estado(iFormEsperaActiva::kAceptada);
  return true;
}

}  // namespace quelt
