// Checks of the dialog and menu templates of a language library: the
// controls the programs rely on (id, class, style, text, tab order), that
// the window layer builds them, and that the layout stays inside the
// dialog without controls on top of each other.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "language_library_session.h"

namespace pmres_test {

// Which builds carry a control.
constexpr int both = 3, english_only = 1, german_only = 2;

struct control_row {
  int builds;
  USHORT id;
  unsigned cls;
  ULONG style;          // bits that must be set
  const char* english;  // UTF-8; nullptr: any text
  const char* german;   // nullptr: as English
  ULONG absent = 0;     // bits that must not be set
};
inline control_row row(USHORT id, unsigned cls, ULONG style, const char* en = nullptr,
                       const char* de = nullptr) {
  return {both, id, cls, style, en, de};
}
inline control_row only(int builds, control_row r) {
  r.builds = builds;
  return r;
}
inline control_row without(ULONG bits, control_row r) {
  r.absent |= bits;
  return r;
}

// Control kinds as the templates name them, with the style bits they imply.
inline control_row text(USHORT id, const char* en, const char* de = nullptr, ULONG extra = 0) {
  return row(id, ZPM_WC_STATIC, SS_TEXT | WS_VISIBLE | extra, en, de);
}
inline control_row centred(USHORT id, const char* en, const char* de = nullptr) {
  return text(id, en, de, DT_CENTER);
}
inline control_row group(USHORT id, const char* en, const char* de = nullptr, ULONG extra = 0) {
  return row(id, ZPM_WC_STATIC, SS_GROUPBOX | WS_VISIBLE | extra, en, de);
}
inline control_row push(USHORT id, const char* en, const char* de = nullptr, ULONG extra = 0) {
  return row(id, ZPM_WC_BUTTON, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE | extra, en, de);
}
inline control_row check(USHORT id, const char* en, const char* de = nullptr, ULONG extra = 0) {
  return row(id, ZPM_WC_BUTTON, BS_AUTOCHECKBOX | WS_VISIBLE | extra, en, de);
}
inline control_row entry(USHORT id, ULONG extra = WS_TABSTOP) {
  return row(id, ZPM_WC_ENTRYFIELD, ES_AUTOSCROLL | ES_MARGIN | WS_VISIBLE | extra, "");
}
inline control_row spin(USHORT id, ULONG extra = 0) {
  return row(id, ZPM_WC_SPINBUTTON,
             SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_MASTER | WS_TABSTOP | WS_VISIBLE | extra);
}
inline control_row image(USHORT id, ULONG kind, const char* resource) {
  return row(id, ZPM_WC_STATIC, kind | WS_VISIBLE, resource);
}

struct size_pair {
  short english_cx, english_cy, german_cx, german_cy;
};

struct menu_row {
  unsigned short level, id, style;
  const char* english;  // nullptr for a separator
  const char* german;
};

class template_session : public library_session {
 protected:
  // The template of dialog id: its size, frame, title and controls in
  // order; then the dialog as the window layer builds it from the library.
  void expect_dialog(USHORT id, size_pair size, ULONG frame_flags, const char* english_title,
                     const char* german_title, const std::vector<control_row>& rows) {
    SCOPED_TRACE("dialog " + std::to_string(id));
    const zpm_dialog_template* t = dialog(id);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cx, german() ? size.german_cx : size.english_cx);
    EXPECT_EQ(t->cy, german() ? size.german_cy : size.english_cy);
    EXPECT_EQ(t->frame_flags & frame_flags, frame_flags);
    if (frame_flags == 0) {
      EXPECT_EQ(t->frame_flags, 0u) << "a page has no frame controls";
    }
    if (english_title) {
      EXPECT_STREQ(t->title, pick(english_title, german_title ? german_title : english_title));
    }

