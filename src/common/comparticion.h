#pragma once

#include <QString>

namespace quelt {

// A network work folder is shared through its group: every workstation's user
// belongs to it and may write there. What the program makes inside a folder
// that its group may write (a file, a folder) is shared the same way: it takes
// the folder's group and is readable and writable by that group whatever the
// user's umask; a folder also hands its group on to what is made in it later
// (set-group-id). Inside a folder that its group may not write (a local
// installation) nothing changes. Failures are ignored: a file this user does
// not own keeps what its owner gave it.
void compartirComoSuCarpeta(const QString& rutaNativa);
// The same for a file this program has just opened (native path of it).
void compartirComoSuCarpeta(int descriptor, const QString& rutaNativa);

}  // namespace quelt
