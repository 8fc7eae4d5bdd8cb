#include "common/esperaencurso.h"

namespace quelt {
namespace {

// The user interface has one thread: a plain counter will do.
int enCurso = 0;

}  // namespace

EsperaEnCurso::EsperaEnCurso() { ++enCurso; }

EsperaEnCurso::~EsperaEnCurso() { --enCurso; }

int EsperaEnCurso::intEnCurso() { return enCurso; }

}  // namespace quelt
