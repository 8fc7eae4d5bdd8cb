#include "common/esperasencurso.h"

namespace quelt {
namespace {

// One user-interface thread: a plain counter.
int enCurso = 0;

}  // namespace

int intEsperasEnCurso() { return enCurso; }

EsperaEnCurso::EsperaEnCurso() { ++enCurso; }

EsperaEnCurso::~EsperaEnCurso() { --enCurso; }

}  // namespace quelt
