// The templates of stp_res, gathered into its resource table.
#pragma once
#include "pm/os2pm.h"

namespace stp {

extern const zpm_dialog_template product_info, main_window, flag_selection, editor_settings;
extern const zpm_dialog_template page_sysop, page_lists, page_full_list, page_new_list,
    page_special_list, page_misc1, page_misc2, page_misc3, page_unpack1, page_unpack2, page_virus,
    page_integrity, page_test1, page_test2;
extern const zpm_image editor_icon;

}  // namespace stp
