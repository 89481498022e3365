// The resource table of stp_res, through which the window layer finds the
// editor's dialogs, notebook pages and icon.
#include "setup_templates.h"
#include "stp_res.h"

using namespace stp;

// Each row joins a resource type and an identifier to the address of a template or image, and the
// identifier is the one the dialog template was built with. The row of zeros ends the table, so
// new rows go above it. extern "C" gives the const array external linkage and an unmangled name,
// both needed to find it by name from outside.
extern "C" const zpm_resource zpm_resource_table[] = {
    {RT_DIALOG, STP_DLG_PRODINFO, &product_info},
    {RT_DIALOG, STP_DLG_MAIN, &main_window},
    {RT_DIALOG, STP_DLG_FLAGS, &flag_selection},
    {RT_DIALOG, STP_DLG_SETTINGS, &editor_settings},
    {RT_DIALOG, STP_DLG_PAGE_SYSOP, &page_sysop},
    {RT_DIALOG, STP_DLG_PAGE_LISTS, &page_lists},
    {RT_DIALOG, STP_DLG_PAGE_FULL, &page_full_list},
    {RT_DIALOG, STP_DLG_PAGE_NEW, &page_new_list},
    {RT_DIALOG, STP_DLG_PAGE_SPECIAL, &page_special_list},
    {RT_DIALOG, STP_DLG_PAGE_MISC1, &page_misc1},
    {RT_DIALOG, STP_DLG_PAGE_MISC2, &page_misc2},
    {RT_DIALOG, STP_DLG_PAGE_MISC3, &page_misc3},
    {RT_DIALOG, STP_DLG_PAGE_UNPACK1, &page_unpack1},
    {RT_DIALOG, STP_DLG_PAGE_UNPACK2, &page_unpack2},
    {RT_DIALOG, STP_DLG_PAGE_VIRUS, &page_virus},
    {RT_DIALOG, STP_DLG_PAGE_INTEGRITY, &page_integrity},
    {RT_DIALOG, STP_DLG_PAGE_TEST1, &page_test1},
    {RT_DIALOG, STP_DLG_PAGE_TEST2, &page_test2},
    {RT_POINTER, STP_ICO_MAIN, &editor_icon},
    {0, 0, nullptr},
};
