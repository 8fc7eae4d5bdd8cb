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

}  // namespace quelt
