/*
 * Supplies the English texts as shl::texts, the object the exports read whatever the language. The
 * header is needed for linkage too: without its extern declaration the const object would be local
 * to this source.
 */
#include "shell_texts.h"

namespace shl {

// The first page tab stays empty so that page n reads page_tabs[n]: page 1 gives "Boardselection".
// get_page_tab cuts a tab to SHL_TAB_TEXT_SIZE - 1 bytes.
const shell_texts texts = {
    {"Helpfile not found !!!\nNo help available !!!", "ZNShell"},
    {"Are you sure you want to quit?", "Quit"},
    {"Are you sure you want to reset ?\nAll selections will be lost !", "Reset"},
    {"Too many boards selected !!\nMaximum number is 200 !!\n", "Selectionerror"},
    {"Are you sure you want to cancel ?\nAll changes will be lost !", "Cancel"},
    {"File %s already exists !!\nOverwrite ?", "ZNShell - Save Settings"},
    {"Unable to create File %s !!", "ZNShell - Save Settings"},
    {"Unable to open File %s", "ZNShell - Load Settings"},
    {"Settingsfile with to old version !!\nIgnoring contents !!", "ZNShell - Load Settings"},
    {"Error while executing Zarno !!\nErrorcode is %d", "Zarno-Execution"},
    {"Zarno executed succesfully !!", "Zarno-Execution"},
    {"Please close Zarno-Window yourself !!", "Zarno-Execution"},
    "ZNShell - Version ",
    ", for Zarno V",
    {"", "Boardselection", "Lists", "Pictures", "Filechecking", "Misc"},
    "Press Enter to close this window",
    {{"Thanks to Hanna Berger", "for testing on her BBS"},
     {"Thanks to Tomas Lindqvist", "for the board selection ideas"}},
};

}  // namespace shl
