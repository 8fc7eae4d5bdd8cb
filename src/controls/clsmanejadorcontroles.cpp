/*
 * Registers controls as value sets in an object store, under their name and index instead of a
 * pointer, and looks them up afresh in the window given to each pass. A reference size has to be
 * set first, because booNuevoRegistro refuses both kinds of registration without one. Resize then
 * works from the geometry taken at registration, while loading and saving pass control values
 * between the INI file and the user properties. The Enabled snapshot is a separate list that needs
 * neither the store nor the reference size.
 */
#include "controls/clsmanejadorcontroles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QWidget>
#include <optional>

#include "controls/logic/iniusuario.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "controls/controlesventana.h"
#include "controls/logic/disposicionadaptable.h"
#include "controls/logic/twips.h"
#include "sibling/textosprograma.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kObjAdaptable = u"OBJ1"_s;
const QString kObjMemoria = u"OBJ2"_s;

const QString kTituloDesarrollo = u"Desarrollo"_s;
QString noInicializado() { return strTextoPrograma(u"CONTROLES"_s, 4); }

// An index below 0 means a control outside an array, so the text carries the name alone; from 0 up
// it carries the index too.
QString descripcionNoEncontrado(const QString& nombre, qint32 indice) {
  if (indice < 0) return strTextoPrograma(u"CONTROLES"_s, 8).arg(nombre);
  return strTextoPrograma(u"CONTROLES"_s, 9).arg(nombre, QString::number(indice));
}

// Shows, when an operation ends, the boxes the object store left.
class AvisosAlSalir {
 public:
  // Holds a reference, so the store must outlive this object. Operations declare it as their first
  // local: it is then destroyed last, and its boxes appear whichever return is taken.
  explicit AvisosAlSalir(clsMiniGesObj& store) : store_(store) {}
  ~AvisosAlSalir() { mostrarAvisos(store_); }
  AvisosAlSalir(const AvisosAlSalir&) = delete;
  AvisosAlSalir& operator=(const AvisosAlSalir&) = delete;

  // Static, so that cajaFallo can show the pending boxes in the middle of an operation as well.
  static void mostrarAvisos(clsMiniGesObj& store) {
    for (const PeticionMensaje& aviso : store.colTomarAvisos()) interaccion().mostrarMensaje(aviso);
  }

 private:
  clsMiniGesObj& store_;
};

// Accepts both the MDI subwindow itself and the widget directly inside one, since callers may hold
// either. A null window gives false.
bool esHijaMdi(const QWidget* ventana) {
  return qobject_cast<const QMdiSubWindow*>(ventana) ||
         (ventana && qobject_cast<const QMdiSubWindow*>(ventana->parentWidget()));
}

// Turns the stored -1 convention into the optional that buscarControl expects: -1 becomes no index
// and matches a control outside an array, while 0 is a real member, the one with index 0.
QObject* buscar(QWidget* ventana, const QString& nombre, qint32 indice) {
  return buscarControl(ventana, nombre, indice < 0 ? std::nullopt : std::optional<int>(indice));
}

// The value of a control: its user property as text (a check box's state as
// "1" or "0").
std::optional<QString> valorControl(const QObject* control) {
  const QMetaProperty propiedad = control->metaObject()->userProperty();
  // A class that declares no user property, such as a plain QLabel, has no value to remember; the
  // caller decides what to write instead.
  if (!propiedad.isValid()) return std::nullopt;
  const QVariant valor = propiedad.read(control);
  if (!valor.isValid()) return std::nullopt;
  // QVariant would turn a bool into "true" or "false", so the "1" and "0" of the INI file are made
  // here.
  if (valor.typeId() == QMetaType::Bool) return valor.toBool() ? u"1"_s : u"0"_s;
  return valor.toString();
}

