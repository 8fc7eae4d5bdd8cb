#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace quelt {

// The help-desk notice: fourteen texts set by position (the 4th, 7th and
// 8th hold several lines, set by index), shown as one information notice.
// The 9th position is the language, the 10th the notice's title and the
// 14th the caption of its button (the message box has its own); the others
// are its text, in position order.
class AvisoAtencionConsultas {
 public:
  static constexpr int kPropiedades = 14;
  static constexpr int kIdioma = 9;
  static constexpr int kTitulo = 10;
  static constexpr int kBoton = 14;

  // The title used when the 10th text is empty.
  explicit AvisoAtencionConsultas(QString strTituloDefecto) : titulo_(std::move(strTituloDefecto)) {}

  // Position 1 to 14 (the language's position is set with strIdioma).
  void AsignarTexto(int intPropiedad, const QString& texto);
  void AsignarTexto(int intPropiedad, int intIndice, const QString& texto);
  void strIdioma(const QString& valor) { idioma_ = valor; }

  QString strTitulo() const;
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
