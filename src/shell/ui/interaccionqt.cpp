#include "shell/ui/interaccionqt.h"

#include "common/textosprograma.h"
#include "shell/logic/punteroespera.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace quelt {
namespace {

QMessageBox::StandardButtons botonesQt(Botones botones) {
  switch (botones) {
    case Botones::Aceptar: return QMessageBox::Ok;
    case Botones::AceptarCancelar: return QMessageBox::Ok | QMessageBox::Cancel;
    case Botones::SiNo: return QMessageBox::Yes | QMessageBox::No;
    case Botones::SiNoCancelar: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Botones::ReintentarCancelar: return QMessageBox::Retry | QMessageBox::Cancel;
    case Botones::AnularReintentarOmitir:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButton botonQt(Respuesta r) {
  switch (r) {
    case Respuesta::Aceptar: return QMessageBox::Ok;
    case Respuesta::Cancelar: return QMessageBox::Cancel;
    case Respuesta::Si: return QMessageBox::Yes;
    case Respuesta::No: return QMessageBox::No;
    case Respuesta::Reintentar: return QMessageBox::Retry;
    case Respuesta::Anular: return QMessageBox::Abort;
    case Respuesta::Omitir: return QMessageBox::Ignore;
  }
  return QMessageBox::Ok;
}

Respuesta respuestaDe(int boton, Respuesta porDefecto) {
  switch (boton) {
    case QMessageBox::Ok: return Respuesta::Aceptar;
    case QMessageBox::Cancel: return Respuesta::Cancelar;
    case QMessageBox::Yes: return Respuesta::Si;
    case QMessageBox::No: return Respuesta::No;
    case QMessageBox::Retry: return Respuesta::Reintentar;
    case QMessageBox::Abort: return Respuesta::Anular;
    case QMessageBox::Ignore: return Respuesta::Omitir;
    default: return porDefecto;
  }
}

QMessageBox::Icon iconoQt(Icono icono) {
  switch (icono) {
    case Icono::Ninguno: return QMessageBox::NoIcon;
    case Icono::Informacion: return QMessageBox::Information;
    case Icono::Exclamacion: return QMessageBox::Warning;
    case Icono::Pregunta: return QMessageBox::Question;
    case Icono::Critico: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

// The width a window needs for its title to show whole: window managers
// draw it bold, beside the window's icon and its three title-bar buttons.
// Qt sizes a message box for its text and leaves 50 pixels beside the
// title, so a page's long title came out cut. Never wider than the screen.
int anchoParaTitulo(const QWidget& ventana, const QString& titulo) {
  QFont letra = QApplication::font("QMdiSubWindowTitleBar");
  letra.setBold(true);
  const QFontMetrics medida(letra);
  const int boton = std::max(medida.height() + 8, ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight));
  const int ancho = medida.horizontalAdvance(titulo) + 4 * boton + 2 * medida.averageCharWidth();
  const QScreen* pantalla = ventana.screen() ? ventana.screen() : QApplication::primaryScreen();
  return pantalla ? std::min(ancho, pantalla->availableGeometry().width()) : ancho;
}

// A message box at least as wide as its title needs: an empty item as wide
// as that across the bottom of its layout, which is what the box measures
// when it sizes itself for its text.
void ensancharParaTitulo(QMessageBox& caja) {
  auto* rejilla = qobject_cast<QGridLayout*>(caja.layout());
  if (!rejilla) return;
  rejilla->addItem(new QSpacerItem(anchoParaTitulo(caja, caja.windowTitle()), 0, QSizePolicy::Fixed,
                                   QSizePolicy::Minimum),
                   rejilla->rowCount(), 0, 1, rejilla->columnCount());
}

// Qt's own captions of the standard buttons are English; the box speaks the
// program's language.
void rotularBotones(QMessageBox& caja) {
  const std::pair<QMessageBox::StandardButton, int> botones[] = {
      {QMessageBox::Ok, 1},    {QMessageBox::Cancel, 2}, {QMessageBox::Yes, 3},    {QMessageBox::No, 4},
      {QMessageBox::Retry, 5}, {QMessageBox::Abort, 6},  {QMessageBox::Ignore, 7},
  };
  for (const auto& [boton, numero] : botones)
    if (QAbstractButton* b = caja.button(boton)) b->setText(strTextoPrograma(QStringLiteral("BOTONES"), numero));
}

}  // namespace

Respuesta InteraccionQt::mostrarMensaje(const PeticionMensaje& p) {
  QMessageBox caja(iconoQt(p.icono), p.titulo.isEmpty() ? tituloAplicacion() : p.titulo, p.texto,
                   botonesQt(p.botones), QApplication::activeWindow());
  caja.setDefaultButton(botonQt(p.porDefecto));
  rotularBotones(caja);
  ensancharParaTitulo(caja);
  // Closing the box with its close button counts as its escape answer.
  const PunteroNormal puntero;
  const int boton = caja.exec();
  Respuesta escape = Respuesta::Cancelar;
  if (p.botones == Botones::Aceptar) escape = Respuesta::Aceptar;
  if (p.botones == Botones::AnularReintentarOmitir) escape = Respuesta::Anular;
  return respuestaDe(boton, escape);
}

QString InteraccionQt::elegirFichero(const PeticionFichero& p) {
  const QString inicio = QDir(p.carpetaInicial).filePath(p.nombreInicial);
  const QString filtro = p.filtros.join(QStringLiteral(";;"));
  const PunteroNormal puntero;
  if (p.tipo == TipoDialogoFichero::Guardar)
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), p.titulo, inicio, filtro);
  return QFileDialog::getOpenFileName(QApplication::activeWindow(), p.titulo, inicio, filtro);
}

QString InteraccionQt::elegirCarpeta(const PeticionCarpeta& p) {
  const PunteroNormal puntero;
  return QFileDialog::getExistingDirectory(QApplication::activeWindow(), p.titulo, p.carpetaInicial);
}

QString InteraccionQt::pedirTexto(const PeticionTexto& p) {
  bool aceptado = false;
  const PunteroNormal puntero;
  const QString texto = QInputDialog::getText(QApplication::activeWindow(), p.titulo, p.texto,
                                              QLineEdit::Normal, p.valorInicial, &aceptado);
  return aceptado ? texto : QString();
}

void InteraccionQt::pitar() { QApplication::beep(); }

}  // namespace quelt
