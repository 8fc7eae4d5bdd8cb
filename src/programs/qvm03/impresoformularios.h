#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace quelt {

// What a printed sheet shows: one section of the form with its boxes.
struct FilaImpreso {
  QString strPartida;
  QString strDescripcion;
  QString strValor;
};

struct HojaImpreso {
  QString strApartado;
  QString strTitulo;
  QList<FilaImpreso> filas;
};

// The texts every page carries: the form's title, the taxpayer, the column
// headings and the page line ("%1" this page, "%2" of how many).
struct CabeceraImpreso {
  QString strTitulo;
  QString strNif;
  QString strRazonSocial;
  QString strCasilla;
  QString strDescripcion;
  QString strValor;
  QString strPagina;
  QString strSinCasillas;  // a sheet without boxes
};

// Lays the forms out on the pages of a PDF writer or a printer: for each
// copy (its label in `ejemplares`), every sheet from a new page, its boxes
// one per row (number, description wrapped in its column, value on the
// right), continued on further pages when they do not fit. Gives the number
// of pages drawn; 0 when the device cannot be painted on.
int intDibujarImpreso(QPagedPaintDevice& dispositivo, const CabeceraImpreso& cabecera,
                      const QList<HojaImpreso>& hojas, const QStringList& ejemplares);

}  // namespace quelt
