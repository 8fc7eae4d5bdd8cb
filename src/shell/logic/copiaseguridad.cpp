/*
 * Gathers the work database and the declarations folder into one archive, and brings them back by
 * swapping whole directory entries. Copiar and Restaurar hold the dialogs and messages;
 * booEscribirCopia and booRestaurarCopia do the same work silently and report through error. Both
 * ways of restoring pass through booComprobar, then the antesDeSustituir hook, then booSustituir,
 * and end with despuesDeSustituir. That order matters: the index that booComprobar fills drives
 * the extraction, and nothing already in the work folder is moved before the extraction has
 * succeeded.
 */
#include "shell/logic/copiaseguridad.h"

#include "common/comparticion.h"
#include "common/declaracionenuso.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "common/textosprograma.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace quelt {
namespace {

const QString kDatos = QLatin1String(ArchivoCopia::kCarpetaDeclaraciones);

// The entry of `carpeta` named `nombre` without regard to case, or the
// path it would have.
QString entradaEn(const QDir& carpeta, const QString& nombre) {
  const QStringList nombres = carpeta.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& n : nombres)
    if (n.compare(nombre, Qt::CaseInsensitive) == 0) return carpeta.filePath(n);
  return carpeta.filePath(nombre);
}

// QFileInfo::exists follows links and is false for one whose target is gone; the second test
// catches it, so the swap moves such a link aside too.
bool existe(const QString& ruta) { return QFileInfo::exists(ruta) || QFileInfo(ruta).isSymLink(); }

// One item of the work folder moved aside during a swap, or moved in.
struct Movimiento {
  // desde is the path before the rename and hasta the one after it; undoing a move renames hasta
  // back to desde.
  QString desde;
  QString hasta;
};

}  // namespace

const QString CopiaSeguridad::kContenidoDeclaraciones = QStringLiteral("DECLARACIONES");
const QString CopiaSeguridad::kBaseTrabajo = QStringLiteral("QUELTW03.MDB");

QString CopiaSeguridad::texto(int numero) const { return strTextoPrograma(QStringLiteral("COPIA"), numero, idioma_); }

QString CopiaSeguridad::strFiltro() const {
  return texto(1);
}

bool CopiaSeguridad::Copiar(const QString& p_strBaseTrabajo, const QString& p_strContenido,
                            const QString& p_strFicheroCopia, const QString& p_strBaseDefiniciones) {
  Q_UNUSED(p_strBaseDefiniciones);  // only the work database and the declarations are gathered
  const QString titulo = texto(2);
  PeticionFichero peticion;
  peticion.tipo = TipoDialogoFichero::Guardar;
  peticion.titulo = titulo;
  peticion.carpetaInicial = rutaNativa(carpetaTrabajo_);
  peticion.nombreInicial = p_strFicheroCopia;
  peticion.filtros = {strFiltro()};
  const QString destino = interaccion().elegirFichero(peticion);
  if (destino.isEmpty()) return false;
  if (p_strContenido != kContenidoDeclaraciones) {
    informar(titulo, texto(3).arg(p_strContenido));
    return false;
  }
  QString error;
  int numero = 0;
  if (!booEscribirCopia(destino, p_strBaseTrabajo, error, &numero)) {
    informar(titulo, texto(4)
                         .arg(destino, error));
    return false;
  }
  informar(titulo, texto(5)
                       .arg(destino)
                       .arg(numero));
  return true;
}

bool CopiaSeguridad::booEscribirCopia(const QString& rutaCopia, const QString& p_strBaseTrabajo, QString& error,
                                      int* numFicheros) const {
  const QDir trabajo(rutaNativa(carpetaTrabajo_));
  const QString destino = QFileInfo(rutaCopia).absoluteFilePath();
  QList<ArchivoCopia::Origen> ficheros;
  const QString base = entradaEn(trabajo, p_strBaseTrabajo);
  // A missing database is left out without an error. The entry takes the name given by the caller,
  // not the spelling on disk, because booSustituir looks for an entry exactly equal to the
  // database name in the index.
  if (QFileInfo(base).isFile()) ficheros.append({p_strBaseTrabajo, base});
  const QString datos = entradaEn(trabajo, kDatos);
  if (QFileInfo(datos).isDir()) {
    QStringList relativas;
    QDirIterator it(datos, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString ruta = it.next();
      // A backup written into the declarations folder does not hold itself.
      if (QFileInfo(ruta).absoluteFilePath() == destino) continue;
      relativas.append(QDir(datos).relativeFilePath(ruta));
    }
    relativas.sort();
    for (const QString& r : std::as_const(relativas))
      ficheros.append({kDatos + u'/' + r, QDir(datos).filePath(r)});
  }
  if (!ArchivoCopia(idioma_).booEscribir(rutaCopia, kContenidoDeclaraciones, p_strBaseTrabajo, ficheros, error))
    return false;
  // The database counts as well: with it and three declaration files the caller gets 4.
  if (numFicheros) *numFicheros = static_cast<int>(ficheros.size());
  return true;
}

