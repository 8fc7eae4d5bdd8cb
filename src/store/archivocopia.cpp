/*
 * Writes, checks and unpacks a backup made of a 64-byte header, a text manifest and the files'
 * bytes back to back. Writing reads each source twice: once to size and hash it for the manifest,
 * which precedes the contents, and once to copy it while comparing with that hash. Reading goes
 * through header, manifest and contents in that order, and each stage is checked before the next
 * uses its numbers. booVerificar fills the index that booExtraer works from, so it has to run
 * first. Failures come back as false with a text in `error`.
 */
#include "store/archivocopia.h"

#include "common/reloj.h"
#include "common/textosprograma.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTimeZone>

namespace quelt {
namespace {

// An array without a closing zero, so that sizeof gives exactly the 8 bytes that are copied and
// compared.
constexpr char kMagia[8] = {'Q', 'U', 'E', 'L', 'T', '-', 'S', 'G'};
constexpr quint32 kVersion = 1;
constexpr qint64 kCabecera = 64;
// 65536 bytes: large files are hashed and copied in pieces of this size at most, not held whole in
// memory.
constexpr qint64 kBloque = 1 << 16;
// Far above any real manifest; a larger claim is a damaged or foreign file.
constexpr qint64 kMaximoManifiesto = 64LL << 20;
const QString kPrograma = QStringLiteral("QUELT_2003");
const QString kFormatoFecha = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// Fills from the last byte back to the first, taking the low byte each time, so the most
// significant one ends up in front: 258 in 4 bytes gives 0, 0, 1, 2. Higher bits that do not fit
// in `bytes` are dropped.
void escribirEntero(char* destino, quint64 valor, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) {
    destino[i] = static_cast<char>(valor & 0xFF);
    valor >>= 8;
  }
}

// Inverse of escribirEntero: 0, 0, 1, 2 gives 1 * 256 + 2 = 258. The cast to an unsigned byte
// keeps values from 0x80 up from being sign-extended over the bytes already read.
quint64 leerEntero(const char* origen, int bytes) {
  quint64 valor = 0;
  for (int i = 0; i < bytes; ++i) valor = (valor << 8) | static_cast<quint8>(origen[i]);
  return valor;
}

// Reads `tamano` bytes of `fichero` into the hash (and into `destino` when
// given); false when the file ends first or a write fails.
bool copiarBloques(QIODevice& fichero, qint64 tamano, QCryptographicHash& hash, QIODevice* destino) {
  QByteArray bloque;
  while (tamano > 0) {
    bloque = fichero.read(std::min(tamano, kBloque));
    // An empty block stands for both the end of the file and a read error; without this exit
    // `tamano` would stop falling and the loop would not end.
    if (bloque.isEmpty()) return false;
    hash.addData(bloque);
    if (destino && destino->write(bloque) != bloque.size()) return false;
    // Counts what was read, not what was asked for, since a read may return less.
    tamano -= bloque.size();
  }
  return true;
}

}  // namespace

QString ArchivoCopia::texto(int numero) const { return strTextoPrograma(QStringLiteral("COPIA"), numero, idioma_); }

// Extraction joins these paths to the target folder, so their form is settled here. "DATOS/A.S03"
// passes; "DATOS" alone (one part), "/DATOS/A" (empty first part) and "DATOS/../A" do not.
bool ArchivoCopia::booRutaValida(const QString& ruta, const QString& baseTrabajo) const {
  if (ruta == baseTrabajo) return true;
  const QStringList partes = ruta.split(u'/');
  if (partes.size() < 2 || partes.first() != QLatin1String(kCarpetaDeclaraciones)) return false;
  for (const QString& parte : partes) {
    // The split looks at "/" alone, but on Windows "\" also separates folders and ":" marks a
    // drive, so both are refused inside a part.
    if (parte.isEmpty() || parte == u"." || parte == u".." || parte.contains(u'\\') || parte.contains(u':'))
      return false;
    // Control characters include tab and line feed, which the manifest uses as its separators.
    for (const QChar c : parte)
      if (c.unicode() < 0x20) return false;
  }
  return true;
}

