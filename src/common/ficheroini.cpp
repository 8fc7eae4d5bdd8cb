#include "common/ficheroini.h"

#include "common/textosprograma.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace quelt {
namespace {

const QByteArray kMarcaUtf8 = QByteArrayLiteral("\xEF\xBB\xBF");
const char* const kCodigoWindows = "windows-1252";

QString decodificar(const QByteArray& bytes, bool utf8) {
  if (utf8) return QString::fromUtf8(bytes);
  QStringDecoder decodificador(kCodigoWindows);
  if (!decodificador.isValid()) return QString::fromLatin1(bytes);
  return decodificador.decode(bytes);
}

}  // namespace

FicheroIni::Linea FicheroIni::analizar(const QString& texto) {
  Linea linea;
  linea.texto = texto;
  const QString recortado = texto.trimmed();
  if (recortado.startsWith(u'[')) {
    // A header without its closing bracket is a damaged line: the keys after
    // it stay with the section before it.
    const qsizetype cierre = recortado.indexOf(u']');
    if (cierre > 0) {
      linea.tipo = Tipo::Seccion;
      linea.nombre = recortado.mid(1, cierre - 1).trimmed();
    }
    return linea;
  }
  if (recortado.startsWith(u';')) return linea;
  const qsizetype igual = texto.indexOf(u'=');
  if (igual < 0) return linea;
  const QString nombre = texto.left(igual).trimmed();
  if (nombre.isEmpty()) return linea;
  linea.tipo = Tipo::Clave;
  linea.nombre = nombre;
  linea.valor = texto.mid(igual + 1).trimmed();
  return linea;
}

bool FicheroIni::cargar(const QString& rutaNativa) {
  lineas_.clear();
  indiceValido_ = false;
  utf8_ = false;
  error_.clear();
  QFile fichero(rutaNativa);
  if (!fichero.exists()) return true;
  if (QFileInfo(rutaNativa).isDir() || !fichero.open(QIODevice::ReadOnly)) {
    error_ = strTextoPrograma(QStringLiteral("FICHEROS"), 5).arg(rutaNativa, QFileInfo(rutaNativa).isDir() ? strTextoPrograma(QStringLiteral("FICHEROS"), 6) : fichero.errorString());
    return false;
  }
  QByteArray contenido = fichero.readAll();
  qsizetype inicio = 0;
  if (contenido.startsWith(kMarcaUtf8)) {
    utf8_ = true;
    inicio = kMarcaUtf8.size();
  }
  while (inicio < contenido.size()) {
    qsizetype fin = contenido.indexOf('\n', inicio);
    if (fin < 0) fin = contenido.size();
    QByteArray bruto = contenido.mid(inicio, fin - inicio);
    inicio = fin + 1;
    if (bruto.endsWith('\r')) bruto.chop(1);
    Linea linea = analizar(decodificar(bruto, utf8_));
    linea.bruto = bruto.isEmpty() ? QByteArray() : bruto;
    lineas_.append(linea);
  }
  return true;
}

QByteArray FicheroIni::codificar(const QString& texto) const {
  if (utf8_) return texto.toUtf8();
  QStringEncoder codificador(kCodigoWindows);
  if (!codificador.isValid()) return texto.toLatin1();
  return codificador.encode(texto);
}

bool FicheroIni::guardar(const QString& rutaNativa) {
  error_.clear();
  QByteArray contenido;
  if (utf8_) contenido += kMarcaUtf8;
  for (const Linea& linea : std::as_const(lineas_)) {
    contenido += linea.bruto.isEmpty() ? codificar(linea.texto) : linea.bruto;
    contenido += "\r\n";
  }
  QSaveFile fichero(rutaNativa);
  fichero.setDirectWriteFallback(false);
  if (!fichero.open(QIODevice::WriteOnly) || fichero.write(contenido) != contenido.size() ||
      !fichero.commit()) {
    error_ = fichero.errorString();
    return false;
  }
  return true;
}

