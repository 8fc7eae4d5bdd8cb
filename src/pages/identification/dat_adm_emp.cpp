/*
 * Names the page member that the dialog's constructor hands to DialogoCaja.
 */
#include "pages/identification/dat_adm_emp.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString DAT_ADM_EMP::kAdministrador = u"strAdministrador"_s;

}  // namespace quelt
