/*
 * Carries values between data records and the controls of a page, following the bindings of the
 * page's definition. For each binding controlDe finds the control and registroDe the record;
 * Mem_Pan then writes record to control and Pan_Mem control to record, and both pass over a
 * binding that lacks either. SeleccionarValor lets the user pick from a value list and updates
 * both sides. The overloads that take a QWidget wrap it and call the page versions. The remaining
 * methods wait on a form's state, fill and print list views, and choose menus.
 */
#include "sibling/ui/agenteinterface.h"

#include "common/esperasencurso.h"
#include "controls/anchocolumnas.h"
#include "controls/clsimpresionvq.h"
#include "controls/edtext.h"
#include "sibling/formulariopagina.h"
#include "sibling/iformesperaactiva.h"
#include "sibling/iventanaprincipal.h"
#include "sibling/campopantalla.h"
#include "sibling/coleccionregistros.h"
#include "sibling/definicionpantalla.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/listavalores.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/ui/dialogoseleccionvalor.h"
#include "sibling/ui/formularioventana.h"
#include "sibling/valorpantalla.h"
#include "sibling/ui/valorpantallaventana.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

// A twip is 1/1440 of an inch, so 15 of them make one pixel at 96 dots per inch.
constexpr int kTwipsPorPixel = 15;

// The control of a binding: by its name and index, or, for a list view
// named with its index ("lsv0"), by the name without the digits.
QObject* controlDe(FormularioPagina& formulario, const CampoPantalla& campo) {
  const QString nombre = campo.strControl().trimmed();
  if (QObject* c = formulario.objControl(nombre, campo.intIndex())) return c;
  // For "lsv12" the scan stops at 3, which gives the name "lsv" and the index 12.
  qsizetype fin = nombre.size();
  while (fin > 0 && nombre.at(fin - 1).isDigit()) --fin;
  // A name with no final digits, or made of digits alone, has no second reading.
  if (fin == nombre.size() || fin == 0) return nullptr;
  return formulario.objControl(nombre.left(fin), nombre.mid(fin).toInt());
}

// A box that shows the text with the caret in front and is not being typed
// in looks as writing the text would leave it: it is not written (nor
// repainted) again.
bool yaMuestra(const edText& caja, const QString& texto) {
  return caja.SelStart() == 0 && caja.SelLength() == 0 && !caja.cajaTexto()->hasFocus() && caja.Text() == texto;
}

// Only an S counts as yes, in either case and with or without spaces around it; an empty property
// is a no.
bool siONo(const CampoPantalla& campo, const QString& columna) {
  return campo.varPropiedad(columna).toString().trimmed().toUpper() == u"S"_s;
}

// Takes off one final underscore and the spaces before it: "Total _" becomes "Total", but "A__"
// becomes "A_". Text without the underscore comes back unchanged, final spaces included.
QString sinGuionFinal(const QString& texto) {
  if (!texto.endsWith(u'_')) return texto;
  QString t = texto.chopped(1);
  while (t.endsWith(u' ')) t.chop(1);
  return t;
}

// A FormularioVentana stands for a window and is asked for it; another page may be a widget
// itself. The result is null when neither holds, so callers must allow for that.
QWidget* ventanaDe(FormularioPagina& formulario) {
  if (auto* v = dynamic_cast<FormularioVentana*>(&formulario)) return v->objVentana();
  return dynamic_cast<QWidget*>(&formulario);
}

// Stored captions end in "_"; shown, they do not.
void quitarGuiones(QWidget* ventana) {
  if (!ventana) return;
  ventana->setWindowTitle(sinGuionFinal(ventana->windowTitle()));
  // findChildren searches the whole tree below the window, so captions inside nested frames are
  // reached too.
  for (QLabel* l : ventana->findChildren<QLabel*>()) l->setText(sinGuionFinal(l->text()));
  for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>()) b->setText(sinGuionFinal(b->text()));
  for (QGroupBox* g : ventana->findChildren<QGroupBox*>()) g->setTitle(sinGuionFinal(g->title()));
}

