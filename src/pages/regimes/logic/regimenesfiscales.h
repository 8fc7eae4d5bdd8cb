#pragma once

#include <QHash>
#include <QString>

namespace quelt {

class DefinicionPantalla;
class ServidorAplicaciones;
class VistaRegimenes;
class clsCompatibilidadCaracteres;

// The rules of the regimes and characters page (frmREG_FIS): after every
// change of a box, the compatibility pass over the matrix of characters,
// the boxes that model 201 does not offer, and the enabling by kind of
// transparent entity, group, collective investment, the declarant's
// identification letter and cooperatives. The boxes are chk(i) by their
// control index; the two model marks BANCO and ASEGURADORA are the hidden
// chk1(29) and chk1(30), which the rules never change.
class RegimenesFiscales {
 public:
  static constexpr qint32 kContadorBanco = 37;
  static constexpr qint32 kContadorAseguradora = 38;
  static constexpr int kMaximaProfundidad = 15;

  RegimenesFiscales(VistaRegimenes& vista, DefinicionPantalla& definicion, const clsCompatibilidadCaracteres& matriz);

  // The maps between the counters of the check boxes' fields and the boxes'
  // indexes, from the screen definition and the record definitions; false
  // (after a message titled "booCargaColecciones" for each fault) when a
  // box's field is unknown or a counter or an index comes twice. The rest
  // is mapped all the same.
  bool booCargaColecciones(ServidorAplicaciones& servidor);
  // The box of a counter; 0 for one the maps lack.
  qint16 ContadorToLngIndex(qint32 contador) const;

  // The pass from `profundidad` for a declaration of `modelo` whose
  // declarant's number begins with `letra`; nothing beyond depth 15. An
  // untick by the pass runs it again one level deeper; an untick by the
  // rules that follow it starts it again, as a change of a box does.
  void CompatibilizarCaracteres(int profundidad, const QString& modelo, const QString& letra);
  // "Desmarcar todas": every check box but the model marks unticked.
  void Desmarcar();

 private:
  bool desmarcar(const QString& control, int indice);
  void HabilitarTransparentes();
  void HabilitarEtiquetas();
  void HabilitarInstInvColectiva();
  bool HabilitarEspeciales(const QString& letra);
  bool HabilitarCooperativas(const QString& letra);

  VistaRegimenes& vista_;
  DefinicionPantalla& definicion_;
  const clsCompatibilidadCaracteres& matriz_;
  QHash<qint32, qint16> indices_;     // counter -> box
  QHash<qint16, qint32> contadores_;  // box -> counter
};

}  // namespace quelt
