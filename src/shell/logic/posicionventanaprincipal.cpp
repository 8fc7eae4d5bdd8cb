/*
 * Reads and writes the main window's place as five keys of one INI section. Reading is all or
 * nothing for the four numbers, whereas the maximised flag may be missing.
 */
#include "shell/logic/posicionventanaprincipal.h"

#include "controls/logic/iniusuario.h"

namespace quelt {
namespace {

const QString kSeccion = QStringLiteral("Ventana Principal");
const QString kIzquierda = QStringLiteral("Izquierda");
const QString kArriba = QStringLiteral("Arriba");
const QString kAncho = QStringLiteral("Ancho");
const QString kAlto = QStringLiteral("Alto");
const QString kMaximizada = QStringLiteral("Maximizada");

// The empty default makes toInt fail, so an absent key and a text that is no number both come back
// as nullopt.
std::optional<int> numero(const QString& fichero, const QString& clave) {
  bool bien = false;
  const int n = strLeerIni(fichero, kSeccion, clave, QString()).toInt(&bien);
  return bien ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

std::optional<PosicionVentanaPrincipal> PosicionVentanaPrincipal::leer(const QString& ficheroIni) {
  const auto izquierda = numero(ficheroIni, kIzquierda);
  const auto arriba = numero(ficheroIni, kArriba);
  const auto ancho = numero(ficheroIni, kAncho);
  const auto alto = numero(ficheroIni, kAlto);
  // Only the size must be positive; a negative left or top is kept, as a screen left of or above
  // the main one has such coordinates.
  if (!izquierda || !arriba || !ancho || !alto || *ancho <= 0 || *alto <= 0) return std::nullopt;
  PosicionVentanaPrincipal p;
  p.rectNormal = QRect(*izquierda, *arriba, *ancho, *alto);
  p.booMaximizada = strLeerIni(ficheroIni, kSeccion, kMaximizada, QString()).toUpper() == u"S";
  return p;
}

bool PosicionVentanaPrincipal::booEscribir(const QString& ficheroIni) const {
  // The chain stops at the first failed write, so the later keys keep what the file held before.
  return EscribirIni(ficheroIni, kSeccion, kIzquierda, QString::number(rectNormal.left())) &&
         EscribirIni(ficheroIni, kSeccion, kArriba, QString::number(rectNormal.top())) &&
         EscribirIni(ficheroIni, kSeccion, kAncho, QString::number(rectNormal.width())) &&
         EscribirIni(ficheroIni, kSeccion, kAlto, QString::number(rectNormal.height())) &&
         EscribirIni(ficheroIni, kSeccion, kMaximizada, booMaximizada ? QStringLiteral("S") : QStringLiteral("N"));
}

}  // namespace quelt