// Sets up a box from its field's definition. The box has its own type numbers: 2 for dates, 1 for
// numbers and 0 for everything else.
void prepararCaja(edText& caja, const DefinicionCampo& campo) {
  const TipoDato& tipo = campo.objTipo();
  caja.strNombreCampo(campo.strNombre());
  caja.strDescripcion(campo.strDescripcion());
  if (tipo.booFecha()) {
    caja.TipoDato(2);
  } else if (tipo.booNumerico()) {
    caja.TipoDato(1);
    // Whole numbers get no decimals whatever the definition says; other numbers get the field's
    // own count.
    const qint16 decimales = static_cast<qint16>(tipo.booEntero() ? 0 : campo.intDecimales());
    caja.Decimales(decimales);
    // For a number the length is the count of integer places: a length of 5 gives 5, an amount
    // without a length 12, and another number without one 10.
    const int longitud = campo.intLongitud();
    // An amount has the twelve integer places the print data and the
    // internet file hold for it.
    caja.Enteros(static_cast<qint16>(longitud > 0 ? longitud : tipo.booImporte() ? 12 : 10));
    // Figures line up on the right, as on paper.
    caja.Alignment(1);
  } else {
    caja.TipoDato(0);
    // The field's length limits the text; the kind of characters the box
    // takes (Caracteres) is no length.
    if (campo.intLongitud() > 0) caja.MaxLength(campo.intLongitud());
  }
}

void marcarOpcion(QRadioButton& opcion, bool marcada) {
  if (opcion.isChecked() == marcada) return;
  // Unchecking an exclusive option needs its exclusivity off for a moment.
  const bool exclusiva = opcion.autoExclusive();
  if (!marcada) opcion.setAutoExclusive(false);
  opcion.setChecked(marcada);
  // Puts back the earlier setting, so a button that was not exclusive does not become so.
  opcion.setAutoExclusive(exclusiva);
}

// False also when the record has no definition or the definition lacks the field; an option button
// is then handled as a numeric choice.
bool esMarca(const RegistroDatos& registro, const QString& campo) {
  const DefinicionCampo* d = registro.objDefinicion() ? registro.objDefinicion()->objCampo(campo) : nullptr;
  return d && d->objTipo().booMarca();
}

// A row without the column's field gives an empty cell.
QString textoFila(const RegistroDatos& fila, const QString& campo) {
  return fila.booTieneCampo(campo) ? strValorPantalla(fila, campo) : QString();
}

