#pragma once

namespace quelt {

// The waits for a window (a page, a wizard) running now, nested inside each
// other. Whatever pulls windows down (the shut-down) waits until none is
// running, so that no window goes while a wait further up still uses it.
int intEsperasEnCurso();

// Counts one wait for as long as it lives.
class EsperaEnCurso {
 public:
  EsperaEnCurso();
  ~EsperaEnCurso();
  EsperaEnCurso(const EsperaEnCurso&) = delete;
  EsperaEnCurso& operator=(const EsperaEnCurso&) = delete;
};

}  // namespace quelt
