#include "controls/logic/colorvb.h"

#include <QGuiApplication>
#include <QPalette>

namespace quelt {
namespace {

QColor colorSistema(quint32 indice) {
  const QPalette paleta = QGuiApplication::palette();
  switch (indice) {
    case 5:  // window background
      return paleta.color(QPalette::Base);
    case 6:   // window frame
    case 16:  // button shadow
      return paleta.color(QPalette::Dark);
    case 7:   // menu text
    case 8:   // window text
    case 18:  // button text
      return paleta.color(QPalette::Text);
    case 13:
      return paleta.color(QPalette::Highlight);
    case 14:
      return paleta.color(QPalette::HighlightedText);
    case 17:  // grey text
      return paleta.color(QPalette::Disabled, QPalette::Text);
    case 20:  // button highlight
      return paleta.color(QPalette::Light);
    case 23:
      return paleta.color(QPalette::ToolTipText);
    case 24:
      return paleta.color(QPalette::ToolTipBase);
    default:  // 15 button face and the rest of the frame colours
      return paleta.color(QPalette::Button);
  }
}

}  // namespace

QColor colorVB(quint32 color) {
  if (color & 0x80000000u) return colorSistema(color & 0xFFu);
  return QColor(int(color & 0xFFu), int((color >> 8) & 0xFFu), int((color >> 16) & 0xFFu));
}

quint32 colorVBDe(const QColor& color) {
  return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

}  // namespace quelt
