#pragma once

#include <QString>

namespace quelt {

// The folder picker: the system's folder dialog, asked for through the
// user-interaction service, starting at the root of the file system.
class F_SELECDIRECT {
 public:
  // Shows the picker modally.
  void exec();

  bool booAceptado() const { return booAceptado_; }
  // The chosen folder as this system writes it.
  QString strPath() const { return strPath_; }

 private:
  bool booAceptado_ = false;
  QString strPath_;
};

}  // namespace quelt
