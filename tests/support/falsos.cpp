/*
 * Builds in memory the rows of the main menu, with captions in Spanish and Basque, so that shell
 * tests need no definitions database. Rows point to their parent by name and index, and parents
 * come before their children.
 */
#include "falsos.h"

namespace quelt::pruebas {

QList<DefinicionMenu> filasMenuPrincipal() {
  QList<DefinicionMenu> filas;
  int orden = 0;
  // `orden` is captured by reference, so each call takes the next number from 1 up; a row inserted
  // in the middle shifts all later ones.
  auto fila = [&](const char* nombre, int indice, const char* padre, int indicePadre,
                  const char* cas, const char* eus, const char* tag) {
    DefinicionMenu f;
    f.strGrupo = QStringLiteral("MAIN");
    f.strMenu = QString::fromLatin1(nombre);
    f.intIndice = indice;
    f.strPadre = QString::fromLatin1(padre);
    f.intIndicePadre = indicePadre;
    f.intOrden = ++orden;
    // Captions hold accented letters and are read as UTF-8; names and tags are plain ASCII, for
    // which Latin-1 is enough.
    f.strCaptionCas = QString::fromUtf8(cas);
    f.strCaptionEus = QString::fromUtf8(eus);
    f.strTag = QString::fromLatin1(tag);
    // Only the Spanish caption decides: separators, captioned "-", are visible, while the empty
    // rows start hidden.
    f.booVisible = f.strCaptionCas != u"";
    filas << f;
  };
  fila("mnuOpcion", 0, "", 0, "&Declaración _", "&Aitorpena _", "");
  fila("mnuDeclaracion", 0, "mnuOpcion", 0, "&Abrir _", "&Ireki _", "ABRIR");
  fila("mnuDeclaracion", 1, "mnuOpcion", 0, "-", "-", "");
  for (int i = 2; i <= 7; ++i) {
    // Index 2 gives ABRIR_MENU_01 and index 7 gives ABRIR_MENU_06. The array is a named variable
    // so that constData() stays valid during the call.
    const QByteArray tag = "ABRIR_MENU_0" + QByteArray::number(i - 1);
    fila("mnuDeclaracion", i, "mnuOpcion", 0, "", "", tag.constData());
  }
  fila("mnuDeclaracion", 8, "mnuOpcion", 0, "-", "-", "");
  fila("mnuDeclaracion", 9, "mnuOpcion", 0, "&Salir _", "&Irten _", "SALIR");
  fila("mnuOpcion", 1, "", 0, "&Utilidades _", "&Tresnak _", "");
  // The parent index matters because four rows are called mnuOpcion; 1 places this one under
  // Utilidades.
  fila("mnuUtils", 0, "mnuOpcion", 1, "&Idioma _", "&Hizkuntza _", "");
  fila("mnuIdioma", 0, "mnuUtils", 0, "&Castellano _", "&Gaztelania _", "IDIOMACAS");
  fila("mnuIdioma", 1, "mnuUtils", 0, "&Euskera _", "&Euskara _", "IDIOMAEUS");
  fila("mnuUtils", 1, "mnuOpcion", 1, "&Copias de seguridad _", "&Segurtasun kopiak _", "");
  fila("mnuCopia", 0, "mnuUtils", 1, "&Hacer _", "&Egin _", "");
  fila("mnuCopia", 1, "mnuUtils", 1, "&Restaurar _", "&Leheneratu _", "");
  fila("mnuOpcion", 2, "", 0, "&Otras opciones_", "&Beste aukera batzuk_", "");
  fila("mnuOpciones", 0, "mnuOpcion", 2, "&Escrito rectificación _", "&Zuzenketa idazkia _", "");
  fila("mnuOpciones", 1, "mnuOpcion", 2, "&Contestación a requerimiento _",
       "&Errekerimenduari erantzuna _", "");
  fila("mnuOpciones", 2, "mnuOpcion", 2, "&Recurso de reposición", "&Berraztertzeko errekurtsoa",
       "");
  fila("mnuOpcion", 3, "", 0, "&Ayuda _", "&Laguntza _", "");
  // mnuAyuda has no row with index 0, so look it up with 1.
  fila("mnuAyuda", 1, "mnuOpcion", 3, "&Atención a consultas_", "&Kontsulten arreta_",
       "ATCONSULTAS");
  return filas;
}

}  // namespace quelt::pruebas