Qt::Alignment alineacionQt(int alineacion) {
  switch (alineacion) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

// Without a server the language reads as "CAS", and setting one has no effect.
QString AgenteInterface::strIdioma() const { return servidor_ ? servidor_->strIdioma() : u"CAS"_s; }

void AgenteInterface::strIdioma(const QString& idioma) {
  if (servidor_) servidor_->strIdioma(idioma);
}

// Looks in three places, in this order: the record passed in, when the binding names no record or
// names that record's definition; the page's collection; the declaration below `raiz`. The order
// matters because the record passed in must win over another of the same name, such as a different
// row of a list. A passed record without a definition is never chosen here, and a null `raiz` ends
// the search at the collection.
RegistroPtr AgenteInterface::registroDe(const CampoPantalla& campo, const RegistroPtr& registro,
                                        const RegistroPtr& raiz, ColeccionRegistros& registros) const {
  const QString nombre = campo.strRegistro().trimmed();
  if (registro && registro->objDefinicion() &&
      (nombre.isEmpty() || registro->objDefinicion()->strNombre().compare(nombre, Qt::CaseInsensitive) == 0))
    return registro;
  if (RegistroPtr r = registros.objElemento(nombre)) return r;
  return raiz ? RegistroDatos::objRegistroDeclaracion(raiz, nombre) : nullptr;
}

void AgenteInterface::Inicializar(FormularioPagina& formulario, DefinicionPantalla& definicion, int) {
  quitarGuiones(ventanaDe(formulario));
  // Bindings are numbered from 1, so the upper bound is included.
  for (int i = 1; i <= definicion.intNumCampos(); ++i) {
    const CampoPantalla& campo = *definicion.objCampo(i);
    QObject* control = controlDe(formulario, campo);
    const QString etiqueta = campo.strEtiqueta();
    if (auto* caja = qobject_cast<edText*>(control)) {
      // The box is set up by the definition of the bound record, not by a record's data, so no
      // record is needed yet. Without a server or a known field it keeps its own settings.
      const DefRegistroPtr def = servidor_ ? servidor_->objDefRegistro(campo.strRegistro()) : nullptr;
      if (const DefinicionCampo* d = def ? def->objCampo(campo.strCampo()) : nullptr) prepararCaja(*caja, *d);
      if (siONo(campo, u"SALIDA"_s)) caja->booDeSalida(true);
      if (siONo(campo, u"DESHABILITADO"_s)) {
        caja->Enabled(false);
        caja->booActivo(false);
      }
    } else if (auto* boton = qobject_cast<QAbstractButton*>(control)) {
      if (!etiqueta.isEmpty()) boton->setText(etiqueta);
      if (siONo(campo, u"DESHABILITADO"_s)) boton->setEnabled(false);
      // A button carries its own caption, so the step below that writes to a separate label is
      // skipped.
      continue;
    } else if (control && siONo(campo, u"DESHABILITADO"_s) && control->isWidgetType()) {
      // The cast relies on the isWidgetType test just made.
      static_cast<QWidget*>(control)->setEnabled(false);
    }
    if (etiqueta.isEmpty()) continue;
    // Captions of other controls go to the member of the "lbl" array with the binding's label
    // index; when there is no such label the caption is dropped.
    if (auto* rotulo = qobject_cast<QLabel*>(formulario.objControl(u"lbl"_s, campo.intIndiceEtiqueta())))
      rotulo->setText(etiqueta);
  }
}

// Fills the controls from the records. Disabled bindings are left alone, and so are controls whose
// record lacks the field, which keep what they show.
void AgenteInterface::Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
                              int, const RegistroPtr& raiz, ColeccionRegistros& registros) {
  for (int i = 1; i <= definicion.intNumCampos(); ++i) {
    const CampoPantalla& campo = *definicion.objCampo(i);
    if (campo.booDeshabilitado()) continue;
    QObject* control = controlDe(formulario, campo);
    const RegistroPtr r = registroDe(campo, registro, raiz, registros);
    if (!control || !r) continue;
    const QString nombre = campo.strCampo().trimmed();
    // A list view is bound to a child list, fetched with objLista, so it is dealt with before the
    // test for a field of that name.
    if (auto* lista = qobject_cast<QTreeWidget*>(control)) {
      const ListaPtr filas = r->objLista(nombre);
      if (filas && servidor_) CargarListView(lista, servidor_->colDefLista(campo.strDefLista()), *filas);
      continue;
    }
    if (!r->booTieneCampo(nombre)) continue;
    if (auto* caja = qobject_cast<edText*>(control)) {
      const QString texto = strValorPantalla(*r, nombre);
      if (!yaMuestra(*caja, texto)) caja->Text(texto);
      // Cleared even when the text was not rewritten, so that values just loaded do not count as
      // typed in.
      caja->booChanged(false);
    } else if (auto* linea = qobject_cast<QLineEdit*>(control)) {
      linea->setText(strValorPantalla(*r, nombre));
    } else if (auto* marca = qobject_cast<QCheckBox*>(control)) {
      marca->setChecked(r->booValor(nombre));
    } else if (auto* opcion = qobject_cast<QRadioButton*>(control)) {
      // A mark field sets the option directly. For any other field the option's index is its
      // value: 2 checks the button with index 2. The null test comes first so that a field without
      // a value checks no button, not even one with index 0.
      marcarOpcion(*opcion, esMarca(*r, nombre) ? r->booValor(nombre)
                                                : !r->booEsNulo(nombre) && r->lngValor(nombre) == campo.intIndex());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      const QString valor = r->strValor(nombre);
      // The stored value is sought in the items' data first, then its displayed form in their
      // texts. If neither matches, the position is -1 and the combo shows no selection.
      int posicion = combo->findData(valor);
      if (posicion < 0 && !valor.isEmpty()) posicion = combo->findText(strValorPantalla(*r, nombre));
      combo->setCurrentIndex(posicion);
    } else if (auto* rotulo = qobject_cast<QLabel*>(control)) {
      rotulo->setText(strValorPantalla(*r, nombre));
    }
  }
}

