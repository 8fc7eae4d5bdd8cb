/*
 * Runs a print job as a QPainter over a QPrinter and writes text into it line by line.
 * booIniciarImpresion picks the destination, opens the job and sets the font; voidImprimirLinea
 * then draws at y_, and voidFinalizarImpresion ends the job. An active pintor_ means a job is
 * open, and starting again in that state continues the same document, which is how
 * booImprimirBatch puts several copies into one. The page state lies in y_, paginaConTexto_ and
 * paginaPendiente_, which abrirTrabajo resets.
 */
#include "controls/clsimpresionvq.h"

#include <QCursor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "controls/logic/eleccionimpresora.h"
#include "sibling/textosprograma.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// A function-local static, so one source serves every clsImpresionVQ; while it is empty,
// impresorasInstaladas asks Qt.
std::function<QStringList()>& fuenteImpresoras() {
  static std::function<QStringList()> fuente;
  return fuente;
}

const QString kTituloElegir = u"Impresion Programa Ayuda:EstablecerImpresora"_s;
const QString kTituloLinea = u"Impresion Programa Ayuda:ImprimirLinea"_s;

}  // namespace

clsImpresionVQ::clsImpresionVQ() : impresoraActual_(QPrinterInfo::defaultPrinterName()) {}

clsImpresionVQ::~clsImpresionVQ() {
  // A listing left open is ended rather than lost.
  cerrarTrabajo();
}

QStringList clsImpresionVQ::impresorasInstaladas() {
  if (fuenteImpresoras()) return fuenteImpresoras()();
  return QPrinterInfo::availablePrinterNames();
}

void clsImpresionVQ::establecerFuenteImpresoras(std::function<QStringList()> fuente) {
  fuenteImpresoras() = std::move(fuente);
}

// Zero is accepted: booImprimirBatch then prints nothing and still returns true.
void clsImpresionVQ::intCopias(qint16 p_intCopias) {
  if (p_intCopias >= 0) intCopias_ = p_intCopias;
}

void clsImpresionVQ::ImpresionBatch() {
  enLinea_ = false;
  lineas_.clear();
}

void clsImpresionVQ::ImpresionOnLine() {
  enLinea_ = true;
  lineas_.clear();
}

void clsImpresionVQ::mensaje(const QString& titulo, const QString& castellano,
                             const QString& euskera, bool conIcono) const {
  informar(titulo, strIdioma_.trimmed().toUpper() == u"C"_s ? castellano : euskera,
           conIcono ? Icono::Informacion : Icono::Ninguno);
}

// Settles where the job goes, in this order: the open document, the fixed PDF path, an installed
// printer, a PDF file the user picks. False means that no file was picked, and no job has been
// opened.
bool clsImpresionVQ::elegirDestino(const QString& p_strImpresora) {
  if (pintor_ && pintor_->isActive()) return true;  // the document in progress goes on
  if (!strFicheroPdf_.isEmpty()) return true;
  pdfElegido_.clear();
  const QStringList instaladas = impresorasInstaladas();
  if (instaladas.isEmpty()) {
    // Without a printer the listing can still be kept as a PDF file.
    const bool castellano = strIdioma_.trimmed().toUpper() == u"C"_s;
    PeticionFichero peticion;
    peticion.tipo = TipoDialogoFichero::Guardar;
    peticion.titulo = strTextoPrograma(u"IMPRESION"_s, 9, castellano ? u"CAS"_s : u"EUS"_s);
    peticion.nombreInicial = u"listado.pdf"_s;
    peticion.filtros = {u"PDF (*.pdf)"_s};
    const QString ruta = interaccion().elegirFichero(peticion);
    if (!ruta.isEmpty()) {
      // For this print only: the next one asks again, so that it never
      // overwrites the file of this one unasked.
      pdfElegido_ = ruta;
      return true;
    }
    mensaje(QString(), strTextoPrograma(u"IMPRESION"_s, 1, u"CAS"_s),
            strTextoPrograma(u"IMPRESION"_s, 1, u"EUS"_s),
            false);
    return false;
  }
  impresoraActual_ = strElegirImpresora(instaladas, p_strImpresora, impresoraActual_);
  return true;
}

