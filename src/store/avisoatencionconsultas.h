#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace quelt {

// The help-desk notice: fourteen texts set by position (the 4th, 7th and
// 8th hold several lines, set by index; the 9th is the language), shown
// together as one information notice, in position order.
class AvisoAtencionConsultas {
 public:
  static constexpr int kPropiedades = 14;
  static constexpr int kIdioma = 9;

  explicit AvisoAtencionConsultas(QString strTitulo) : titulo_(std::move(strTitulo)) {}

  // Position 1 to 14 (the language's position is set with strIdioma).
  void AsignarTexto(int intPropiedad, const QString& texto);
  void AsignarTexto(int intPropiedad, int intIndice, const QString& texto);
  void strIdioma(const QString& valor) { idioma_ = valor; }

  // The notice's text: each position's lines in order, blank lines between
  // positions; positions left empty are skipped.
  QString strTexto() const;
  // Shows the notice; when no text was given (the definitions lack them)
  // it says so instead of showing an empty box.
  void Mostrar() const;

 private:
  QString titulo_;
  QString idioma_;
  QMap<int, QMap<int, QString>> textos_;  // position -> index -> text
};

}  // namespace quelt
