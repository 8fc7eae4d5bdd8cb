/*
 * Keeps an ordered list of declaration files with their descriptions, loaded from the INI by the
 * constructor and saved by the destructor. Loading and registering both go through AgregarEntrada,
 * which normalises the file name and prevents duplicates. The list may grow beyond kEntradasMenu,
 * but only its first six entries reach the menu and the INI. CargarMenu also prunes entries whose
 * file is missing, so entry numbers can shift after it.
 */
#include "shell/logic/clsgestorultimasdec.h"

#include "common/textosprograma.h"
#include "controls/logic/iniusuario.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "sibling/iventanaprincipal.h"

namespace quelt {
namespace {

const QString kSeccion = QStringLiteral("Declaraciones");
const QString kMenu = QStringLiteral("mnuDeclaracion");
// Menu items: 2 to 7 the entries, 8 the separator after them.
constexpr int kPrimerElemento = 2;
constexpr int kSeparador = 8;

}  // namespace

clsGestorUltimasDec::clsGestorUltimasDec(QString strFicheroIni, QString strCarpetaTrabajo)
    : strFicheroIni_(std::move(strFicheroIni)), strCarpetaTrabajo_(std::move(strCarpetaTrabajo)) {
  Cargar();
}

// Changes made during the run stay in memory until this point; nothing else calls Guardar.
clsGestorUltimasDec::~clsGestorUltimasDec() { Guardar(); }

void clsGestorUltimasDec::NombresClaveIni(int i, QString& strClaveFichero,
                                          QString& strClaveDescripcion) {
  strClaveFichero = QStringLiteral("Fichero") + QString::number(i);
  strClaveDescripcion = QStringLiteral("Descripcion") + QString::number(i);
}

void clsGestorUltimasDec::Cargar() {
  entradas_.clear();
  leidos_.clear();
  for (int i = 1; i <= kEntradasMenu; ++i) {
    QString claveFichero, claveDescripcion;
    NombresClaveIni(i, claveFichero, claveDescripcion);
    const QString fichero = strLeerIni(strFicheroIni_, kSeccion, claveFichero, QString());
    const QString descripcion = strLeerIni(strFicheroIni_, kSeccion, claveDescripcion, QString());
    // The raw values are kept, before trimming and upper-casing, so a name changed by normalising
    // makes Guardar see a difference and rewrite the section.
    leidos_.append({claveFichero, fichero});
    leidos_.append({claveDescripcion, descripcion});
    // Appending keeps the INI's order. Incomplete slots are skipped, so with only slots 1 and 3
    // filled the third becomes entry 2.
    AgregarEntrada(fichero, descripcion, false);
  }
}

// Lists the keys in the same order in which Cargar fills leidos_, because Guardar compares the two
// lists element by element. Unused slots get empty values, which overwrite what a longer list left
// in the INI.
clsGestorUltimasDec::ValoresIni clsGestorUltimasDec::valoresIni() const {
  ValoresIni valores;
  for (int i = 1; i <= kEntradasMenu; ++i) {
    QString claveFichero, claveDescripcion;
    NombresClaveIni(i, claveFichero, claveDescripcion);
    const bool hay = i <= entradas_.size();
    valores.append({claveFichero, hay ? entradas_.at(i - 1).FICHERO : QString()});
    valores.append({claveDescripcion, hay ? entradas_.at(i - 1).DESCRIPCION : QString()});
  }
  return valores;
}

void clsGestorUltimasDec::Guardar() {
  // A key the INI lacks reads as empty: a section that says what is kept
  // already is not written again.
  const ValoresIni valores = valoresIni();
  if (valores == leidos_) return;
  // Every entry in one replacement of the file: the program's end does not
  // wait for a dozen.
  if (!EscribirIni(strFicheroIni_, kSeccion, valores))
    informar(strTextoPrograma(QStringLiteral("PROGRAMA"), 22),
             strTextoPrograma(QStringLiteral("PROGRAMA"), 23).arg(strFicheroIni_));
}

void clsGestorUltimasDec::ComprobarDeclaraciones() {
  const QString carpeta = strComponerRuta(strCarpetaTrabajo_, QStringLiteral("DATOS"));
  // Runs from the end so that a removal does not shift the entries still to be checked.
  for (qsizetype i = entradas_.size() - 1; i >= 0; --i) {
    if (!booExisteFichero(strComponerRuta(carpeta, entradas_.at(i).FICHERO))) entradas_.removeAt(i);
  }
}

void clsGestorUltimasDec::AgregarEntrada(const QString& strFichero, const QString& strDescripcion,
                                         bool booDelante) {
  if (strFichero.isEmpty() || strDescripcion.isEmpty()) return;
  // Names are stored and compared in this form, so "a.dat" and " A.DAT " are the same entry.
  const QString clave = strFichero.trimmed().toUpper();
  if (clave.isEmpty()) return;
  // One match at most can exist, since each addition removes the earlier one; the new description
  // replaces the old.
  for (qsizetype i = 0; i < entradas_.size(); ++i) {
    if (entradas_.at(i).FICHERO == clave) {
      entradas_.removeAt(i);
      break;
    }
  }
  const Entrada nueva{clave, strDescripcion};
  if (booDelante && !entradas_.isEmpty()) {
    entradas_.prepend(nueva);
  } else {
    entradas_.append(nueva);
  }
}

void clsGestorUltimasDec::RegistrarDeclaracion(const QString& p_strFichero,
                                               const QString& p_strDescripcion) {
  AgregarEntrada(p_strFichero, p_strDescripcion, true);
}

void clsGestorUltimasDec::ObtenerDatos(qint16 p_intEntrada, QString& p_strFichero,
                                       QString& p_strDescripcion) const {
  // Cleared before the range check, so a number out of range leaves no old text in the caller's
  // strings.
  p_strFichero.clear();
  p_strDescripcion.clear();
  if (p_intEntrada < 1 || p_intEntrada > entradas_.size()) return;
  p_strFichero = entradas_.at(p_intEntrada - 1).FICHERO;
  p_strDescripcion = entradas_.at(p_intEntrada - 1).DESCRIPCION;
}

QString clsGestorUltimasDec::strObtenerDeclaracion(qint16 p_intEntrada) const {
  QString fichero, descripcion;
  ObtenerDatos(p_intEntrada, fichero, descripcion);
  return fichero;
}

void clsGestorUltimasDec::EliminarEntrada(qint16 p_intEntrada) {
  if (p_intEntrada < 1 || p_intEntrada > entradas_.size()) return;
  entradas_.removeAt(p_intEntrada - 1);
}

void clsGestorUltimasDec::CargarMenu(iVentanaPrincipal& p_Form) {
  ComprobarDeclaraciones();
  for (int i = 1; i <= kEntradasMenu; ++i) {
    if (i <= entradas_.size()) {
      // The company's name is shown as written: "&" is not an access key.
      QString descripcion = entradas_.at(i - 1).DESCRIPCION;
      descripcion.replace(u'&', QStringLiteral("&&"));
      // Entry 1 goes to item 2 and entry 6 to item 7, just before the separator.
      p_Form.PonerMenu(kMenu, i + kPrimerElemento - 1,
                       QString::number(i) + QStringLiteral(".- ") + descripcion, true);
    } else {
      p_Form.PonerMenu(kMenu, i + kPrimerElemento - 1, QString(), false);
    }
  }
  p_Form.VerMenu(kMenu, kSeparador, !entradas_.isEmpty());
}

}  // namespace quelt