// The reverse of valorControl. False means that the control has no writable user property, that
// the text does not convert to its type ("abc" for an int), or that the write failed.
bool ponerValorControl(QObject* control, const QString& texto) {
  const QMetaProperty propiedad = control->metaObject()->userProperty();
  if (!propiedad.isValid() || !propiedad.isWritable()) return false;
  QVariant valor(texto);
  // convert changes the variant in place: for a bool property "1" becomes true, and "0" or an
  // empty text becomes false. Text properties skip this step.
  if (propiedad.metaType() != QMetaType::fromType<QString>() &&
      !valor.convert(propiedad.metaType()))
    return false;
  return propiedad.write(control, valor);
}

}  // namespace

clsManejadorControles::clsManejadorControles() {
  const AvisosAlSalir avisos(objGesObj_);
  const QString carpeta = strCarpetaPrograma();
  const QString ejecutable = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  // Folder C:\App and program demo.exe give C:\App\demo.INI. The separator is added when the
  // folder lacks it, and left out for an empty folder, where a leading backslash would point at
  // the root of the drive.
  strFicheroConfiguracion_ = carpeta;
  if (!carpeta.isEmpty() && !carpeta.endsWith(u'\\')) strFicheroConfiguracion_ += u'\\';
  strFicheroConfiguracion_ += ejecutable + u".INI"_s;

  struct Definicion {
    QString nombre;
    QString tipo;
    bool obligatorio;
    QString defecto;
    QString descripcion;
  };
  // Adds the object before its properties, which are attached to it by name. Both definitions are
  // made in the constructor so that registrations can create value sets from them.
  auto definir = [this](const QString& objeto, const QString& descripcion,
                        const QList<Definicion>& propiedades) {
    objGesObj_.booAgregarObjeto(objeto, descripcion, QString());
    for (const Definicion& d : propiedades) {
      QString campo;
      objGesObj_.booAgregarPropiedad(objeto, d.nombre, d.descripcion, d.tipo, d.obligatorio,
                                     d.defecto, campo);
    }
  };
  const QString str = clsMiniGesObj::strTipoString();
  const QString lng = clsMiniGesObj::strTipoLong();
  const QString boo = clsMiniGesObj::strTipoBoolean();
  // The property names are the keys that AsignarControlAdaptable writes and ResizeControl reads,
  // so a rename must be made in all three places. The index default of -1 is the mark for a
  // control outside an array.
  definir(kObjAdaptable,
          strTextoPrograma(u"OBJETOS"_s, 41),
          {{u"strNombre"_s, str, true, QString(), strTextoPrograma(u"OBJETOS"_s, 42)},
           {u"lngIndex"_s, lng, false, u"-1"_s, strTextoPrograma(u"OBJETOS"_s, 43)},
           {u"lngLeft"_s, lng, true, u"0"_s, strTextoPrograma(u"OBJETOS"_s, 44)},
           {u"lngTop"_s, lng, true, u"0"_s, strTextoPrograma(u"OBJETOS"_s, 45)},
           {u"lngWidth"_s, lng, true, u"0"_s, strTextoPrograma(u"OBJETOS"_s, 46)},
           {u"lngHeight"_s, lng, true, u"0"_s, strTextoPrograma(u"OBJETOS"_s, 47)},
           {u"booControlAncho"_s, boo, false, u"false"_s,
            strTextoPrograma(u"OBJETOS"_s, 48)},
           {u"booControlAlto"_s, boo, false, u"false"_s,
            strTextoPrograma(u"OBJETOS"_s, 49)},
           {u"booControlHorizontal"_s, boo, false, u"false"_s,
            strTextoPrograma(u"OBJETOS"_s, 50)},
           {u"booControlVertical"_s, boo, false, u"false"_s,
            strTextoPrograma(u"OBJETOS"_s, 51)},
           {u"lngProporcionAncho"_s, lng, false, u"1"_s,
            strTextoPrograma(u"OBJETOS"_s, 52)},
           {u"lngProporcionAlto"_s, lng, false, u"1"_s,
            strTextoPrograma(u"OBJETOS"_s, 53)}});
  // The index is mandatory here and has no default; booNuevoRegistro fills it in for each record,
  // with -1 when the control has none.
  definir(kObjMemoria, strTextoPrograma(u"OBJETOS"_s, 54),
          {{u"strNombre"_s, str, true, QString(), strTextoPrograma(u"OBJETOS"_s, 55)},
           {u"lngIndex"_s, lng, true, QString(), strTextoPrograma(u"OBJETOS"_s, 56)},
           {u"strSECCION"_s, str, true, QString(), strTextoPrograma(u"OBJETOS"_s, 57)},
           {u"strVARIABLE"_s, str, true, QString(), strTextoPrograma(u"OBJETOS"_s, 58)},
           {u"strVDEFECTO"_s, str, true, QString(), strTextoPrograma(u"OBJETOS"_s, 59)}});
}

