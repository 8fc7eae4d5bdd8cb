#pragma once

#include <QString>

namespace quelt {

// Tells whether another copy of the program runs from the same program
// folder. The running copy holds an advisory lock on a small file of that
// folder for its whole life; the system drops the lock when the process
// ends in any way, so a crashed copy never blocks the next start.
class InstanciaUnica {
 public:
  // The lock file as native path.
  explicit InstanciaUnica(QString fichero);
  ~InstanciaUnica();

  InstanciaUnica(const InstanciaUnica&) = delete;
  InstanciaUnica& operator=(const InstanciaUnica&) = delete;

  // Takes the lock. False only when another process holds it; a folder
  // where the file cannot be made at all lets the program run (nothing
  // could be told there).
  bool booAdquirir();
  bool booAdquirida() const { return descriptor_ >= 0; }
  // Lets the lock go (also done by the destructor).
  void liberar();

 private:
  QString fichero_;
  int descriptor_ = -1;
};

}  // namespace quelt
