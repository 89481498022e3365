/*
 * Creates the help instance from the program's constants and keeps its handle in the program state
 * for later help requests.
 */
#include "pmsupport/pm_help.h"

#include <string>

#include "pmsupport/pm_program.h"

HWND create_help() {
  pm_program_state& program = pm_program();
  // HELPINIT takes pointers to writable text, so both strings are copied; the copies have to live
  // until WinCreateHelpInstance has returned.
  std::string title = program.constants->help_title;
  std::string library = program.constants->help_library;
  HELPINIT init{};
  init.cb = 44;  // the record's size as help creators have always passed it
  init.pszTutorialName = nullptr;
  init.phtHelpTable = PHELPTABLE_FROM_ID(program.constants->help_table);
  init.hmodHelpTableModule = 0;  // the program's own resources
  init.hmodAccelActionBarModule = 0;
  init.idAccelTable = 0;
  init.idActionBar = 0;
  init.pszHelpWindowTitle = title.data();
  init.fShowPanelId = CMIC_HIDE_PANEL_ID;
  init.pszHelpLibraryName = library.data();
  // A failed creation leaves 0 here, which about_dlg_proc reads as no help.
  program.help = WinCreateHelpInstance(program.hab, &init);
  return program.help;
}

// The row of zeros ends each table and must stay last.
const HELPTABLE znsetup_help_table[] = {
    {300, nullptr, 200}, {100, nullptr, 1}, {1500, nullptr, 750}, {1400, nullptr, 700}, {0, nullptr, 0}};
const HELPTABLE znshell_help_table[] = {
    {300, nullptr, 100}, {4000, nullptr, 300}, {600, nullptr, 200}, {100, nullptr, 1}, {0, nullptr, 0}};
const HELPTABLE zncom_help_table[] = {
    {100, nullptr, 100}, {300, nullptr, 1}, {500, nullptr, 200}, {0, nullptr, 0}};
