// Menus: the menu bar loaded from a module and the frame's system menu.
// Items live in the menu window; a submenu is a menu window of its own.
#include <cstring>
#include "model.h"

namespace zpm {
namespace {

// The menu (itself or a submenu below it) that holds item id.
window* holder(HWND menu, USHORT id, bool search, size_t& at) {
  // Searches this menu's own entries before any submenu, so an id used at both depths resolves to
  // the nearer one. When nothing matches, at is left as the caller set it and only the null result
  // tells.
  window* m = find(menu);
  if (!m) return nullptr;
  for (size_t i = 0; i < m->entries.size(); ++i)
    if (m->entries[i].item.id == id) {
      at = i;
      return m;
    }
  if (search)
    for (auto& e : m->entries)
      if (e.item.hwndSubMenu)
        if (window* h = holder(e.item.hwndSubMenu, id, true, at)) return h;
  return nullptr;
}

window& new_menu(HWND parent, HWND owner, USHORT id) {
  // A submenu's parent is the menu above it, but its owner is the frame at each depth.
  window& m = create(kind::menu, parent, owner, id, WS_VISIBLE);
  m.proc = menu_proc;
  return m;
}

void append(HWND menu, USHORT id, USHORT style, USHORT attr, HWND sub, const std::string& text) {
  menu_entry e;
  // The position is the entry count before the push, so the first item gets 0.
  e.item = MENUITEM{static_cast<SHORT>(find(menu)->entries.size()), style, attr, id, sub, 0};
  e.text = text;
  find(menu)->entries.push_back(e);
}

}  // namespace

HWND build_menu(const zpm_menu_template& t, HWND frame) {
  window& bar = new_menu(frame, frame, FID_MENU);
  std::vector<HWND> open{bar.hwnd};  // the menu at each level
  for (unsigned i = 0; i < t.count; ++i) {
    const zpm_menu_item_template& it = t.items[i];
    // With only the bar open the size is 1, so an item at level 1 (2 > 1) is dropped. It is
    // accepted once a level 0 submenu item has put its menu on the stack.
    if (it.level + 1u > open.size()) continue;  // a level without its submenu item
    // Going back to a shallower level closes the deeper menus: with bar and one submenu open, a
    // level 0 item cuts the stack to the bar and lands there.
    open.resize(it.level + 1u);
    HWND sub = 0;
    if (it.style & MIS_SUBMENU) sub = new_menu(open.back(), frame, it.id).hwnd;
    append(open.back(), it.id, it.style, it.attribute, sub, template_text(it.text, t.codepage));
    // Pushed only after the append, so the submenu's own item goes into the menu above it and the
    // items that follow go inside.
    if (sub) open.push_back(sub);
  }
  return bar.hwnd;
}

HWND create_system_menu(HWND frame) {
  window& m = new_menu(frame, frame, FID_SYSMENU);
  HWND menu = m.hwnd;
  // The outer menu holds a single bitmap item; the commands sit in this pull-down below it.
  HWND pull = new_menu(menu, frame, SC_SYSMENU).hwnd;
  append(menu, SC_SYSMENU, MIS_SUBMENU | MIS_BITMAP, 0, pull, "");
  // MIS_SYSCOMMAND is what makes choose_menu_item report these items as WM_SYSCOMMAND.
  const USHORT sys = MIS_TEXT | MIS_SYSCOMMAND;
  append(pull, SC_RESTORE, sys, 0, 0, "~Restore");
  append(pull, SC_MOVE, sys, 0, 0, "~Move");
  append(pull, SC_SIZE, sys, 0, 0, "~Size");
  append(pull, SC_MINIMIZE, sys, 0, 0, "Mi~nimize");
  append(pull, SC_MAXIMIZE, sys, 0, 0, "Ma~ximize");
  append(pull, 0, MIS_SEPARATOR, 0, 0, "");
  append(pull, SC_CLOSE, sys, 0, 0, "~Close");
  return menu;
}

MRESULT menu_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  window* m = find(hwnd);
  if (!m) return nullptr;
  size_t at = 0;
  // These two readings of mp1 fit only the messages of the second switch. The first switch handles
  // those where mp1 is a pointer or a position, or that need no item.
  USHORT id = SHORT1FROMMP(mp1);
  bool search = SHORT2FROMMP(mp1) != 0;
  switch (msg) {
    case MM_INSERTITEM: {
      auto* item = static_cast<MENUITEM*>(mp1);
      if (!item) return MRFROMLONG(static_cast<ULONG>(MIT_ERROR));
      menu_entry e{*item, mp2 ? static_cast<const char*>(mp2) : ""};
      auto& v = m->entries;
      // A negative position or one past the end appends: with 3 items, -1 and 7 both give 3, while
      // 1 puts the new item before the old second one.
      size_t pos = (item->iPosition < 0 || static_cast<size_t>(item->iPosition) > v.size())
                       ? v.size() : static_cast<size_t>(item->iPosition);
      e.item.iPosition = static_cast<SHORT>(pos);
      v.insert(v.begin() + static_cast<long>(pos), e);
      mark_dirty();
      return MRFROMLONG(static_cast<ULONG>(pos));
    }
    case MM_ITEMIDFROMPOSITION: {
      // Read as signed, so that 0xFFFF becomes -1 and is refused.
      LONG pos = static_cast<SHORT>(SHORT1FROMMP(mp1));
      if (pos < 0 || pos >= static_cast<LONG>(m->entries.size())) return MRFROMLONG(static_cast<ULONG>(MIT_ERROR));
      return MRFROMSHORT(m->entries[static_cast<size_t>(pos)].item.id);
    }
    case MM_QUERYITEMCOUNT: return MRFROMLONG(static_cast<ULONG>(m->entries.size()));
    default: break;
  }
  window* h = holder(hwnd, id, search, at);
  switch (msg) {
    case MM_QUERYITEM: {
      if (!h || !mp2) return MRFROMLONG(FALSE);
      MENUITEM item = h->entries[at].item;
      // Later inserts and removals shift entries without touching their stored iPosition, so the
      // real index is filled in here.
      item.iPosition = static_cast<SHORT>(at);
      *static_cast<MENUITEM*>(mp2) = item;
      return MRFROMLONG(TRUE);
    }
    case MM_ITEMPOSITIONFROMID:
      // An item found in a submenu counts as absent, since its index would belong to another menu.
      return MRFROMLONG(h == m ? static_cast<ULONG>(at) : static_cast<ULONG>(MIT_NONE));
    case MM_DELETEITEM:
    case MM_REMOVEITEM:
      if (h) {
        // Only MM_DELETEITEM destroys the submenu; MM_REMOVEITEM leaves that window alive. The
        // handle must be read before the entry is erased.
        if (msg == MM_DELETEITEM && h->entries[at].item.hwndSubMenu) destroy(h->entries[at].item.hwndSubMenu);
        h->entries.erase(h->entries.begin() + static_cast<long>(at));
        mark_dirty();
      }
      return MRFROMLONG(h ? static_cast<ULONG>(m->entries.size()) : 0);
    case MM_SETITEMATTR:
      if (h) {
        USHORT mask = SHORT1FROMMP(mp2), data = SHORT2FROMMP(mp2);
        auto& a = h->entries[at].item.afAttribute;
        // Only bits in the mask change: attributes 3 with mask 1 and data 0 become 2.
        a = static_cast<USHORT>((a & ~mask) | (data & mask));
        mark_dirty();
      }
      return MRFROMLONG(h ? TRUE : FALSE);
    case MM_QUERYITEMATTR:
      return MRFROMSHORT(h ? static_cast<USHORT>(h->entries[at].item.afAttribute & SHORT1FROMMP(mp2)) : 0);
    case MM_SETITEMTEXT:
      if (h) h->entries[at].text = mp2 ? static_cast<const char*>(mp2) : "";
      mark_dirty();
      return MRFROMLONG(h ? TRUE : FALSE);
    case MM_QUERYITEMTEXT: {
      // mp1: id and buffer length.
      size_t pos = 0;
      // The upper half of mp1 is the buffer length here, not a search flag, so this lookup of its
      // own goes through submenus in each case.
      window* t = holder(hwnd, id, true, pos);
      char* buffer = static_cast<char*>(mp2);
      LONG max = SHORT2FROMMP(mp1);
      if (!t || !buffer || max <= 0) return MRFROMLONG(0);
      const std::string& text = t->entries[pos].text;
      // One byte is kept for the terminator: a 10 character text and a length of 5 copy 4
      // characters and return 4.
      LONG n = std::min<LONG>(static_cast<LONG>(text.size()), max - 1);
      std::memcpy(buffer, text.data(), static_cast<size_t>(n));
      buffer[n] = '\0';
      return MRFROMLONG(static_cast<ULONG>(n));
    }
    case MM_ISITEMVALID:
      return MRFROMLONG(h && !(h->entries[at].item.afAttribute & MIA_DISABLED) ? TRUE : FALSE);
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

// The item chosen, as PM reports it: WM_COMMAND, or WM_SYSCOMMAND for
// system-command items, to the frame.
bool choose_menu_item(HWND frame, USHORT id) {
  // The menu bar is asked first. If it holds the id but the item is disabled, the answer is false
  // and the system menu is not tried.
  for (USHORT fid : {FID_MENU, FID_SYSMENU}) {
    size_t at = 0;
    window* h = holder(WinWindowFromID(frame, fid), id, true, at);
    if (!h) continue;
    const MENUITEM& item = h->entries[at].item;
    if ((item.afAttribute & MIA_DISABLED) || (item.afStyle & (MIS_SUBMENU | MIS_SEPARATOR))) return false;
    ULONG msg = (item.afStyle & MIS_SYSCOMMAND) ? WM_SYSCOMMAND : WM_COMMAND;
    WinPostMsg(frame, msg, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    return true;
  }
  return false;
}

}  // namespace zpm

HWND WinLoadMenu(HWND frame, HMODULE hmod, ULONG id) {
  const zpm_menu_template* t = zpm::find_menu(hmod, id);
  // Checked before the old bar is destroyed, so a failed load leaves the frame's present menu in
  // place.
  if (!t || !zpm::find(frame)) {
    zpm::set_error(PMERR_RESOURCE_NOT_FOUND);
    return 0;
  }
  if (HWND old = WinWindowFromID(frame, FID_MENU)) zpm::destroy(old);
  return zpm::build_menu(*t, frame);
}
