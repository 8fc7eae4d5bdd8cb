#pragma once

#include "sibling/punterosdatos.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

namespace quelt {

class InformeValidacion;
class ServidorAplicaciones;
class VentanaApartados;

// The section catalogue: the sections of the declaration window (table
// GE_APARTADO, in increasing ORDEN, rows with ORDEN -1 left out), the window
// controls of each section (GE_CONTROL) and the records of each section
// (GE_REGISTRO). It enables the sections a model offers, marks the sections
// whose records the last validation found in error, and refuses printing
// while a section ordered before "PROGRAMA" is in error. Read from the
// definitions at its first use (or by booCargar) and never written, apart
// from each section's ACTIVO and CAPTION fields. A use that cannot read it
// has shown why, changes nothing and refuses printing; the next use reads
// it again.
class clsGestorErrores {
 public:
  static constexpr QRgb kColorError = qRgb(128, 0, 0);  // dark red
  static constexpr QRgb kColorNormal = qRgb(0, 0, 0);

  explicit clsGestorErrores(ServidorAplicaciones& servidor);

  // Reads the three tables and builds both indexes; false when anything
  // failed (a missing table, a section or record named twice).
  bool booCargar();
  // Start-up's check: the three tables' definitions are there and the
  // tables can be read; false after showing what is wrong.
  bool booComprobar();

  // The section rows once read, positions from 1 (fields NOMBRE, ORDEN, one per model,
  // ACTIVO, CAPTION, and the child lists CONTROLES and REGISTROS).
  const ListaPtr& lstApartados() const { return lstApartados_; }

  // 1-based position of a section (trimmed, any letter case); 0 after the
  // section-not-found message.
  qint16 intIndiceApartado(const QString& p_strApartado);
  // The section (trimmed, upper case) that lists the record; empty after the
  // record-without-section message.
  QString strApartadoDeUnRegistro(const QString& p_strRegistro);

  // Enables the controls of the sections the model offers and disables the
  // others, tags every section control with its section and keeps each
  // section's caption. An empty model changes nothing.
  void HabilitarApartados(const QString& p_strModelo, VentanaApartados& p_Formulario);
  // Marks in error the sections of the records that the report's entries
  // are filed under (MensajeValidacion.strGrupo), and paints each section's
  // caption: dark red and underlined in error, black otherwise.
  void MarcarApartadosErroneos(const InformeValidacion& p_objInforme, VentanaApartados& p_Formulario);
  // True unless a section ordered before the named one is in error; the
  // first such section is named in the refusal.
  bool booAccesoPermitido(const QString& p_strApartado);

 private:
  // Whether the catalogue is read, reading it when it is not.
  bool booListo();
  bool booCrearIndiceApartados();
  bool booCrearIndiceRegistros();
  bool booCargarHija(const RegistroPtr& apartado, const QString& nombre, const QString& lista,
                     const QString& definicion);

  ServidorAplicaciones& servidor_;
  ListaPtr lstApartados_;
  QHash<QString, qint16> colIndiceApartados_;   // upper-cased section name -> position
  QHash<QString, QString> colIndiceRegistros_;  // upper-cased record name -> section
  bool cargado_ = false;
};

}  // namespace quelt
