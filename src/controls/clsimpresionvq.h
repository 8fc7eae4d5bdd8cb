#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace quelt {

// Prints plain text listings line by line in a fixed-pitch font, on-line
// (each line goes out when it is added) or in batch (lines are collected and
// printed, in several copies, at the end). Output goes to an installed
// printer or, when asked or when no printer is installed, to a PDF file the
// user names. What cannot be printed is said through the user-interaction
// service. A page that fills up goes on to the next one.
class clsImpresionVQ {
 public:
  clsImpresionVQ();
  ~clsImpresionVQ();
  clsImpresionVQ(const clsImpresionVQ&) = delete;
  clsImpresionVQ& operator=(const clsImpresionVQ&) = delete;

  // "C" Spanish, anything else Basque (the class's own messages).
  void strIdioma(const QString& p_strIdioma) { strIdioma_ = p_strIdioma; }
  // Copies of booImprimirBatch; a negative value is ignored.
  void intCopias(qint16 p_intCopias);
  void intTamañoLetra(qint16 p_intTamaño) { intTamañoLetra_ = p_intTamaño; }

  void ImpresionBatch();
  void ImpresionOnLine();
  void OrientacionHorizontal() { orientacion_ = 2; }
  void OrientacionVertical() { orientacion_ = 1; }

  // Prints into this PDF file (a program path) instead of a printer; empty
  // for the printer.
  void strFicheroPdf(const QString& ruta) { strFicheroPdf_ = ruta; }
  QString strFicheroPdf() const { return strFicheroPdf_; }

  bool booIniciarImpresion(const QString& p_strImpresora);
  void AddItem(const QString& p_strLinea);
  void voidImprimirLinea(const QString& p_strLinea, bool p_booNegrita = false,
                         bool p_booSubrayado = false);
  void voidNuevaPagina();
  void voidFinalizarImpresion();
  void Clear() { lineas_.clear(); }
  // The collected lines, or the texts of p_Fuente when given, intCopias times.
  bool booImprimirBatch(const QString& p_strImpresora, const QStringList* p_Fuente = nullptr);
  // The listing font (Courier New, else Courier) of that size on the job.
  void VoidEstablecerLetrayTamaño(QPrinter* p_Impresora, qint16 p_intTamaño = 8);

  // The device names of the installed printers.
  static QStringList impresorasInstaladas();
  // Replaces the source of that list (an empty function restores the
  // system's).
  static void establecerFuenteImpresoras(std::function<QStringList()> fuente);

 private:
  bool elegirDestino(const QString& p_strImpresora);
  bool abrirTrabajo();
  void cerrarTrabajo();
  void mensaje(const QString& titulo, const QString& castellano, const QString& euskera,
               bool conIcono) const;

  QString strIdioma_ = QStringLiteral("C");
  qint16 intCopias_ = 1;
  qint16 intTamañoLetra_ = 8;
  bool enLinea_ = false;
  int orientacion_ = 1;
  QStringList lineas_;
  bool iniciado_ = false;
  QString strFicheroPdf_;
  QString pdfElegido_;  // chosen by the user for the print in progress
  QString impresoraActual_;

  std::unique_ptr<QPrinter> impresora_;
  std::unique_ptr<QPainter> pintor_;
  QFont fuente_;
  int y_ = 0;
  bool paginaConTexto_ = false;
  bool paginaPendiente_ = false;
};

}  // namespace quelt
