// Finding templates, menus, icons and help tables in the resource table a
// module exports.
#include <vector>
#include "model.h"
#include "os2base/codepage.h"
#include "os2base/modules.h"

namespace zpm {
namespace {

// Finds dialogs, menus, images and help tables by type and id in the table a module exports under
// a fixed symbol, or for module 0 in the one given to zpm_set_program_resources. That table must
// be set before the program's own resources are looked up. Images loaded as pointers are also
// listed, and their handles index that list.
const zpm_resource* program_table = nullptr;

const zpm_resource* table_of(HMODULE hmod) {
  if (hmod == 0) return program_table;
  void* address = nullptr;
  if (DosQueryProcAddr(hmod, 0, ZPM_RESOURCE_TABLE_SYMBOL, &address) != NO_ERROR) return nullptr;
  return static_cast<const zpm_resource*>(address);
}

const void* find_resource(HMODULE hmod, ULONG type, ULONG id) {
  // An entry of type 0 ends the table, and the first match wins; a missing table finds nothing.
  for (const zpm_resource* r = table_of(hmod); r && r->type != 0; ++r)
    if (r->type == type && r->id == id) return r->data;
  return nullptr;
}

std::vector<const zpm_image*>& pointers() {
  static std::vector<const zpm_image*> p;
  return p;
}

}  // namespace

const zpm_dialog_template* find_dialog(HMODULE hmod, ULONG id) {
  return static_cast<const zpm_dialog_template*>(find_resource(hmod, RT_DIALOG, id));
}
const zpm_menu_template* find_menu(HMODULE hmod, ULONG id) {
  return static_cast<const zpm_menu_template*>(find_resource(hmod, RT_MENU, id));
}
const zpm_image* find_image(HMODULE hmod, ULONG type, ULONG id) {
  return static_cast<const zpm_image*>(find_resource(hmod, type, id));
}
const HELPTABLE* find_help_table(HMODULE hmod, ULONG id) {
  return static_cast<const HELPTABLE*>(find_resource(hmod, RT_HELPTABLE, id));
}

const zpm_image* pointer_image(HPOINTER p) {
  // Handles are list positions plus one, which leaves 0 to mean no pointer.
  return p >= 1 && p <= pointers().size() ? pointers()[p - 1] : nullptr;
}

std::string template_text(const char* text, unsigned codepage) {
  if (!text) return {};
  // Code page 0 counts as UTF-8; text in another code page passes through unconverted.
  if (codepage == 0 || codepage == ZPM_CP_UTF8) return os2::utf8_to_cp850(text);
  return text;
}

// Handles of icons stay valid for the program's life; the images are
// static data of their modules.
HPOINTER load_pointer(HMODULE hmod, ULONG type, ULONG id) {
  const zpm_image* img = find_image(hmod, type, id);
  if (!img) return 0;
  // Loading the same image again returns its first handle, so the list does not grow.
  for (size_t i = 0; i < pointers().size(); ++i)
    if (pointers()[i] == img) return static_cast<HPOINTER>(i + 1);
  pointers().push_back(img);
  return static_cast<HPOINTER>(pointers().size());
}

}  // namespace zpm

extern "C" void zpm_set_program_resources(const zpm_resource* table) { zpm::program_table = table; }

HPOINTER WinLoadPointer(HWND, HMODULE hmod, ULONG id) {
  HPOINTER p = zpm::load_pointer(hmod, RT_POINTER, id);
  if (!p) zpm::set_error(PMERR_RESOURCE_NOT_FOUND);
  return p;
}

// Only checks the handle; the entry stays, since other loads of the image share it.
BOOL WinDestroyPointer(HPOINTER p) { return zpm::pointer_image(p) ? TRUE : FALSE; }
