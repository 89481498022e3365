// A resource library like the language libraries: one dialog, exported
// through the resource table.
#include "pm/os2pm.h"

namespace {

const zpm_control_template controls[] = {
    {ZPM_WC_STATIC, 7101, "from the module", 4, 30, 90, 8, SS_TEXT | WS_VISIBLE},
    {ZPM_WC_BUTTON, DID_OK, "OK", 4, 4, 40, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_VISIBLE},
};
const zpm_dialog_template dialog = {7100, "Module", 0, 0, 100, 50, WS_VISIBLE, FCF_TITLEBAR, ZPM_CP_850,
                                    2, controls};

}  // namespace

extern "C" const zpm_resource zpm_resource_table[] = {{RT_DIALOG, 7100, &dialog}, {0, 0, nullptr}};