    std::vector<control_row> expected;
    for (const control_row& r : rows)
      if (r.builds & (german() ? german_only : english_only)) expected.push_back(r);
    ASSERT_EQ(t->count, expected.size());
    for (unsigned i = 0; i < t->count; ++i) {
      const zpm_control_template& c = t->controls[i];
      const control_row& r = expected[i];
      SCOPED_TRACE("control " + std::to_string(i) + ", id " + std::to_string(r.id));
      EXPECT_EQ(c.id, r.id);
      EXPECT_EQ(c.cls, r.cls);
      EXPECT_EQ(c.style & r.style, r.style) << std::hex << c.style;
      EXPECT_EQ(c.style & r.absent, 0u) << std::hex << c.style;
      if (r.cls == ZPM_WC_STATIC || r.cls == ZPM_WC_BUTTON) {
        EXPECT_EQ(c.style & 0x0F, r.style & 0x0F) << "control kind";
      }
      const char* want = german() && r.german ? r.german : r.english;
      if (want) {
        EXPECT_STREQ(c.text, want);
      }
    }

    HWND dlg = load(id);
    ASSERT_NE(dlg, 0u);
    EXPECT_EQ(WinIsWindowVisible(dlg) != FALSE, (t->style & WS_VISIBLE) != 0)
        << "shown when the template says so";
    EXPECT_EQ(text_of(dlg), cp850(t->title));
    for (const control_row& r : expected) {
      HWND control = WinWindowFromID(dlg, r.id);
      ASSERT_NE(control, 0u) << "no control " << r.id;
      EXPECT_EQ(WinQueryWindowULong(control, QWL_STYLE) & r.style, r.style) << r.id;
      const char* want = german() && r.german ? r.german : r.english;
      bool image = want && want[0] == '#';
      if (want && !image) {
        EXPECT_EQ(text_of(control), cp850(want)) << r.id;
      }
    }
    expect_layout(*t);
  }

  // Every control inside the dialog, none over another (group boxes and
  // background rectangles hold others; a combination box only counts with
  // its field), and room for each text at the layer's 4 units a character.
  static void expect_layout(const zpm_dialog_template& t) {
    struct box { short x0, y0, x1, y1; USHORT id; };
    std::vector<box> solid;
    for (unsigned i = 0; i < t.count; ++i) {
      const zpm_control_template& c = t.controls[i];
      SCOPED_TRACE("control " + std::to_string(c.id));
      EXPECT_GE(c.x, 0);
      EXPECT_GE(c.y, 0);
      EXPECT_LE(c.x + c.cx, t.cx);
      EXPECT_LE(c.y + c.cy, t.cy);
      ULONG kind = c.style & 0x0F;
      bool container = c.cls == ZPM_WC_STATIC && (kind == SS_GROUPBOX || kind == SS_BKGNDRECT);
      if (!container) {
        short y0 = c.cls == ZPM_WC_COMBOBOX ? static_cast<short>(c.y + c.cy - 13) : c.y;
        solid.push_back({c.x, y0, static_cast<short>(c.x + c.cx), static_cast<short>(c.y + c.cy), c.id});
      }
      std::string shown = c.text ? cp850(c.text) : "";
      if (shown.empty() || shown[0] == '#') continue;
      int room = c.cx;
      if (c.cls == ZPM_WC_BUTTON) room -= (kind == BS_PUSHBUTTON) ? 6 : 12;
      if (kind == SS_GROUPBOX && c.cls == ZPM_WC_STATIC) room -= 8;
      EXPECT_LE(static_cast<int>(shown.size()) * 4, room) << c.text;
    }
    // A group box's text stands inside its top edge, a character high.
    for (unsigned i = 0; i < t.count; ++i) {
      const zpm_control_template& g = t.controls[i];
      if (g.cls != ZPM_WC_STATIC || (g.style & 0x0F) != SS_GROUPBOX || !g.text || !g.text[0]) continue;
      short label_y0 = static_cast<short>(g.y + g.cy - 8);
      for (const box& c : solid) {
        bool inside = c.x0 >= g.x && c.x1 <= g.x + g.cx && c.y0 >= g.y && c.y1 <= g.y + g.cy;
        EXPECT_FALSE(inside && c.y1 > label_y0) << "control " << c.id << " under the text of group " << g.id;
      }
      for (unsigned j = 0; j < t.count; ++j) {
        const zpm_control_template& h = t.controls[j];
        bool inner_group = j != i && h.cls == ZPM_WC_STATIC && (h.style & 0x0F) == SS_GROUPBOX &&
                           h.x >= g.x && h.x + h.cx <= g.x + g.cx && h.y >= g.y && h.y + h.cy <= g.y + g.cy;
        EXPECT_FALSE(inner_group && h.y + h.cy > label_y0) << "group " << h.id << " under the text of group " << g.id;
      }
    }
    for (size_t a = 0; a < solid.size(); ++a)
      for (size_t b = a + 1; b < solid.size(); ++b) {
        const box& p = solid[a];
        const box& q = solid[b];
        bool apart = p.x1 <= q.x0 || q.x1 <= p.x0 || p.y1 <= q.y0 || q.y1 <= p.y0;
        EXPECT_TRUE(apart) << "controls " << p.id << " and " << q.id << " overlap";
      }
  }