// Stores the controls' contents in the records. One value that cannot be taken makes the result
// false, but the remaining fields are still stored, so a false result does not mean the records
// are unchanged. Labels and list views are not read back.
bool AgenteInterface::Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
                              ColeccionRegistros& registros) {
  bool bien = true;
  for (int i = 1; i <= definicion.intNumCampos(); ++i) {
    const CampoPantalla& campo = *definicion.objCampo(i);
    if (campo.booDeshabilitado()) continue;
    QObject* control = controlDe(formulario, campo);
    // With no root given, only the passed record and the collection can receive values.
    const RegistroPtr r = registroDe(campo, registro, nullptr, registros);
    const QString nombre = campo.strCampo().trimmed();
    if (!control || !r || !r->booTieneCampo(nombre)) continue;
    if (auto* caja = qobject_cast<edText*>(control)) {
      // The conversion stands to the left of &&; the other way round, the first failure would stop
      // later fields from being stored.
      bien = booValorDesdePantalla(*r, nombre, caja->Text()) && bien;
    } else if (auto* linea = qobject_cast<QLineEdit*>(control)) {
      bien = booValorDesdePantalla(*r, nombre, linea->text()) && bien;
    } else if (auto* marca = qobject_cast<QCheckBox*>(control)) {
      r->booValor(nombre, marca->checkState() == Qt::Checked);
    } else if (auto* opcion = qobject_cast<QRadioButton*>(control)) {
      if (esMarca(*r, nombre)) {
        r->booValor(nombre, opcion->isChecked());
      } else if (opcion->isChecked()) {
        // Only the checked button of a group writes, since the others share the field and would
        // overwrite its value. With none checked, the field keeps what it had.
        r->lngValor(nombre, campo.intIndex());
      }
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      const int posicion = combo->currentIndex();
      const QVariant dato = posicion >= 0 ? combo->itemData(posicion) : QVariant();
      // An item's data comes before its text, matching the search order in Mem_Pan; no selection
      // stores an empty text.
      const QString valor = posicion < 0 ? QString() : dato.isValid() ? dato.toString() : combo->currentText();
      bien = booValorDesdePantalla(*r, nombre, valor) && bien;
    }
  }
  return bien;
}

bool AgenteInterface::EnfocarCampo(FormularioPagina& formulario, DefinicionPantalla& definicion,
                                   const QString& campo) {
  const CampoPantalla* c = definicion.objCampoPorNombre(campo);
  if (!c) return false;
  QObject* control = controlDe(formulario, *c);
  if (!control) return false;
  // The page is asked first, by name and index, and the focus is set directly only if it declines.
  // A control without an "Index" property is asked for with index 0.
  if (formulario.booEnfocar(control->objectName(), control->property("Index").toInt())) return true;
  auto* widget = qobject_cast<QWidget*>(control);
  if (!widget) return false;
  // The caret belongs in the inner text box, so that is the widget to focus.
  if (auto* caja = qobject_cast<edText*>(widget)) widget = caja->cajaTexto();
  widget->setFocus(Qt::OtherFocusReason);
  return true;
}

bool AgenteInterface::SeleccionarValor(FormularioPagina& formulario, DefinicionPantalla& definicion,
                                       const RegistroPtr& registro, const QString& control, int indice,
                                       ServidorAplicaciones* servidor, bool comoTexto, const void*) {
  // A server passed by the caller takes precedence over the agent's own.
  ServidorAplicaciones* s = servidor ? servidor : servidor_;
  CampoPantalla* campo = definicion.BuscarCampoControl(control, indice);
  if (!campo || !s) return false;
  QObject* objeto = controlDe(formulario, *campo);
  ListaValoresPtr lista;
  // The first source that gives a name decides: the binding's LISTA_VALORES, its LISTA_AUXILIAR,
  // then the control's ListaAuxiliar property. If the named list is not found, the next source is
  // not tried.
  if (const QString n = campo->varPropiedad(u"LISTA_VALORES"_s).toString().trimmed(); !n.isEmpty()) {
    lista = s->objListaValores(n);
  } else if (const QString a = campo->varPropiedad(u"LISTA_AUXILIAR"_s).toString().trimmed(); !a.isEmpty()) {
    lista = s->objListaAuxiliar(a);
  } else if (const QString p = objeto ? objeto->property("ListaAuxiliar").toString().trimmed() : QString();
             !p.isEmpty()) {
    lista = s->objListaAuxiliar(p);
  }
  if (!lista) return false;
  auto* caja = qobject_cast<edText*>(objeto);
  int actual = 0;
  if (caja) {
    // The box may hold a code or a text, so both are tried to find the entry to start on; 0 or
    // less counts as not found.
    actual = lista->intBuscarCodigo(caja->Text());
    if (actual <= 0) actual = lista->intBuscarTexto(caja->Text());
  }
  const std::optional<int> elegido = DialogoSeleccionValor::elegir(
      ventanaDe(formulario), campo->strEtiqueta().isEmpty() ? formulario.strTitulo() : campo->strEtiqueta(),
      *lista, actual);
  // Nothing has been written yet, so leaving the dialog without a choice changes neither box nor
  // record.
  if (!elegido) return false;
  const QString valor = comoTexto ? lista->strElemento(*elegido) : lista->strCodigo(*elegido).trimmed();
  if (caja) caja->Text(valor);
  // An empty collection and no root leave the passed record as the one place to store the choice.
  ColeccionRegistros ninguna;
  if (const RegistroPtr r = registroDe(*campo, registro, nullptr, ninguna))
    booValorDesdePantalla(*r, campo->strCampo().trimmed(), valor);
  return true;
}

