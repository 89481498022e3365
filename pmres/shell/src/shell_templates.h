// The templates of shl_res, gathered into its resource table.
#pragma once
#include "pm/os2pm.h"

namespace shl {

extern const zpm_dialog_template product_info, main_window, board_selection, loading_notice,
    alternative_list, shell_settings;
extern const zpm_dialog_template page_boards, page_lists, page_pictures, page_filecheck, page_misc;
extern const zpm_menu_template main_menu;
extern const zpm_image main_icon, boards_icon;

}  // namespace shl