// The store's boxes come first: they were left before this one.
void clsManejadorControles::cajaFallo(const QString& titulo, const QString& descripcion) {
  AvisosAlSalir::mostrarAvisos(objGesObj_);
  informar(titulo, descripcion, Icono::Informacion);
}

bool clsManejadorControles::booFormularioInicializado() const {
  // Both sizes start at -1, meaning not set, so 0 counts as a known size.
  return lngAnchoInicial_ >= 0 && lngAltoInicial_ >= 0;
}

// --- Reference size -------------------------------------------------------------------------

void clsManejadorControles::InicializarFormularioNormal(QWidget* p_Form) {
  if (!p_Form) return;
  // An MDI child is turned away with a message and the reference size stays as it was;
  // InicializarFormularioMdiChild is the entry for those windows.
  if (esHijaMdi(p_Form)) {
    informar(
        QString(),
        strTextoPrograma(u"CONTROLES"_s, 5),
        Icono::Ninguno);
    return;
  }
  // The window is measured as it stands now: 400 pixels wide is kept as 6000 twips.
  lngAnchoInicial_ = twipsDePixeles(p_Form->width());
  lngAltoInicial_ = twipsDePixeles(p_Form->height());
}

void clsManejadorControles::InicializarFormularioMdiChild(QWidget* p_Form, qint32 p_lngWidth,
                                                          qint32 p_lngHeight) {
  if (!p_Form) return;
  if (!esHijaMdi(p_Form)) {
    informar(QString(), strTextoPrograma(u"CONTROLES"_s, 12), Icono::Ninguno);
    return;
  }
  // The size comes from the caller, already in twips, and is stored without measuring the window.
  // A negative value leaves the manager uninitialised, and later registrations are refused.
  lngAnchoInicial_ = p_lngWidth;
  lngAltoInicial_ = p_lngHeight;
}

// A new value set of the object for a control, with its name and index;
// nothing before the window's reference size is known.
bool clsManejadorControles::booNuevoRegistro(const QString& objeto, QObject* control,
                                             ValoresObjeto& valores) {
  if (!booFormularioInicializado()) {
    cajaFallo(kTituloDesarrollo, noInicializado());
    return false;
  }
  // A null control is refused without a box of its own. If the store cannot create the value set,
  // any messages it left are shown by the AvisosAlSalir of the calling method.
  if (!control || !objGesObj_.booCrearObjeto(objeto, valores)) return false;
  // Later lookups go by this name and index, so changing either after registration makes the
  // control impossible to find.
  objGesObj_.strValor(valores, objeto, u"strNombre"_s, control->objectName());
  objGesObj_.lngValor(valores, objeto, u"lngIndex"_s, indiceControl(control).value_or(-1));
  return true;
}

// --- Adaptive layout --------------------------------------------------------------------------

