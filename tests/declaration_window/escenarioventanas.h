#pragma once

#include "cuandomodal.h"
#include "sibling/servidoraplicaciones.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>



namespace quelt::pruebas {

// A program folder of its own for window tests: copies of the program's
// definitions database (with the statements given run on it first) and of
// the declaration template, made the program folder while the scenario
// lives (so the program INI is written there), and an application server
// open on those definitions.
class EscenarioVentanas {
 public:
  explicit EscenarioVentanas(const QStringList& sentenciasDefiniciones = {});
  ~EscenarioVentanas();
  EscenarioVentanas(const EscenarioVentanas&) = delete;
  EscenarioVentanas& operator=(const EscenarioVentanas&) = delete;

  bool booAbierto() const { return abierto_; }
  ServidorAplicaciones& servidor() { return servidor_; }
  // A path inside the folder, native and as the program writes it.
  QString nativa(const QString& relativa) const;
  QString programa(const QString& relativa) const;

 private:
  QTemporaryDir dir_;
  ServidorAplicaciones servidor_;
  bool abierto_ = false;
};

// The text of a PDF file, page by page, as pdftotext reads it with its
// layout, each line's runs of blanks made one (the layout spreads them) and
// blank lines left out.
QList<QStringList> paginasPdf(const QString& nativa);

}  // namespace quelt::pruebas
