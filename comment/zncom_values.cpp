/*
 * Holds the editor's single set of values, created on first use.
 */
#include "zncom_values.h"

zncom_values& zncom() {
  static zncom_values values;
  return values;
}
