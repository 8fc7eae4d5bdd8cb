#pragma once

#include <QList>
#include <QString>

#include "common/clsminigesobj.h"

class QObject;
class QWidget;

namespace quelt {

// Three services for one window:
// - adaptive layout: registered controls stretch or move with the window's
//   change of size against a reference size, divided by a proportion;
// - remembered values: registered controls take their value from an INI
//   file and write it back (the value is the control's user property: the
//   text of a box, the state of a check box...);
// - an Enabled snapshot of every control of a window, taken, disabled and
//   put back.
// Sizes are twips (15 to the pixel). Controls are found by name and index
// (controlesventana.h). Failures are shown through the user-interaction
// service and the pass goes on as each operation says.
class clsManejadorControles {
 public:
  clsManejadorControles();

  // The INI file of remembered values: the program folder and the
  // executable's name with ".INI".
  QString strFicheroConfiguracion() const { return strFicheroConfiguracion_; }
  void strFicheroConfiguracion(const QString& fichero) { strFicheroConfiguracion_ = fichero; }
  qint32 lngAnchoInicial() const { return lngAnchoInicial_; }
  qint32 lngAltoInicial() const { return lngAltoInicial_; }

  void InicializarFormularioNormal(QWidget* p_Form);
  void InicializarFormularioMdiChild(QWidget* p_Form, qint32 p_lngWidth, qint32 p_lngHeight);
  void AsignarControlAdaptable(QWidget* p_Control, bool p_booControlarAncho,
                               bool p_booControlarAlto, bool p_booDesplazarHorizontal,
                               bool p_booDesplazarVertical, qint32 p_lngProporcionAncho,
                               qint32 p_lngProporcionAlto);
  void AsignarControlConMemoria(QObject* p_Control, const QString& p_strSeccion,
                                const QString& p_strVariable, const QString& p_strVDefecto);
  void CargarControlesConMemoria(QWidget* p_Form);
  void GuardarControlesConMemoria(QWidget* p_Form);
  void Resize(QWidget* p_Form);
  void GuardarEstadoControles(QWidget* p_frmForm);
  void RecuperarEstadoControles(QWidget* p_frmForm);
  void DeshabilitarControles(QWidget* p_frmForm);

 private:
  struct EstadoControl {
    QString index;  // empty for a control outside an array
    QString name;
    bool enabled = false;
  };

  void cajaFallo(const QString& titulo, const QString& descripcion);
  bool booFormularioInicializado() const;
  bool booNuevoRegistro(const QString& objeto, QObject* control, ValoresObjeto& valores);
  void ResizeControl(QWidget* p_Form, const ValoresObjeto& valores, qint32 dW, qint32 dH);
  QString strLeerValorIni(const QString& seccion, const QString& clave,
                          const QString& defecto) const;
  void EscribirValorIni(const QString& seccion, const QString& clave, const QString& valor) const;

  QString strFicheroConfiguracion_;
  qint32 lngAnchoInicial_ = -1;
  qint32 lngAltoInicial_ = -1;
  clsMiniGesObj objGesObj_;
  QList<ValoresObjeto> colControlesAdaptables_;
  QList<ValoresObjeto> colControlesConMemoria_;
  QList<EstadoControl> colEstadoControles_;
};

}  // namespace quelt
