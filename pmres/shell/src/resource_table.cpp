// The resource table of shl_res, through which the window layer finds the
// shell's dialogs, menu and icons.
#include "shell_templates.h"
#include "shl_res.h"

using namespace shl;

extern "C" const zpm_resource zpm_resource_table[] = {
    {RT_DIALOG, SHL_DLG_PRODINFO, &product_info},
    {RT_DIALOG, SHL_DLG_MAIN, &main_window},
    {RT_DIALOG, SHL_DLG_BOARDSEL, &board_selection},
    {RT_DIALOG, SHL_DLG_PAGE_BOARDS, &page_boards},
    {RT_DIALOG, SHL_DLG_LOADING, &loading_notice},
    {RT_DIALOG, SHL_DLG_PAGE_LISTS, &page_lists},
    {RT_DIALOG, SHL_DLG_PAGE_PICTURES, &page_pictures},
    {RT_DIALOG, SHL_DLG_PAGE_FILECHECK, &page_filecheck},
    {RT_DIALOG, SHL_DLG_PAGE_MISC, &page_misc},
    {RT_DIALOG, SHL_DLG_ALTLIST, &alternative_list},
    {RT_DIALOG, SHL_DLG_SETTINGS, &shell_settings},
    {RT_MENU, SHL_MENU_MAIN, &main_menu},
    {RT_POINTER, SHL_ICO_MAIN, &main_icon},
    {RT_POINTER, SHL_ICO_BOARDS, &boards_icon},
    {0, 0, nullptr},
};