// The archive is verified before its index is judged. The content name must match exactly, while
// the database name may differ in case: "queltw03.mdb" passes, "otra.mdb" is refused with text 6.
bool CopiaSeguridad::booComprobar(const QString& rutaCopia, const QString& p_strBaseDefiniciones,
                                  ArchivoCopia::Indice& indice, QString& error) const {
  if (!ArchivoCopia(idioma_).booVerificar(rutaCopia, indice, error)) return false;
  Q_UNUSED(p_strBaseDefiniciones);  // never a name a backup may hold: only the work database is
  // A backup names the work database it holds; any other name (a program
  // file, a folder of the work folder) would be replaced by the restore.
  if (indice.strContenido != kContenidoDeclaraciones ||
      indice.strBaseTrabajo.compare(kBaseTrabajo, Qt::CaseInsensitive) != 0) {
    error = texto(6);
    return false;
  }
  return true;
}

bool CopiaSeguridad::Restaurar(const QString& p_strBaseDefiniciones) {
  const QString titulo = texto(7);
  PeticionFichero peticion;
  peticion.tipo = TipoDialogoFichero::Abrir;
  peticion.titulo = titulo;
  peticion.carpetaInicial = rutaNativa(carpetaTrabajo_);
  peticion.nombreInicial = QStringLiteral("DOD2003.SG");
  peticion.filtros = {strFiltro()};
  const QString origen = interaccion().elegirFichero(peticion);
  if (origen.isEmpty()) return false;

  ArchivoCopia::Indice indice;
  QString error;
  if (!booComprobar(origen, p_strBaseDefiniciones, indice, error)) {
    informar(titulo, texto(8)
                         .arg(origen, error));
    return false;
  }
  const QString fecha = indice.fecha.isValid() ? indice.fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm"))
                                               : QStringLiteral("?");
  const QString pregunta =
      texto(9)
          .arg(fecha)
          .arg(indice.entradas.size());
  if (preguntar(titulo, pregunta, Botones::SiNo, Respuesta::No) != Respuesta::Si) return false;
  // A false from the hook ends the restore with no message, and despuesDeSustituir is not run.
  if (antesDeSustituir && !antesDeSustituir()) return false;
  const bool bien = booSustituir(origen, indice, error);
  // Runs after a failed swap too, and before the message, so the owner's part is finished by the
  // time the user reads the outcome.
  if (despuesDeSustituir) despuesDeSustituir();
  if (!bien) {
    informar(titulo, texto(10)
                         .arg(error));
    return false;
  }
  informar(titulo, texto(11));
  return true;
}

bool CopiaSeguridad::booRestaurarCopia(const QString& rutaCopia, const QString& p_strBaseDefiniciones,
                                       QString& error) {
  ArchivoCopia::Indice indice;
  if (!booComprobar(rutaCopia, p_strBaseDefiniciones, indice, error)) return false;
  if (antesDeSustituir && !antesDeSustituir()) {
    error = texto(12);
    return false;
  }
  const bool bien = booSustituir(rutaCopia, indice, error);
  if (despuesDeSustituir) despuesDeSustituir();
  return bien;
}

