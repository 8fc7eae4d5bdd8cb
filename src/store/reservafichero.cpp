#include "store/reservafichero.h"

#include "common/reloj.h"
#include "common/rutas.h"
#include "common/textosprograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace quelt {
namespace {

// Enough draws to find one of the 456,976 names free unless the folder is
// practically full; a random source that keeps repeating must not hang.
constexpr int kMaximoIntentos = 100000;

QString nombreAleatorio() {
  QString nombre = QStringLiteral("2003");
  for (int i = 0; i < 4; ++i) nombre += QChar(u'A' + aleatorio().entero(0, 25));
  return nombre + QStringLiteral(".S03");
}

std::filesystem::path rutaSistema(const QString& nativa) {
  return std::filesystem::path(QFile::encodeName(nativa).toStdString());
}

}  // namespace

ReservaFichero::~ReservaFichero() {
  if (!confirmada_) descartar();
}

void ReservaFichero::descartar() {
  if (!nativaTemporal_.isEmpty()) QFile::remove(nativaTemporal_);
  if (!nativa_.isEmpty()) QFile::remove(nativa_);
  nativa_.clear();
  nativaTemporal_.clear();
}

bool ReservaFichero::booReservar(const QString& carpeta, QString& error) {
  if (!confirmada_) descartar();
  nativa_.clear();
  nativaTemporal_.clear();
  confirmada_ = false;
  booAsegurarDirectorio(carpeta);  // it usually exists already
  const QString carpetaNativa = rutaNativa(carpeta);
  for (int intento = 0; intento < kMaximoIntentos; ++intento) {
    const QString nombre = nombreAleatorio();
    const QString nativa = QDir(carpetaNativa).filePath(nombre);
    QFile fichero(nativa);
    if (fichero.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      fichero.close();
      ruta_ = strComponerRuta(carpeta, nombre);
      nativa_ = nativa;
      rutaTemporal_ = ruta_ + QStringLiteral(".TMP");
      nativaTemporal_ = nativa + QStringLiteral(".TMP");
      return true;
    }
    // Only a name taken by another file is drawn again.
    if (!QFileInfo::exists(nativa)) {
      error = strTextoPrograma(QStringLiteral("DECLARACIONES"), 28)
                  .arg(strComponerRuta(carpeta, nombre), fichero.errorString());
      return false;
    }
  }
  error = strTextoPrograma(QStringLiteral("DECLARACIONES"), 29)
              .arg(carpeta);
  return false;
}

bool ReservaFichero::booConfirmar(QString& error) {
  if (nativa_.isEmpty()) {
    error = strTextoPrograma(QStringLiteral("DECLARACIONES"), 30);
    return false;
  }
  std::error_code ec;
  // rename() replaces the empty reservation in one step.
  std::filesystem::rename(rutaSistema(nativaTemporal_), rutaSistema(nativa_), ec);
  if (ec) {
    error = QString::fromStdString(ec.message());
    return false;
  }
  confirmada_ = true;
  return true;
}

}  // namespace quelt
