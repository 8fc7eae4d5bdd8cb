#pragma once

namespace quelt {

// The hourglass pointer for the life of the object (only when the program
// has a screen; nothing in a program without windows).
class PunteroEspera {
 public:
  PunteroEspera();
  ~PunteroEspera();
  PunteroEspera(const PunteroEspera&) = delete;
  PunteroEspera& operator=(const PunteroEspera&) = delete;

 private:
  bool activo_ = false;
};

// The normal pointer for the life of the object while an hourglass is on:
// a message box or dialog is never shown under a wait cursor.
class PunteroNormal {
 public:
  PunteroNormal();
  ~PunteroNormal();
  PunteroNormal(const PunteroNormal&) = delete;
  PunteroNormal& operator=(const PunteroNormal&) = delete;

 private:
  bool activo_ = false;
};

}  // namespace quelt
