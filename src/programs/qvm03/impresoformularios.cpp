/*
 * Lays out and draws the forms on a paged device, be it a printer or a PDF. Medidas measures the
 * fonts on the device itself, colPaginas uses those measures to cut the sheets into pages, and
 * DibujarPagina draws one page with the same measures. The cutting is finished before drawing
 * starts, since every footer shows the total number of pages. A change to a font or a height must
 * therefore be made in both the measuring and the drawing.
 */
#include "impresoformularios.h"

#include "output/print_engine/mensajesimpresion.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Sizes are in points, so the print keeps its size at any device resolution.
QFont fuente(qreal puntos, bool negrita = false) {
  QFont f(u"DejaVu Sans"_s);
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  return f;
}

// The places on a page, in device units.
struct Medidas {
  // The metrics are given the device, so heights come in its own units and not in those of the
  // screen.
  explicit Medidas(QPagedPaintDevice& d)
      : ancho(d.width()), alto(d.height()), titulo(fuente(12, true), &d), texto(fuente(9), &d),
        negrita(fuente(9, true), &d) {
    columnaValor = ancho * 0.22;
    columnaCasilla = ancho * 0.10;
    separacion = texto.height() * 0.4;
    // The footer takes one line of text; the second keeps the last row clear of it.
    pie = ancho > 0 ? texto.height() * 2 : 0;
  }
  qreal ancho, alto;
  QFontMetricsF titulo, texto, negrita;
  qreal columnaValor = 0, columnaCasilla = 0, separacion = 0, pie = 0;

  // With a width of 1000 and a gap of 10, the description gets 1000 - 100 - 220 - 20 = 660.
  qreal anchoDescripcion() const { return ancho - columnaCasilla - columnaValor - 2 * separacion; }
  qreal altoFila(const FilaImpreso& f) const {
    // Wraps to the same width and with the same flag as the drawing, or the rows would overlap. An
    // empty description still takes one line.
    const QRectF caja = texto.boundingRect(QRectF(0, 0, anchoDescripcion(), alto), Qt::TextWordWrap,
                                           f.strDescripcion);
    return std::max(caja.height(), texto.height()) + separacion;
  }
  // Title, sheet, taxpayer and column lines use one title height and three bold ones; the fourth
  // leaves room for the rule and a blank space above the rows.
  qreal altoCabecera() const { return titulo.height() + 4 * negrita.height() + 4 * separacion; }
};

// One page as laid out: the sheet it belongs to and its rows.
struct Pagina {
  QString strEjemplar;
  // Points into the caller's list, which must stay unchanged while the pages are in use.
  const HojaImpreso* hoja = nullptr;
  qsizetype primera = 0, ultima = 0;  // rows [primera, ultima)
};

// The order is copy by copy, each with all its sheets, and a page never mixes two sheets. With 100
// units free and rows of 40, 40 and 40, the third would reach 120, so the pages hold rows [0, 2)
// and [2, 3).
QList<Pagina> colPaginas(const Medidas& m, const QList<HojaImpreso>& hojas, const QStringList& ejemplares) {
  QList<Pagina> paginas;
  const qreal disponible = m.alto - m.altoCabecera() - m.pie;
  for (const QString& ejemplar : ejemplares) {
    for (const HojaImpreso& hoja : hojas) {
      Pagina p{ejemplar, &hoja, 0, 0};
      qreal y = 0;
      for (qsizetype i = 0; i < hoja.filas.size(); ++i) {
        const qreal alto = m.altoFila(hoja.filas.at(i));
        // A row that does not fit goes on the next page (one taller than a
        // page stands alone).
        if (y + alto > disponible && p.ultima > p.primera) {
          paginas.append(p);
          // Starts empty at row i, so the test above cannot fire again for that row and the loop
          // moves on.
          p = Pagina{ejemplar, &hoja, i, i};
          y = 0;
        }
        y += alto;
        p.ultima = i + 1;
      }
      // Also adds the page of a sheet without rows, which then shows the "no boxes" text.
      paginas.append(p);
    }
  }
  return paginas;
}