void clsManejadorControles::AsignarControlAdaptable(QWidget* p_Control, bool p_booControlarAncho,
                                                    bool p_booControlarAlto,
                                                    bool p_booDesplazarHorizontal,
                                                    bool p_booDesplazarVertical,
                                                    qint32 p_lngProporcionAncho,
                                                    qint32 p_lngProporcionAlto) {
  const AvisosAlSalir avisos(objGesObj_);
  ValoresObjeto v;
  if (!booNuevoRegistro(kObjAdaptable, p_Control, v)) return;
  const QString& o = kObjAdaptable;
  // The geometry is taken at this moment, in twips and relative to the control's parent. Register
  // while the window has its reference size, since Resize applies the difference from that size to
  // these figures.
  objGesObj_.lngValor(v, o, u"lngHeight"_s, twipsDePixeles(p_Control->height()));
  objGesObj_.lngValor(v, o, u"lngWidth"_s, twipsDePixeles(p_Control->width()));
  objGesObj_.lngValor(v, o, u"lngLeft"_s, twipsDePixeles(p_Control->x()));
  objGesObj_.lngValor(v, o, u"lngTop"_s, twipsDePixeles(p_Control->y()));
  objGesObj_.booValor(v, o, u"booControlAncho"_s, p_booControlarAncho);
  objGesObj_.booValor(v, o, u"booControlAlto"_s, p_booControlarAlto);
  objGesObj_.booValor(v, o, u"booControlHorizontal"_s, p_booDesplazarHorizontal);
  objGesObj_.booValor(v, o, u"booControlVertical"_s, p_booDesplazarVertical);
  objGesObj_.lngValor(v, o, u"lngProporcionAncho"_s, p_lngProporcionAncho);
  objGesObj_.lngValor(v, o, u"lngProporcionAlto"_s, p_lngProporcionAlto);
  // Duplicates are not filtered: a control registered twice is laid out twice by Resize, and the
  // later record wins wherever both set the same dimension.
  colControlesAdaptables_.append(v);
}

void clsManejadorControles::Resize(QWidget* p_Form) {
  const AvisosAlSalir avisos(objGesObj_);
  // This test comes before the one on the reference size, so a window without adaptive controls
  // can be resized uninitialised without raising a box.
  if (colControlesAdaptables_.isEmpty() || !p_Form) return;
  if (!booFormularioInicializado()) {
    cajaFallo(kTituloDesarrollo, noInicializado());
    return;
  }
  // Reference minus current, so growth is negative: with a reference of 6000 twips and a window
  // now 500 pixels (7500 twips) wide, dW is -1500.
  const qint32 dW = lngAnchoInicial_ - twipsDePixeles(p_Form->width());
  const qint32 dH = lngAltoInicial_ - twipsDePixeles(p_Form->height());
  for (const ValoresObjeto& valores : colControlesAdaptables_)
    ResizeControl(p_Form, valores, dW, dH);
}

