// Dialog, control and icon ids of the installer's own resources.
#pragma once
#include "pm/os2pm.h"

// The templates name this icon by the text "#1000", so the number has to change in both places.
constexpr USHORT ZI_ICON = 1000;

constexpr USHORT ZI_DLG_LANGUAGE = 100;
constexpr USHORT ZI_LANG_NAME = 101, ZI_LANG_PURPOSE = 102, ZI_LANG_ASK_ENG = 104,
                 ZI_LANG_ASK_DEU = 105, ZI_LANG_ENGLISH = 106, ZI_LANG_GERMAN = 107;

constexpr USHORT ZI_DLG_SETTINGS_ENG = 200, ZI_DLG_SETTINGS_DEU = 400;
// Both languages share these ids, which lets one dialog procedure serve either template.
// ZI_SET_TMP is used in both despite its number; only the label beside it has an id for each
// language.
constexpr USHORT ZI_SET_DEST_LABEL = 201, ZI_SET_DEST = 202, ZI_SET_UPDATE = 203,
                 ZI_SET_DESKTOP = 204, ZI_SET_START = 205, ZI_SET_TMP_LABEL_ENG = 206,
                 ZI_SET_CONFIG = 207, ZI_SET_TMP_LABEL_DEU = 401, ZI_SET_TMP = 402;

constexpr USHORT ZI_DLG_PROGRESS_ENG = 300, ZI_DLG_PROGRESS_DEU = 500;
constexpr USHORT ZI_PROG_TO_LABEL = 301, ZI_PROG_ITEM_LABEL = 302, ZI_PROG_DEST = 303,
                 ZI_PROG_ITEM = 304;

constexpr USHORT ZI_DLG_NOTICE = 600;
constexpr USHORT ZI_NOTICE_TEXT = 601;

// The array has no size here; its end is marked by a row of zeros.
extern const zpm_resource installer_resources[];