void AgenteInterface::Inicializar(QWidget* ventana, DefinicionPantalla& definicion, int modo) {
  // The wrapper lives only for this call, so nothing may keep a reference to it afterwards.
  FormularioVentana formulario(ventana);
  Inicializar(formulario, definicion, modo);
}

void AgenteInterface::Mem_Pan(QWidget* ventana, DefinicionPantalla& definicion, const RegistroPtr& registro, int modo,
                              const RegistroPtr& raiz, ColeccionRegistros& registros) {
  FormularioVentana formulario(ventana);
  Mem_Pan(formulario, definicion, registro, modo, raiz, registros);
}

bool AgenteInterface::Pan_Mem(QWidget* ventana, DefinicionPantalla& definicion, const RegistroPtr& registro,
                              ColeccionRegistros& registros) {
  FormularioVentana formulario(ventana);
  return Pan_Mem(formulario, definicion, registro, registros);
}

bool AgenteInterface::EnfocarCampo(QWidget* ventana, DefinicionPantalla& definicion, const QString& campo) {
  FormularioVentana formulario(ventana);
  return EnfocarCampo(formulario, definicion, campo);
}

// Holds the caller until the form leaves `estado`, or its window is hidden or destroyed. The local
// event loop keeps the interface working meanwhile, so other code can run, and even delete the
// form, before this returns.
void AgenteInterface::EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado, QObject* ventana) {
  // `ventana` serves forms that are not themselves a QObject. With neither, only the state can end
  // the wait.
  QObject* objeto = ventana ? ventana : dynamic_cast<QObject*>(&formulario);
  // Becomes null when the object is destroyed, whereas `objeto` and `widget` would then dangle.
  const QPointer<QObject> vigilado(objeto);
  auto* widget = qobject_cast<QWidget*>(objeto);
  // A window nobody can see cannot change its state: no wait.
  if (formulario.Estado() != estado || (widget && !widget->isVisible())) return;
  QEventLoop bucle;
  QTimer reloj;
  // The state is polled, every 20 ms, as no signal tells of its change here.
  reloj.setInterval(20);
  QObject::connect(&reloj, &QTimer::timeout, &bucle, [&] {
    // This test must come first: once the window is gone, neither the form nor `widget` may be
    // touched.
    if (objeto && !vigilado) {
      bucle.quit();  // destroyed: its state is gone with it
    } else if (formulario.Estado() != estado || (widget && !widget->isVisible())) {
      bucle.quit();
    }
  });
  // Ends the wait at once on destruction, without waiting for the next tick.
  if (objeto) QObject::connect(objeto, &QObject::destroyed, &bucle, &QEventLoop::quit);
  reloj.start();
  // Declared just before exec so that its lifetime spans the whole wait.
  const EsperaEnCurso enCurso;
  bucle.exec();
}

// Replaces the whole content of the list: headings from the visible columns, then one item for
// each record.
void AgenteInterface::CargarListView(QTreeWidget* lista, const QList<DefinicionColumna>& columnas,
                                     const ListaRegistros& filas) {
  if (!lista) return;
  lista->clear();
  QList<DefinicionColumna> visibles;
  for (const DefinicionColumna& c : columnas) {
    if (c.booVisible) visibles.append(c);
  }
  QStringList titulos;
  for (const DefinicionColumna& c : visibles) titulos.append(c.strTitulo());
  lista->setColumnCount(static_cast<int>(visibles.size()));
  lista->setHeaderLabels(titulos);
  for (int c = 0; c < visibles.size(); ++c) {
    // Widths are defined in twips: 1500 gives 100 pixels. A width of 0 leaves the column's present
    // width.
    if (visibles[c].lngAncho > 0) lista->setColumnWidth(c, static_cast<int>(visibles[c].lngAncho / kTwipsPorPixel));
    // Never narrower than its title, in the language shown.
    AnchoParaCabecera(*lista, c, titulos[c]);
  }
  for (qint32 i = 1; i <= filas.lngNumElementos(); ++i) {
    const RegistroPtr fila = filas.objElemento(i);
    // Constructed with the list as parent, the item is appended to it and owned by it.
    auto* item = new QTreeWidgetItem(lista);
    for (int c = 0; c < visibles.size(); ++c) {
      item->setText(c, textoFila(*fila, visibles[c].strOrigenDato));
      // The first column is set to the left whatever its definition says.
      item->setTextAlignment(c, alineacionQt(c == 0 ? 0 : visibles[c].intAlineacion));
    }
    // The item keeps its record's position, counted from 1, and the insertion key in the next role
    // if the record has one. Both stay with the item even if the view is sorted.
    item->setData(0, Qt::UserRole, i);
    if (fila->booTieneCampo(u"CLAVE_INSERCION"_s))
      item->setData(0, Qt::UserRole + 1, fila->strValor(u"CLAVE_INSERCION"_s));
  }
}