void clsManejadorControles::ResizeControl(QWidget* p_Form, const ValoresObjeto& v, qint32 dW,
                                          qint32 dH) {
  const QString titulo = u"Resize Control"_s;
  const QString& o = kObjAdaptable;
  const QString nombre = objGesObj_.strValor(v, o, u"strNombre"_s);
  const qint32 indice = objGesObj_.lngValor(v, o, u"lngIndex"_s);
  // The lookup can also return an action or a timer. These have no geometry, so the cast makes
  // them count as not found.
  auto* control = qobject_cast<QWidget*>(buscar(p_Form, nombre, indice));
  if (!control) {
    cajaFallo(titulo, descripcionNoEncontrado(nombre, indice));
    const QString texto = indice < 0 ? strTextoPrograma(u"CONTROLES"_s, 10).arg(nombre)
                                     : strTextoPrograma(u"CONTROLES"_s, 11).arg(nombre, QString::number(indice));
    informar(QString(), texto, Icono::Informacion);
    // Leaves this one control as it is; the loop in Resize goes on with the next.
    return;
  }
  ReglaAdaptable regla;
  regla.proporcionAlto = objGesObj_.lngValor(v, o, u"lngProporcionAlto"_s);
  regla.proporcionAncho = objGesObj_.lngValor(v, o, u"lngProporcionAncho"_s);
  regla.controlAlto = objGesObj_.booValor(v, o, u"booControlAlto"_s);
  regla.controlVertical = objGesObj_.booValor(v, o, u"booControlVertical"_s);
  regla.controlAncho = objGesObj_.booValor(v, o, u"booControlAncho"_s);
  regla.controlHorizontal = objGesObj_.booValor(v, o, u"booControlHorizontal"_s);
  GeometriaControl registrada;
  registrada.left = objGesObj_.lngValor(v, o, u"lngLeft"_s);
  registrada.top = objGesObj_.lngValor(v, o, u"lngTop"_s);
  registrada.width = objGesObj_.lngValor(v, o, u"lngWidth"_s);
  registrada.height = objGesObj_.lngValor(v, o, u"lngHeight"_s);

  // The calculation starts from the registered geometry, not the present one, so repeated resizes
  // do not pile up rounding errors or shifts.
  const CambioDisposicion cambio = calcularDisposicion(registrada, regla, dW, dH);
  // A division by zero brings up one box each time it is counted, and whatever changes were worked
  // out are still applied below.
  for (int i = 0; i < cambio.divisionesPorCero; ++i) cajaFallo(titulo, strTextoPrograma(u"CONTROLES"_s, 6));
  QRect geometria = control->geometry();
  // A dimension without a value keeps its present figure. moveTop and moveLeft shift the rectangle
  // without altering its size, which setTop and setLeft would do, and the single setGeometry
  // applies everything together.
  if (cambio.height) geometria.setHeight(pixelesDeTwips(*cambio.height));
  if (cambio.top) geometria.moveTop(pixelesDeTwips(*cambio.top));
  if (cambio.width) geometria.setWidth(pixelesDeTwips(*cambio.width));
  if (cambio.left) geometria.moveLeft(pixelesDeTwips(*cambio.left));
  control->setGeometry(geometria);
}

// --- Remembered values ------------------------------------------------------------------------

QString clsManejadorControles::strLeerValorIni(const QString& seccion, const QString& clave,
                                               const QString& defecto) const {
  return strLeerIni(strFicheroConfiguracion_, seccion, clave, defecto);
}

void clsManejadorControles::EscribirValorIni(const QString& seccion, const QString& clave,
                                             const QString& valor) const {
  EscribirIni(strFicheroConfiguracion_, seccion, clave, valor);
}

void clsManejadorControles::AsignarControlConMemoria(QObject* p_Control,
                                                     const QString& p_strSeccion,
                                                     const QString& p_strVariable,
                                                     const QString& p_strVDefecto) {
  const AvisosAlSalir avisos(objGesObj_);
  // Section and variable are trimmed so that stray blanks do not lead to another INI entry. The
  // default value keeps its blanks, as they may be part of the text.
  const QString seccion = p_strSeccion.trimmed();
  const QString variable = p_strVariable.trimmed();
  ValoresObjeto v;
  // The reference size is required here too, although remembered values make no use of it.
  if (!booNuevoRegistro(kObjMemoria, p_Control, v)) return;
  const QString& o = kObjMemoria;
  objGesObj_.strValor(v, o, u"strSECCION"_s, seccion);
  objGesObj_.strValor(v, o, u"strVARIABLE"_s, variable);
  objGesObj_.strValor(v, o, u"strVDEFECTO"_s, p_strVDefecto);
  colControlesConMemoria_.append(v);
}