bool clsImpresionVQ::abrirTrabajo() {
  if (pintor_ && pintor_->isActive()) return true;
  impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QString destino;
  const QString pdf = strFicheroPdf_.isEmpty() ? pdfElegido_ : strFicheroPdf_;
  if (!pdf.isEmpty()) {
    destino = rutaNativa(pdf);
    impresora_->setOutputFormat(QPrinter::PdfFormat);
    impresora_->setOutputFileName(destino);
  } else {
    destino = impresoraActual_;
    impresora_->setPrinterName(impresoraActual_);
  }
  // Orientation has to be set before begin(), which starts the first page.
  impresora_->setPageOrientation(orientacion_ == 2 ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
  pintor_ = std::make_unique<QPainter>();
  // On failure both objects are dropped, so a later attempt builds a new job.
  if (!pintor_->begin(impresora_.get())) {
    pintor_.reset();
    impresora_.reset();
    mensaje(kTituloElegir, strTextoPrograma(u"IMPRESION"_s, 2, u"CAS"_s).arg(destino),
            strTextoPrograma(u"IMPRESION"_s, 2, u"EUS"_s).arg(destino), true);
    return false;
  }
  pintor_->setBackgroundMode(Qt::TransparentMode);
  y_ = 0;
  paginaConTexto_ = false;
  paginaPendiente_ = false;
  return true;
}

// The painter goes before the printer because it must not outlive the device it draws on.
void clsImpresionVQ::cerrarTrabajo() {
  if (pintor_ && pintor_->isActive()) pintor_->end();
  pintor_.reset();
  impresora_.reset();
  pdfElegido_.clear();
}

bool clsImpresionVQ::booIniciarImpresion(const QString& p_strImpresora) {
  iniciado_ = false;
  if (!elegirDestino(p_strImpresora) || !abrirTrabajo()) return false;
  VoidEstablecerLetrayTamaño(impresora_.get(), intTamañoLetra_);
  iniciado_ = true;
  return true;
}

void clsImpresionVQ::VoidEstablecerLetrayTamaño(QPrinter* p_Impresora, qint16 p_intTamaño) {
  QFont fuente(u"Courier New"_s);
  fuente.setStyleHint(QFont::TypeWriter);
  fuente.setFixedPitch(true);
  // QFontInfo reports the family really matched, which is another one when Courier New is not
  // installed.
  if (QFontInfo(fuente).family().compare(u"Courier New"_s, Qt::CaseInsensitive) != 0)
    fuente.setFamily(u"Courier"_s);
  fuente.setPointSize(p_intTamaño > 0 ? p_intTamaño : 8);
  fuente.setBold(false);
  fuente_ = fuente;
  if (pintor_ && pintor_->isActive() && p_Impresora == impresora_.get()) pintor_->setFont(fuente);
}

// On-line, a line added before booIniciarImpresion is dropped, since voidImprimirLinea returns
// while iniciado_ is false; in batch, lines can be collected before the job exists.
void clsImpresionVQ::AddItem(const QString& p_strLinea) {
  if (enLinea_)
    voidImprimirLinea(p_strLinea);
  else
    lineas_.append(p_strLinea);
}

void clsImpresionVQ::voidImprimirLinea(const QString& p_strLinea, bool p_booNegrita,
                                       bool p_booSubrayado) {
  if (!iniciado_) return;
  if (!pintor_ || !pintor_->isActive()) {
    mensaje(kTituloLinea, strTextoPrograma(u"IMPRESION"_s, 3, u"CAS"_s),
            strTextoPrograma(u"IMPRESION"_s, 3, u"EUS"_s),
            true);
    return;
  }
  // Set again for each line, so a size given through intTamañoLetra in mid-listing applies from
  // the next line on.
  VoidEstablecerLetrayTamaño(impresora_.get(), intTamañoLetra_);
  QFont fuente = fuente_;
  fuente.setBold(p_booNegrita);
  fuente.setUnderline(p_booSubrayado);
  pintor_->setFont(fuente);
  const QFontMetrics metricas(fuente, impresora_.get());
  // With a page height of 1000 and lines of 300, lines start at 0, 300 and 600; the fourth would
  // end at 1200, so it opens a page. paginaConTexto_ keeps a line taller than the page from
  // leaving an empty sheet before it.
  const int alto = metricas.lineSpacing();
  // A full page goes on to the next one.
  if (paginaPendiente_ || (paginaConTexto_ && y_ + alto > impresora_->height())) {
    if (!impresora_->newPage())
      mensaje(kTituloLinea, strTextoPrograma(u"IMPRESION"_s, 4, u"CAS"_s),
            strTextoPrograma(u"IMPRESION"_s, 4, u"EUS"_s), true);
    y_ = 0;
    paginaPendiente_ = false;
  }
  // drawText takes the baseline, so the ascent is added to keep the top of the text at y_.
  pintor_->drawText(0, y_ + metricas.ascent(), p_strLinea);
  y_ += alto;
  paginaConTexto_ = true;
  fuente.setBold(false);
  pintor_->setFont(fuente);
}

void clsImpresionVQ::voidNuevaPagina() {
  // The page is started when something is printed on it, so a listing
  // never ends with a blank sheet.
  if (iniciado_ && paginaConTexto_) {
    // Clearing paginaConTexto_ makes a second call before any new text do nothing, so repeated
    // calls ask for one page.
    paginaPendiente_ = true;
    paginaConTexto_ = false;
  }
}

void clsImpresionVQ::voidFinalizarImpresion() {
  if (!iniciado_) return;
  cerrarTrabajo();
  iniciado_ = false;
  lineas_.clear();
}

// The first pass opens the job and may ask for a file; later passes go on in it, their first line
// taking the pending page. A start that fails returns before voidFinalizarImpresion, so the
// collected lines stay for another try.
bool clsImpresionVQ::booImprimirBatch(const QString& p_strImpresora, const QStringList* p_Fuente) {
  const QStringList lineas = p_Fuente ? *p_Fuente : lineas_;
  for (int copia = 1; copia <= intCopias_; ++copia) {
    if (!booIniciarImpresion(p_strImpresora)) return false;
    // Set after the start, so that a dialog or message there keeps the normal cursor. Qt stacks
    // override cursors, so each set needs its restore.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    for (const QString& linea : lineas) voidImprimirLinea(linea);
    voidNuevaPagina();
    QGuiApplication::restoreOverrideCursor();
  }
  if (intCopias_ > 0) voidFinalizarImpresion();
  return true;
}

}  // namespace quelt