bool ArchivoCopia::booEscribir(const QString& destino, const QString& strContenido,
                               const QString& strBaseTrabajo, const QList<Origen>& ficheros,
                               QString& error) const {
  // First the manifest: sizes, times and checksums of the files as they are.
  QList<Entrada> entradas;
  qint64 total = 0;
  for (const Origen& o : ficheros) {
    QFile f(o.strRutaNativa);
    if (!f.open(QIODevice::ReadOnly)) {
      error = texto(17).arg(o.strRutaNativa, f.errorString());
      return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!copiarBloques(f, f.size(), hash, nullptr)) {
      error = texto(18).arg(o.strRutaNativa);
      return false;
    }
    const QDateTime modificado = QFileInfo(f).lastModified();
    entradas.append({o.strRuta, f.size(), modificado.toMSecsSinceEpoch(), hash.result()});
    total += f.size();
  }
  QByteArray manifiesto = (kPrograma + u'\t' + strContenido + u'\t' + strBaseTrabajo + u'\t' +
                           reloj().ahora().toString(kFormatoFecha) + u'\n')
                              .toUtf8();
  for (const Entrada& e : std::as_const(entradas))
    manifiesto += QByteArray::number(e.lngTamano) + '\t' + QByteArray::number(e.lngModificado) + '\t' +
                  e.hash.toHex() + '\t' + e.strRuta.toUtf8() + '\n';

  // The fields fill the header without gaps: 8 + 4 + 4 + 8 + 8 + 32 = 64. Each offset below is the
  // previous one plus the previous width, and booLeerIndice reads at the same offsets.
  char cabecera[kCabecera] = {};
  std::copy(std::begin(kMagia), std::end(kMagia), cabecera);
  escribirEntero(cabecera + 8, kVersion, 4);
  escribirEntero(cabecera + 12, static_cast<quint64>(entradas.size()), 4);
  escribirEntero(cabecera + 16, static_cast<quint64>(manifiesto.size()), 8);
  escribirEntero(cabecera + 24, static_cast<quint64>(total), 8);
  const QByteArray hashManifiesto = QCryptographicHash::hash(manifiesto, QCryptographicHash::Sha256);
  std::copy(hashManifiesto.cbegin(), hashManifiesto.cend(), cabecera + 32);

  // QSaveFile writes to a temporary file and replaces `destino` only in commit, so every return
  // before that leaves the earlier file in place.
  QSaveFile salida(destino);
  auto falloEscritura = [&] {
    error = texto(19).arg(destino, salida.errorString());
    salida.cancelWriting();
    return false;
  };
  if (!salida.open(QIODevice::WriteOnly)) return falloEscritura();
  if (salida.write(cabecera, kCabecera) != kCabecera || salida.write(manifiesto) != manifiesto.size())
    return falloEscritura();
  // Then the contents, checked again on the way: a file that changed since
  // the manifest was made would make the backup lie.
  for (int i = 0; i < ficheros.size(); ++i) {
    // The first loop appended one entry per file in the same order, so index i means the same file
    // in both lists.
    QFile f(ficheros[i].strRutaNativa);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The size is compared before copying because copiarBloques reads just the manifest's count: a
    // file grown from 100 to 120 bytes would still give the right hash for its first 100.
    if (!f.open(QIODevice::ReadOnly) || f.size() != entradas[i].lngTamano ||
        !copiarBloques(f, entradas[i].lngTamano, hash, &salida) || hash.result() != entradas[i].hash) {
      error = texto(20)
                  .arg(ficheros[i].strRutaNativa);
      salida.cancelWriting();
      return false;
    }
  }
  if (!salida.commit()) return falloEscritura();
  return true;
}