void clsManejadorControles::CargarControlesConMemoria(QWidget* p_Form) {
  const AvisosAlSalir avisos(objGesObj_);
  const QString titulo = u"Cargar Controles con Memoria"_s;
  const QString& o = kObjMemoria;
  for (const ValoresObjeto& v : colControlesConMemoria_) {
    const QString nombre = objGesObj_.strValor(v, o, u"strNombre"_s);
    const qint32 indice = objGesObj_.lngValor(v, o, u"lngIndex"_s);
    // An entry missing from the file yields the default given at registration.
    const QString valor = strLeerValorIni(objGesObj_.strValor(v, o, u"strSECCION"_s),
                                          objGesObj_.strValor(v, o, u"strVARIABLE"_s),
                                          objGesObj_.strValor(v, o, u"strVDEFECTO"_s));
    QObject* control = buscar(p_Form, nombre, indice);
    if (!control) {
      cajaFallo(titulo, descripcionNoEncontrado(nombre, indice));
      // The first failure ends the pass: controls before this one already have their values, those
      // after it are left untouched.
      return;
    }
    if (!ponerValorControl(control, valor)) {
      cajaFallo(titulo, strTextoPrograma(u"CONTROLES"_s, 18).arg(nombre, valor));
      return;
    }
  }
}

void clsManejadorControles::GuardarControlesConMemoria(QWidget* p_Form) {
  const AvisosAlSalir avisos(objGesObj_);
  const QString titulo = u"Guardar Controles con Memoria"_s;
  const QString& o = kObjMemoria;
  for (const ValoresObjeto& v : colControlesConMemoria_) {
    const QString nombre = objGesObj_.strValor(v, o, u"strNombre"_s);
    const qint32 indice = objGesObj_.lngValor(v, o, u"lngIndex"_s);
    const QString seccion = objGesObj_.strValor(v, o, u"strSECCION"_s);
    const QString variable = objGesObj_.strValor(v, o, u"strVARIABLE"_s);
    // Read before writing so that a control without a readable value gets its stored text, or the
    // default, written back instead of a blank.
    const QString guardado =
        strLeerValorIni(seccion, variable, objGesObj_.strValor(v, o, u"strVDEFECTO"_s));
    QObject* control = buscar(p_Form, nombre, indice);
    if (!control) {
      cajaFallo(titulo, descripcionNoEncontrado(nombre, indice));
      // Entries written earlier in the loop stay in the file; the remaining ones keep their old
      // values.
      return;
    }
    EscribirValorIni(seccion, variable, valorControl(control).value_or(guardado));
  }
}

// --- Enabled snapshot -------------------------------------------------------------------------

void clsManejadorControles::GuardarEstadoControles(QWidget* p_frmForm) {
  // One snapshot is held at a time. Take it before DeshabilitarControles, or it will record the
  // controls as disabled.
  colEstadoControles_.clear();
  for (QObject* control : controlesVentana(p_frmForm)) {
    const std::optional<bool> habilitado = estadoHabilitado(control);
    if (!habilitado) continue;
    const std::optional<int> indice = indiceControl(control);
    colEstadoControles_.append(
        {indice ? QString::number(*indice) : QString(), control->objectName(), *habilitado});
  }
}

void clsManejadorControles::DeshabilitarControles(QWidget* p_frmForm) {
  // Named timers are stopped and named actions disabled along with the widgets.
  for (QObject* control : controlesVentana(p_frmForm)) ponerHabilitado(control, false);
}

void clsManejadorControles::RecuperarEstadoControles(QWidget* p_frmForm) {
  for (const EstadoControl& estado : colEstadoControles_) {
    // Undoes the text form of the snapshot: an empty index becomes -1, "3" becomes 3.
    const qint32 indice = estado.index.isEmpty() ? -1 : estado.index.toInt();
    QObject* control = buscar(p_frmForm, estado.name, indice);
    // A control that has gone since the snapshot raises a box and the loop continues. The snapshot
    // is not cleared, so it can be applied again.
    if (!control || !ponerHabilitado(control, estado.enabled))
      cajaFallo(strTextoPrograma(u"CONTROLES"_s, 19), descripcionNoEncontrado(estado.name, indice));
  }
}

}  // namespace quelt
