#pragma once

#include "pages/template/logic/disenopagina.h"

#include <QHash>
#include <QString>

#include <optional>

namespace quelt {

class ConexionBD;

// Reads page layouts from the definitions database: the screen's row of
// DefPantallas (the window), its bound controls in DefPantallas_DefRegistros
// and its other controls in DefPantallas_Controles, all by the screen key
// compared exactly. Each layout read is kept (the definitions never change
// while the program runs). A layout with faults is refused with a message
// listing them, so that no page is built from half a layout. The captions
// of the standard frame's buttons are the messages 1 (accept) and 2 (cancel)
// of the group APARTADO.
class LectorDisenos {
 public:
  static const QString kTablaPantallas;
  static const QString kTablaEnlaces;
  static const QString kTablaControles;
  static const QString kGrupoMarco;

  explicit LectorDisenos(ConexionBD& definiciones) : bd_(definiciones) {}

  // Whether the screen has a layout: its row and at least one control (no
  // message).
  bool booExisteDiseno(const QString& pantalla);
  // The layout of the screen; an empty layout, after a message titled
  // "Diseño de página", when it has none, cannot be read or has faults.
  DisenoPagina objDiseno(const QString& pantalla);

  ConexionBD& objDefiniciones() const { return bd_; }

  void Olvidar() {
    disenos_.clear();
    textosMarco_.reset();
  }

 private:
  struct Filas {
    QList<QHash<QString, QVariant>> pantalla;
    QList<QHash<QString, QVariant>> enlaces;
    QList<QHash<QString, QVariant>> controles;
  };
  // False with the reason in `error` when a table cannot be read; a missing
  // control table counts as an empty one.
  bool leer(const QString& pantalla, Filas& filas, QString& error);
  bool leerTabla(const QString& tabla, const QString& pantalla, bool obligatoria,
                 QList<QHash<QString, QVariant>>& filas, QString& error);
  // The button captions; empty ones when the definitions lack them.
  const MarcoEstandar::Textos& textosMarco();

  ConexionBD& bd_;
  QHash<QString, DisenoPagina> disenos_;  // screen key -> checked layout
  std::optional<MarcoEstandar::Textos> textosMarco_;
};

}  // namespace quelt
