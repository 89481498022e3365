/* Resources as data: dialog templates, menus, help tables, icons and
 * bitmaps that a module (a language library, or the program itself)
 * exports for the window layer.
 *
 * A module exports one table under the name ZPM_RESOURCE_TABLE_SYMBOL:
 * an array of zpm_resource rows ended by a row whose type is 0. The window
 * layer finds it with DosQueryProcAddr in the module that DosLoadModule
 * returned; module 0 (the program itself) is the table the program gives
 * to zpm_set_program_resources.
 *
 * Plain C so that any library can carry it without the window layer. */
#ifndef ZPM_RESOURCES_H
#define ZPM_RESOURCES_H

#ifdef __cplusplus
extern "C" {
#endif

#define ZPM_RESOURCE_TABLE_SYMBOL "zpm_resource_table"

/* Resource types (the values PM gives them). */
#define RT_POINTER 1u
#define RT_BITMAP 2u
#define RT_MENU 3u
#define RT_DIALOG 4u
#define RT_HELPTABLE 18u

/* Window classes of controls in a template. */
#define ZPM_WC_FRAME 1u
#define ZPM_WC_COMBOBOX 2u
#define ZPM_WC_BUTTON 3u
#define ZPM_WC_STATIC 5u
#define ZPM_WC_ENTRYFIELD 6u
#define ZPM_WC_LISTBOX 7u
#define ZPM_WC_MLE 10u
#define ZPM_WC_SPINBUTTON 32u
#define ZPM_WC_NOTEBOOK 40u

/* Code page of the texts of a template. Templates of our language
 * libraries are written in UTF-8 source and become code page 850 in the
 * window model; 850 and 437 texts are taken byte for byte. */
#define ZPM_CP_UTF8 1208u
#define ZPM_CP_850 850u
#define ZPM_CP_437 437u

/* One control: class, id, text, position of its lower-left corner and
 * size in dialog units (origin lower left of the dialog), style
 * (WS_* | class styles). A static icon or bitmap names its resource as
 * "#id" in text. */
typedef struct zpm_control_template {
  unsigned cls;
  unsigned short id;
  const char* text;
  short x, y, cx, cy;
  unsigned long style;
} zpm_control_template;

/* One dialog: its controls follow in template order, which is also the
 * tab order. frame_flags are FCF_* (title bar, system menu, ...). */
typedef struct zpm_dialog_template {
  unsigned short id;
  const char* title;
  short x, y, cx, cy;
  unsigned long style;        /* WS_* | FS_* */
  unsigned long frame_flags;  /* FCF_* */
  unsigned codepage;          /* ZPM_CP_*; 0 means UTF-8 */
  unsigned count;
  const zpm_control_template* controls;
} zpm_dialog_template;

/* One menu item. level 0 items stand in the bar; an item of level n+1
 * belongs to the submenu opened by the nearest item of level n above it
 * (which carries MIS_SUBMENU). */
typedef struct zpm_menu_item_template {
  unsigned short level;
  unsigned short id;
  unsigned short style;       /* MIS_* */
  unsigned short attribute;   /* MIA_* */
  const char* text;
} zpm_menu_item_template;

typedef struct zpm_menu_template {
  unsigned short id;
  unsigned codepage;
  unsigned count;
  const zpm_menu_item_template* items;
} zpm_menu_template;

/* An icon or bitmap: cx * cy pixels 0xAARRGGBB, top row first; pixels may
 * be 0 for a placeholder drawn as a frame. */
typedef struct zpm_image {
  unsigned short cx, cy;
  const unsigned* pixels;
} zpm_image;

/* Help table row: application window id -> extended help panel. The
 * table ends with a row whose idAppWindow is 0. */
typedef struct HELPTABLE {
  unsigned short idAppWindow;
  const void* phstHelpSubTable;
  unsigned short idExtPanel;
} HELPTABLE;
typedef HELPTABLE* PHELPTABLE;

typedef struct zpm_resource {
  unsigned type;              /* RT_*; 0 ends the table */
  unsigned id;
  const void* data;           /* zpm_dialog_template, zpm_menu_template,
                                 zpm_image or HELPTABLE[] */
} zpm_resource;

/* Gives the program's own resources (module 0). */
void zpm_set_program_resources(const zpm_resource* table);

/* The labels of the message boxes' buttons and of the file dialog in the
 * program's language (UTF-8). The language library sets them when it is
 * loaded; until then they are English. The texts are copied; a null
 * pointer keeps a label as it is. */
typedef struct zpm_box_labels {
  const char *ok, *cancel, *yes, *no, *retry, *abort, *ignore, *enter;
  const char *help, *file_name, *directories, *files;
  const char *contents, *index;  /* the help window's two lists */
} zpm_box_labels;
void zpm_set_box_labels(const zpm_box_labels* labels);

#ifdef __cplusplus
}
#endif
#endif
