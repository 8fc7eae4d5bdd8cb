#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

// One of the three letters to the tax office that the program offers (the
// reply to a requirement, the request to rectify a self-assessment and the
// appeal for reconsideration), written as a PDF document with the company's
// data filled in and blanks for what the user completes by hand, then
// opened with the desktop's viewer. The three differ only in their texts.
class EscritoTributario {
 public:
  enum class Clase { Contestacion, Rectificacion, Recurso };

  // What Mostrar is given besides the letter's own data.
  struct Presentacion {
    QString strIdioma;    // "CAS" or "EUS"
    QString strModelo;    // "200"
    bool booPruebas = false;
    QString strEjercicio;  // "2003"
    QString strBaseCompartida;
  };

  explicit EscritoTributario(Clase clase) : clase_(clase) {}
  Clase clase() const { return clase_; }

  // The heading (the tax administration's department) and the models the
  // letter may be about, one to be ticked by hand.
  QString strTitulo;
  QStringList colModelos;

  // The company's data; with p_booRepresentante the legal representative's.
  void AsignarNIF(const QString& valor, bool p_booRepresentante = false);
  void AsignarNombre(const QString& valor, bool p_booRepresentante = false);
  void AsignarDomicilio(const QString& valor) { domicilio_ = valor; }
  void AsignarCPO(const QString& valor) { cpo_ = valor; }
  void AsignarMunicipio(const QString& valor) { municipio_ = valor; }
  void AsignarNumero(const QString& valor) { numero_ = valor; }
  void AsignarPiso(const QString& valor) { piso_ = valor; }
  void AsignarProvincia(const QString& valor) { provincia_ = valor; }
  void AsignarTelefono(const QString& valor) { telefono_ = valor; }

  // Writes the letter in the language ("CAS" or "EUS") and opens it. A test
  // build marks the letter as such. The shared database is named for
  // callers and not read: every text of the letter is the program's own.
  // False (with a message) when the document cannot be written or opened.
  bool Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas,
               const QString& p_strEjercicio, const QString& p_strBaseCompartida);
  bool Mostrar(const Presentacion& p) {
    return Mostrar(p.strIdioma, p.strModelo, p.booPruebas, p.strEjercicio, p.strBaseCompartida);
  }

  // The letter as rich text, as the document shows it.
  QString strHtml(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas,
                  const QString& p_strEjercicio) const;
  // The document written by the last Mostrar (native path).
  QString strRutaDocumento() const { return rutaDocumento_; }

 private:
  bool booEscribirPdf(const QString& html, const QString& ruta) const;

  Clase clase_;
  QString nif_, nombre_, domicilio_, cpo_, municipio_, numero_, piso_, provincia_, telefono_;
  QString nifRepresentante_, nombreRepresentante_;
  QString rutaDocumento_;
};

}  // namespace quelt