// Works in stages: hold the current .S03 files, extract into nueva, move each current item to
// anterior and the new one into its place, then either share the result or undo the moves. A
// return before the first rename leaves the current items where they were.
bool CopiaSeguridad::booSustituir(const QString& rutaCopia, const ArchivoCopia::Indice& indice,
                                  QString& error) const {
  const QString nativa = rutaNativa(carpetaTrabajo_);
  const QDir trabajo(nativa);
  // Created inside the work folder so that the later renames stay on one file system; renaming a
  // folder across file systems can fail.
  QTemporaryDir nueva(trabajo.filePath(QStringLiteral(".restaurando-XXXXXX")));
  if (!nueva.isValid()) {
    error = texto(13)
                .arg(nativa);
    return false;
  }
  // No declaration is replaced under a program that has it open; the others
  // are held until the swap is over, so that nobody opens one meanwhile.
  std::vector<std::unique_ptr<BloqueoDeclaracion>> retenidas;
  const QString datosActuales = entradaEn(trabajo, kDatos);
  QDirIterator declaraciones(datosActuales, {QStringLiteral("*.S03")}, QDir::Files | QDir::Hidden,
                             QDirIterator::Subdirectories);
  while (declaraciones.hasNext()) {
    const QString ruta = declaraciones.next();
    auto bloqueo = std::make_unique<BloqueoDeclaracion>();
    // One declaration in use stops the whole restore; returning here destroys the locks already
    // collected in retenidas. The holder goes on a second line when it is known.
    if (const UsoDeclaracion uso = retenerDeclaracion(*bloqueo, ruta); uso.booEnUso) {
      error = texto(14)
                  .arg(QDir(datosActuales).relativeFilePath(ruta)) +
              (uso.strTitular.isEmpty() ? QString() : u'\n' + uso.strTitular);
      return false;
    }
    retenidas.push_back(std::move(bloqueo));
  }
  if (!ArchivoCopia(idioma_).booExtraer(rutaCopia, indice, nueva.path(), error)) return false;

  // What the backup replaces: the declarations folder always, the work
  // database when the backup holds one.
  QStringList nombres{kDatos};
  for (const ArchivoCopia::Entrada& e : indice.entradas)
    if (e.strRuta == indice.strBaseTrabajo) nombres.append(indice.strBaseTrabajo);

  QTemporaryDir anterior(trabajo.filePath(QStringLiteral(".anterior-XXXXXX")));
  if (!anterior.isValid()) {
    error = texto(13)
                .arg(nativa);
    return false;
  }
  // The previous files stay until the swap is complete.
  anterior.setAutoRemove(false);
  // Each rename is recorded only after it succeeded, so the undo touches just what was done. If
  // the folder has been swapped and the old database set aside when moving the new database in
  // fails, hechos holds three moves, and the undo takes them back from the third to the first.
  QList<Movimiento> hechos;
  bool bien = true;
  for (const QString& nombre : std::as_const(nombres)) {
    const QString actual = entradaEn(trabajo, nombre);
    if (existe(actual)) {
      const QString aparte = QDir(anterior.path()).filePath(nombre);
      if (!QDir().rename(actual, aparte)) {
        bien = false;
        break;
      }
      hechos.append({actual, aparte});
    }
    const QString destino = trabajo.filePath(nombre);
    if (!QDir().rename(QDir(nueva.path()).filePath(nombre), destino)) {
      bien = false;
      break;
    }
    hechos.append({QDir(nueva.path()).filePath(nombre), destino});
  }
  if (bien) {
    // From here on the destructor of anterior deletes the previous files when the function
    // returns.
    anterior.setAutoRemove(true);
    // Made in a folder of this program's own: shared again, as everything
    // the program makes in the work folder.
    for (const QString& nombre : std::as_const(nombres)) {
      const QString puesto = trabajo.filePath(nombre);
      compartirComoSuCarpeta(puesto);
      QDirIterator dentro(puesto, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
      while (dentro.hasNext()) compartirComoSuCarpeta(dentro.next());
    }
    return true;
  }

  bool deshecho = true;
  // Newest first: the new item has to leave its place before the old one can return to it. The
  // rename stands before the && so that it is tried even after an earlier one failed.
  for (auto it = hechos.crbegin(); it != hechos.crend(); ++it)
    deshecho = QDir().rename(it->hasta, it->desde) && deshecho;
  if (deshecho) {
    // Every old item is back, so the folder set aside is empty and can go. Otherwise it stays on
    // disk, and text 16 receives its path so that the files can be found.
    anterior.setAutoRemove(true);
    error = texto(15)
                .arg(nativa);
  } else {
    error = texto(16)
                .arg(nativa, anterior.path());
  }
  return false;
}

}  // namespace quelt
