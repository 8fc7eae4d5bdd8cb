#pragma once

namespace quelt {

// The hourglass pointer for as long as the object lives (only where there
// is a screen); the normal pointer comes back even when the work fails.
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