void DibujarPagina(QPainter& pintor, const Medidas& m, const CabeceraImpreso& c, const Pagina& p, int numero,
                   int total) {
  const HojaImpreso& hoja = *p.hoja;
  qreal y = 0;
  pintor.setFont(fuente(12, true));
  pintor.drawText(QRectF(0, y, m.ancho, m.titulo.height()), Qt::AlignLeft | Qt::AlignTop, c.strTitulo);
  y += m.titulo.height() + m.separacion;
  pintor.setFont(fuente(9, true));
  pintor.drawText(QRectF(0, y, m.ancho, m.negrita.height()), Qt::AlignLeft | Qt::AlignTop, hoja.strTitulo);
  pintor.setFont(fuente(9));
  // Shares the line with the sheet title: the title on the left, the copy label on the right.
  pintor.drawText(QRectF(0, y, m.ancho, m.negrita.height()), Qt::AlignRight | Qt::AlignTop, p.strEjemplar);
  y += m.negrita.height() + m.separacion;
  pintor.drawText(QRectF(0, y, m.ancho, m.texto.height()), Qt::AlignLeft | Qt::AlignTop,
                  c.strNif + u"    "_s + c.strRazonSocial);
  y += m.negrita.height() + m.separacion;
  pintor.setFont(fuente(9, true));
  const qreal xDescripcion = m.columnaCasilla + m.separacion;
  const qreal xValor = m.ancho - m.columnaValor;
  pintor.drawText(QRectF(0, y, m.columnaCasilla, m.negrita.height()), Qt::AlignLeft | Qt::AlignTop, c.strCasilla);
  pintor.drawText(QRectF(xDescripcion, y, m.anchoDescripcion(), m.negrita.height()), Qt::AlignLeft | Qt::AlignTop,
                  c.strDescripcion);
  pintor.drawText(QRectF(xValor, y, m.columnaValor, m.negrita.height()), Qt::AlignRight | Qt::AlignTop, c.strValor);
  y += m.negrita.height();
  pintor.drawLine(QPointF(0, y + m.separacion / 2), QPointF(m.ancho, y + m.separacion / 2));
  // Rows start at the height colPaginas reserved, not where the heading happened to end.
  y = m.altoCabecera();

  pintor.setFont(fuente(9));
  if (hoja.filas.isEmpty())
    pintor.drawText(QRectF(0, y, m.ancho, m.texto.height()), Qt::AlignLeft | Qt::AlignTop, c.strSinCasillas);
  for (qsizetype i = p.primera; i < p.ultima; ++i) {
    const FilaImpreso& f = hoja.filas.at(i);
    const qreal alto = m.altoFila(f);
    pintor.drawText(QRectF(0, y, m.columnaCasilla, alto), Qt::AlignLeft | Qt::AlignTop, f.strPartida);
    pintor.drawText(QRectF(xDescripcion, y, m.anchoDescripcion(), alto), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                    f.strDescripcion);
    pintor.drawText(QRectF(xValor, y, m.columnaValor, alto), Qt::AlignRight | Qt::AlignTop, f.strValor);
    y += alto;
  }
  // The numbering runs through all copies and does not restart with each one.
  const QString pie = strRellenarMensaje(c.strPagina, {QString::number(numero), QString::number(total)});
  pintor.drawText(QRectF(0, m.alto - m.texto.height(), m.ancho, m.texto.height()), Qt::AlignHCenter | Qt::AlignBottom,
                  pie);
}

}  // namespace

// Returns the number of pages completed; 0 means there was nothing to lay out or the device could
// not be opened for painting.
int intDibujarImpreso(QPagedPaintDevice& dispositivo, const CabeceraImpreso& cabecera,
                      const QList<HojaImpreso>& hojas, const QStringList& ejemplares) {
  const Medidas medidas(dispositivo);
  const QList<Pagina> paginas = colPaginas(medidas, hojas, ejemplares);
  if (paginas.isEmpty()) return 0;
  QPainter pintor;
  if (!pintor.begin(&dispositivo)) return 0;
  for (int n = 0; n < paginas.size(); ++n) {
    // The device already stands on its first page, so a new one is asked for only between pages.
    // If that fails, the n pages already drawn are reported.
    if (n > 0 && !dispositivo.newPage()) return n;
    DibujarPagina(pintor, medidas, cabecera, paginas.at(n), n + 1, int(paginas.size()));
  }
  pintor.end();
  return int(paginas.size());
}

}  // namespace quelt
