#pragma once

namespace quelt {

// A wait for a window in progress: a page waited for inside an event loop of
// its own, or a call that opens a page and resumes once it has closed. The
// shut-down waits until none is left: releasing the program under one would
// pull the declaration, the opener and the page from under the code that
// resumes when the wait ends.
class EsperaEnCurso {
 public:
  EsperaEnCurso();
  ~EsperaEnCurso();
  EsperaEnCurso(const EsperaEnCurso&) = delete;
  EsperaEnCurso& operator=(const EsperaEnCurso&) = delete;

  static int intEnCurso();
};

}  // namespace quelt