// On success the device is left at the first content byte, which booVerificar relies on. `indice`
// is filled step by step and may be half done when the answer is false, so it counts only with
// true.
bool ArchivoCopia::booLeerIndice(QIODevice& fichero, Indice& indice, QString& error) const {
  const QString ajeno = texto(21);
  const QString incompleto = texto(22);
  const QByteArray cabecera = fichero.read(kCabecera);
  // The mark is tested before the header's length, so a cut file that still begins with the 8
  // bytes is reported as incomplete and not as foreign.
  if (cabecera.size() < static_cast<qsizetype>(sizeof kMagia) ||
      !std::equal(std::begin(kMagia), std::end(kMagia), cabecera.cbegin())) {
    error = ajeno;
    return false;
  }
  if (cabecera.size() != kCabecera) {
    error = incompleto;
    return false;
  }
  const quint64 version = leerEntero(cabecera.constData() + 8, 4);
  if (version != kVersion) {
    error = texto(23)
                .arg(version);
    return false;
  }
  const quint64 numero = leerEntero(cabecera.constData() + 12, 4);
  const quint64 longitud = leerEntero(cabecera.constData() + 16, 8);
  const quint64 total = leerEntero(cabecera.constData() + 24, 8);
  // The limit bounds `longitud` before it is cast and used as a read size. The file's size must
  // match exactly: a manifest of 200 bytes and contents of 1000 need 64 + 200 + 1000 = 1264.
  if (longitud > static_cast<quint64>(kMaximoManifiesto) ||
      static_cast<quint64>(fichero.size()) != kCabecera + longitud + total) {
    error = incompleto;
    return false;
  }
  const QByteArray manifiesto = fichero.read(static_cast<qint64>(longitud));
  if (static_cast<quint64>(manifiesto.size()) != longitud ||
      QCryptographicHash::hash(manifiesto, QCryptographicHash::Sha256) != cabecera.mid(32, 32)) {
    error = incompleto;
    return false;
  }

  QList<QByteArray> lineas = manifiesto.split('\n');
  // Each line ends with LF, so the split leaves an empty last piece ("a\nb\n" gives "a", "b" and
  // ""); a text without it was cut.
  if (lineas.isEmpty() || !lineas.last().isEmpty()) {
    error = incompleto;
    return false;
  }
  lineas.removeLast();
  const QStringList primera = QString::fromUtf8(lineas.value(0)).split(u'\t');
  // The first line describes the backup, not a file, hence the minus one.
  if (primera.size() != 4 || primera[0] != kPrograma ||
      static_cast<quint64>(lineas.size() - 1) != numero) {
    error = ajeno;
    return false;
  }
  indice = Indice();
  indice.strContenido = primera[1];
  indice.strBaseTrabajo = primera[2];
  indice.fecha = QDateTime::fromString(primera[3], kFormatoFecha);
  indice.lngInicioDatos = kCabecera + static_cast<qint64>(longitud);
  if (indice.strBaseTrabajo.isEmpty() || indice.strBaseTrabajo.contains(u'/')) {
    error = ajeno;
    return false;
  }
  quint64 suma = 0;
  QSet<QString> vistas;
  vistas.reserve(lineas.size());
  indice.entradas.reserve(lineas.size() - 1);
  for (int i = 1; i < lineas.size(); ++i) {
    const QList<QByteArray> campos = lineas[i].split('\t');
    // Both start as false, so a line without exactly four fields fails the check below with no
    // test of its own.
    bool okTamano = false;
    bool okFecha = false;
    Entrada e;
    if (campos.size() == 4) {
      e.lngTamano = campos[0].toLongLong(&okTamano);
      e.lngModificado = campos[1].toLongLong(&okFecha);
      e.hash = QByteArray::fromHex(campos[2]);
      e.strRuta = QString::fromUtf8(campos[3]);
    }
    if (!okTamano || !okFecha || e.lngTamano < 0 || e.hash.size() != 32) {
      error = incompleto;
      return false;
    }
    if (!booRutaValida(e.strRuta, indice.strBaseTrabajo)) {
      error = texto(24)
                  .arg(e.strRuta);
      return false;
    }
    // Names are told apart without regard to case, as the folders do.
    const QString clave = e.strRuta.toCaseFolded();
    if (vistas.contains(clave)) {
      error = texto(25)
                  .arg(e.strRuta);
      return false;
    }
    vistas.insert(clave);
    suma += static_cast<quint64>(e.lngTamano);
    indice.entradas.append(e);
  }
  // `total` already matched the file's size, so an equal sum means that the entries cover the
  // contents with no byte missing or left over.
  if (suma != total) {
    error = incompleto;
    return false;
  }
  return true;
}

// Reads the contents straight on from the manifest, without a seek, so the entries must be taken
// in manifest order.
bool ArchivoCopia::booVerificar(const QString& origen, Indice& indice, QString& error) const {
  QFile fichero(origen);
  if (!fichero.open(QIODevice::ReadOnly)) {
    error = texto(17).arg(origen, fichero.errorString());
    return false;
  }
  if (!booLeerIndice(fichero, indice, error)) return false;
  for (const Entrada& e : std::as_const(indice.entradas)) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!copiarBloques(fichero, e.lngTamano, hash, nullptr) || hash.result() != e.hash) {
      error = texto(26)
                  .arg(e.strRuta);
      return false;
    }
  }
  return true;
}

// Does not read the manifest again: positions, sizes and hashes come from `indice`, which must
// belong to this same file. It stops at the first failure, and files written before it stay in
// `carpeta`.
bool ArchivoCopia::booExtraer(const QString& origen, const Indice& indice, const QString& carpeta,
                              QString& error) const {
  QFile fichero(origen);
  if (!fichero.open(QIODevice::ReadOnly) || !fichero.seek(indice.lngInicioDatos)) {
    error = texto(17).arg(origen, fichero.errorString());
    return false;
  }
  const QDir raiz(carpeta);
  // The declarations folder exists even when the backup holds no declaration.
  if (!raiz.mkpath(QLatin1String(kCarpetaDeclaraciones))) {
    error = texto(27).arg(carpeta);
    return false;
  }
  for (const Entrada& e : indice.entradas) {
    const QString destino = raiz.filePath(e.strRuta);
    QFile salida(destino);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const bool escrito = raiz.mkpath(QFileInfo(destino).path()) && salida.open(QIODevice::WriteOnly) &&
                         copiarBloques(fichero, e.lngTamano, hash, &salida) && salida.flush();
    // The hash is compared again because the backup is opened anew and may have changed since it
    // was verified.
    if (!escrito || hash.result() != e.hash) {
      error = texto(28).arg(e.strRuta);
      return false;
    }
    salida.close();
    // The time is set after the contents are written and closed, as a later write would replace
    // it. setFileTime needs an open file, and ReadWrite opens it without emptying it, which
    // WriteOnly would do.
    salida.open(QIODevice::ReadWrite);
    salida.setFileTime(QDateTime::fromMSecsSinceEpoch(e.lngModificado, QTimeZone::utc()),
                       QFileDevice::FileModificationTime);
    salida.close();
  }
  return true;
}

}  // namespace quelt