// Prints the rows as the list shows them, from the items' texts and not from the records;
// `columnas` only supplies titles missing from the header.
bool AgenteInterface::ImprimirListView(const QString& titulo, const QString& subtitulo, QTreeWidget* lista,
                                       const QList<DefinicionColumna>& columnas, bool horizontal, int tamano,
                                       ColeccionRegistros*) {
  if (!lista) return false;
  // Column widths in characters: the widest of the title and the cells.
  const int n = lista->columnCount();
  QStringList titulos;
  for (int c = 0; c < n; ++c) {
    QString t = lista->headerItem() ? lista->headerItem()->text(c) : QString();
    if (t.isEmpty() && c < columnas.size()) t = columnas.at(c).strTitulo();
    titulos.append(t);
  }
  QList<int> anchos;
  for (int c = 0; c < n; ++c) {
    int ancho = static_cast<int>(titulos.at(c).size());
    for (int f = 0; f < lista->topLevelItemCount(); ++f)
      ancho = std::max(ancho, static_cast<int>(lista->topLevelItem(f)->text(c).size()));
    // No column is wider than 60 characters; a cell of 75 is cut to its first 60.
    anchos.append(std::min(ancho, 60));
  }
  // Builds one line of text from a function that gives the cell of each column. Titles and rows
  // both go through it, which keeps them aligned.
  auto linea = [&](auto texto) {
    QString l;
    for (int c = 0; c < n; ++c) {
      const QString t = texto(c).left(anchos.at(c));
      // The first row's alignment decides for the whole column, title included. In a right-aligned
      // column 8 wide, "12,50" gets three spaces in front.
      const bool derecha = lista->topLevelItemCount() > 0 &&
                           (lista->topLevelItem(0)->data(c, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
      l += (derecha ? t.rightJustified(anchos.at(c)) : t.leftJustified(anchos.at(c))) + u"  "_s;
    }
    return l.trimmed().isEmpty() ? QString() : l;
  };
  clsImpresionVQ impresora;
  impresora.strIdioma(strIdioma() == u"EUS"_s ? u"E"_s : u"C"_s);
  impresora.intTamañoLetra(static_cast<qint16>(tamano > 0 ? tamano : 8));
  if (horizontal) {
    impresora.OrientacionHorizontal();
  } else {
    impresora.OrientacionVertical();
  }
  impresora.ImpresionOnLine();
  impresora.strFicheroPdf(ficheroImpresion_);
  // Language, letter size, orientation and output file are all set before this call. If it fails,
  // nothing is printed and there is nothing to finish.
  if (!impresora.booIniciarImpresion(QString())) return false;
  impresora.voidImprimirLinea(titulo, true);
  if (!subtitulo.trimmed().isEmpty()) impresora.voidImprimirLinea(subtitulo);
  impresora.voidImprimirLinea(QString());
  impresora.voidImprimirLinea(linea([&](int c) { return titulos.at(c); }), true, true);
  for (int f = 0; f < lista->topLevelItemCount(); ++f) {
    const QTreeWidgetItem* item = lista->topLevelItem(f);
    impresora.voidImprimirLinea(linea([&](int c) { return item->text(c); }));
  }
  impresora.voidFinalizarImpresion();
  return true;
}

// A blank group selects all the menus; otherwise names are compared without regard to case or
// outer spaces. The chosen menus keep their order.
void AgenteInterface::ConfigurarMenus(iVentanaPrincipal& ventana, const QList<DefinicionMenu>& menus,
                                      const QString& grupo) {
  QList<DefinicionMenu> elegidos;
  for (const DefinicionMenu& m : menus) {
    if (grupo.trimmed().isEmpty() || m.strGrupo.trimmed().compare(grupo.trimmed(), Qt::CaseInsensitive) == 0)
      elegidos.append(m);
  }
  ventana.ConfigurarMenus(elegidos, strIdioma());
}

}  // namespace quelt
