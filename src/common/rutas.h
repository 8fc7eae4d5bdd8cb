#pragma once

#include <QString>

#include "common/resultado.h"

namespace quelt {

// Paths of the program are Windows-style texts with "\" as the only
// separator ("C:\DATOS\2003ABCD.S03", "MODIMP\_TAB\F_ENT_200.TXT"). The text
// operations below work on that form exactly; the file operations take it
// too and convert it at the file-system boundary with rutaNativa().

// --- Text operations -------------------------------------------------------

// Folder and name trimmed and joined with exactly one "\" between them; an
// empty folder gives the trimmed name, an empty name the folder with its
// closing "\". Only one leading "\" of the name is dropped.
QString strComponerRuta(const QString& carpeta, const QString& nombre);
// Up to and including the last "\" ("" without one).
QString strExtraerRuta(const QString& ruta);
// After the last "\" (the whole path without one, "" when it ends in "\").
QString strExtraerFichero(const QString& ruta);
// The file name without its extension ("" for ".INI", "A.B" for "A.B.TXT").
QString strExtraerNombre(const QString& ruta);
// After the last "." of the file name, without the dot; "" when the name
// has no "." or ends in one.
QString strExtraerExtension(const QString& ruta);
// The same folder and name with the extension replaced.
QString strCambiarExtension(const QString& ruta, const QString& extension);
// 1-based position of the last occurrence of caracter's first character in
// texto (case-sensitive); 0 when absent or when caracter is empty.
qint32 strBurcarCaracterDesdeElFinal(const QString& texto, const QString& caracter);

// --- File operations (program paths) ----------------------------------------
// None shows a message.

bool booExisteFichero(const QString& ruta);
bool booExisteDirectorio(const QString& ruta);
// Makes the file writable again (the read-only attribute of the program).
bool booQuitarAtributos(const QString& ruta);
// Deletes a file, read-only or not.
bool booBorrarFichero(const QString& ruta);
// Copies a file over the target (which is replaced atomically, so a failed
// copy leaves the old target whole) and keeps the source's modification
// time; inside a folder shared through its group the copy is shared too. A
// failure carries "Origen/Destino/Error" under the common module's title
// (falloComun) for the caller to show.
[[nodiscard]] Resultado booCopiarFichero(const QString& origen, const QString& destino);
// Creates one folder whose parent exists; false when it exists already.
// Inside a folder shared through its group, the new one is shared too.
bool booCrearDirectorio(const QString& ruta);
// The folder is there afterwards: it existed, this call made it, or another
// program made it at the same moment.
bool booAsegurarDirectorio(const QString& ruta);
// Creates every missing folder of the path, from the outside in; true when
// they all exist at the end. Also accepts a path that begins with "\".
bool booCrearRuta(const QString& ruta);

// The "Windows folder" (home of KZR.INI): the environment variable
// QUELT_WINDOWS_DIR, else the folder WINDOWS of the program folder; upper
// case and trimmed, as program path.
QString strDirectorioWindows();

// The program folder as program path: the executable's folder unless a
// test set another one.
QString strCarpetaPrograma();
// The folder "quelt2003" in this system user's data folder
// ($XDG_DATA_HOME, else ~/.local/share), as program path: the work folder
// of the default installation, which a rebuild of the program never touches.
QString strCarpetaDatosUsuario();
// Sets the program folder (a native or program path); an empty text goes
// back to the executable's folder.
void establecerCarpetaPrograma(const QString& carpeta);

// --- Boundary with the file system --------------------------------------------

// Turns a program path into a path for this system:
// - "\" (and "/") become "/"; repeated separators count as one;
// - a drive "X:" at the start is dropped and the rest taken from the root
//   ("C:\DATOS" is "/DATOS", "C:" is "/"); a leading "\" or "\\" is the root;
// - any other path stays relative to the current folder;
// - each component that does not exist with its exact name is looked up in
//   its folder without regard to case ("_HTML" finds "_Html"); when nothing
//   matches, the rest of the path is kept as written.
// A path found so is remembered while it is there and the folders looked in
// stay as they were, so that asking for it again lists no folder.
QString rutaNativa(const QString& rutaPrograma);
// The reverse: a path of this system written with "\".
QString rutaPrograma(const QString& rutaNativa);

}  // namespace quelt
