// Returning the failure, or a member of that name, is no showing.
Resultado leer() { return objeto.mostrar(); }