  // The notebook of a main window leaves its pages room beside its tabs
  // (the layer's tab row is a character and 10 pixels high, 4 more for the
  // border; headless cells are 6 x 16 pixels, 1.5 x 2 per dialog unit).
  void expect_pages_fit(USHORT main_id, USHORT notebook_id, const USHORT* pages, int count) {
    const zpm_dialog_template* t = dialog(main_id);
    ASSERT_NE(t, nullptr);
    const zpm_control_template* notebook = nullptr;
    for (unsigned i = 0; i < t->count; ++i)
      if (t->controls[i].id == notebook_id) notebook = &t->controls[i];
    ASSERT_NE(notebook, nullptr);
    int room_cx = notebook->cx * 6 / 4 - 4, room_cy = notebook->cy * 2 - (16 + 10) - 4;
    for (int i = 0; i < count; ++i) {
      const zpm_dialog_template* page = dialog(pages[i]);
      ASSERT_NE(page, nullptr) << pages[i];
      EXPECT_LE(page->cx * 6 / 4, room_cx) << "page " << pages[i];
      EXPECT_LE(page->cy * 2, room_cy) << "page " << pages[i];
    }
  }

  void expect_menu(USHORT id, const std::vector<menu_row>& rows) {
    const auto* m = static_cast<const zpm_menu_template*>(resource(RT_MENU, id));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->count, rows.size());
    for (unsigned i = 0; i < m->count; ++i) {
      const zpm_menu_item_template& item = m->items[i];
      const menu_row& r = rows[i];
      SCOPED_TRACE("menu item " + std::to_string(i));
      EXPECT_EQ(item.level, r.level);
      EXPECT_EQ(item.id, r.id);
      EXPECT_EQ(item.style, r.style);
      if (r.english) {
        EXPECT_STREQ(item.text, pick(r.english, r.german ? r.german : r.english));
        EXPECT_EQ(item.attribute, 0u);
      } else {
        EXPECT_EQ(item.attribute, MIA_DISABLED) << "a separator is a disabled line";
      }
    }
    // The window layer builds it into a frame.
    HWND frame = load(dialog_with_frame());
    ASSERT_NE(frame, 0u);
    HWND menu = WinLoadMenu(frame, module_, id);
    ASSERT_NE(menu, 0u);
    EXPECT_EQ(WinWindowFromID(frame, FID_MENU), menu);
  }

  // The icon as a picture of the library: not blank.
  void expect_icon(USHORT id) {
    const auto* image = static_cast<const zpm_image*>(resource(RT_POINTER, id));
    ASSERT_NE(image, nullptr) << "icon " << id;
    ASSERT_NE(image->pixels, nullptr);
    int painted = 0;
    for (int i = 0; i < image->cx * image->cy; ++i) painted += image->pixels[i] >> 24 ? 1 : 0;
    EXPECT_GT(painted, image->cx * image->cy / 4);
    EXPECT_NE(WinLoadPointer(HWND_DESKTOP, module_, id), 0u);
  }

 private:
  ULONG dialog_with_frame() {
    for (const zpm_resource* r = resources(); r && r->type != 0; ++r)
      if (r->type == RT_DIALOG && static_cast<const zpm_dialog_template*>(r->data)->frame_flags)
        return r->id;
    return 0;
  }
};

// A message-box export: the text it must show, its title and style.
struct box_case {
  const char* name;
  ULONG style;
  const char* english_text;
  const char* english_title;
  const char* german_text;
  const char* german_title;
};

}  // namespace pmres_test