qsizetype FicheroIni::buscarSeccion(const QString& seccion) const {
  const QString buscada = seccion.trimmed();
  for (qsizetype i = 0; i < lineas_.size(); ++i) {
    if (lineas_[i].tipo == Tipo::Seccion &&
        lineas_[i].nombre.compare(buscada, Qt::CaseInsensitive) == 0) {
      return i;
    }
  }
  return -1;
}

qsizetype FicheroIni::finSeccion(qsizetype cabecera) const {
  qsizetype i = cabecera + 1;
  while (i < lineas_.size() && lineas_[i].tipo != Tipo::Seccion) ++i;
  return i;
}

const QHash<QString, qsizetype>* FicheroIni::clavesIndexadas(const QString& seccion) const {
  if (!indiceValido_) {
    indice_.clear();
    QHash<QString, qsizetype>* actual = nullptr;
    for (qsizetype i = 0; i < lineas_.size(); ++i) {
      const Linea& linea = lineas_[i];
      if (linea.tipo == Tipo::Seccion) {
        // A repeated section header: its keys count only where the first
        // occurrence of the section does not reach, as the search by line.
        const QString nombre = linea.nombre.toCaseFolded();
        actual = indice_.contains(nombre) ? nullptr : &indice_[nombre];
      } else if (linea.tipo == Tipo::Clave && actual != nullptr) {
        const QString nombre = linea.nombre.toCaseFolded();
        if (!actual->contains(nombre)) actual->insert(nombre, i);  // the first occurrence counts
      }
    }
    indiceValido_ = true;
  }
  const auto encontrada = indice_.constFind(seccion.trimmed().toCaseFolded());
  return encontrada == indice_.constEnd() ? nullptr : &encontrada.value();
}

std::optional<QString> FicheroIni::valor(const QString& seccion, const QString& clave) const {
  const QHash<QString, qsizetype>* claves = clavesIndexadas(seccion);
  if (claves == nullptr) return std::nullopt;
  const auto encontrada = claves->constFind(clave.trimmed().toCaseFolded());
  if (encontrada == claves->constEnd()) return std::nullopt;
  return lineas_[encontrada.value()].valor;
}

void FicheroIni::establecer(const QString& seccion, const QString& clave, const QString& valor) {
  indiceValido_ = false;
  // A line break in a value would start a line of its own in the file.
  QString limpio = valor;
  limpio.replace(u'\r', u' ').replace(u'\n', u' ');

  qsizetype cabecera = buscarSeccion(seccion);
  if (cabecera < 0) {
    if (!lineas_.isEmpty() && !lineas_.last().texto.trimmed().isEmpty()) lineas_.append(Linea{});
    lineas_.append(analizar(u'[' + seccion.trimmed() + u']'));
    cabecera = lineas_.size() - 1;
  }
  const QString buscada = clave.trimmed();
  const qsizetype fin = finSeccion(cabecera);
  qsizetype ultimaClave = cabecera;
  for (qsizetype i = cabecera + 1; i < fin; ++i) {
    if (lineas_[i].tipo != Tipo::Clave) continue;
    if (lineas_[i].nombre.compare(buscada, Qt::CaseInsensitive) == 0) {
      lineas_[i] = analizar(lineas_[i].nombre + u'=' + limpio);
      return;
    }
    ultimaClave = i;
  }
  lineas_.insert(ultimaClave + 1, analizar(buscada + u'=' + limpio));
}

QStringList FicheroIni::secciones() const {
  QStringList nombres;
  for (const Linea& linea : lineas_) {
    if (linea.tipo == Tipo::Seccion) nombres.append(linea.nombre);
  }
  return nombres;
}

QStringList FicheroIni::claves(const QString& seccion) const {
  QStringList nombres;
  const qsizetype cabecera = buscarSeccion(seccion);
  if (cabecera < 0) return nombres;
  const qsizetype fin = finSeccion(cabecera);
  for (qsizetype i = cabecera + 1; i < fin; ++i) {
    if (lineas_[i].tipo == Tipo::Clave) nombres.append(lineas_[i].nombre);
  }
  return nombres;
}

}  // namespace quelt
