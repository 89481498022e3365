// The comment editor end to end, headless: loading, editing, saving and the
// quit flow, with the picture's bytes checked after each save.
#include <sys/stat.h>

#include <algorithm>

#include <filesystem>
#include <functional>

#include "jpeg_fixture.h"
#include "os2base/drives.h"
#include "pmsupport/pm_program.h"
#include "zncom_session.h"
#include "zncom_values.h"

namespace {

using namespace jpeg_fixture;

constexpr USHORT cmd_quit = 105, cmd_select = 106, cmd_save = 107, cmd_save_as = 109;

class zncom_edit_test : public zncom_session {
 protected:
  std::string picture_path(const char* name, const std::string& bytes) {
    const std::string path = pics() + "/" + name;
    zt::write_bytes(path, bytes);
    return path;
  }
  HWND comment_control() { return WinWindowFromID(main_dialog(), 102); }
  // The picture as the editor stores it: the new comment right before the
  // frame header, everything else as it was.
  static std::string stored(const std::string& comment_text) {
    return soi() + app0() + comment(comment_text) + frame_and_scan();
  }
  int changed() { return pm_program().changed; }
};

TEST_F(zncom_edit_test, LoadEditSaveReplacesOnlyTheCommentWithTheCreatorLineFirst) {
  const std::string pic = picture_path("cat.jpg", picture("A black cat"));
  std::string shown_comment, shown_file;
  int changed_after_load = -1, changed_after_edit = -1;
  then([&] {
    shown_comment = comment_field();
    shown_file = file_field();
    changed_after_load = changed();
    zpm::test::type_text(comment_control(), "A black cat\r\non the roof");
    changed_after_edit = changed();
    zpm::test::choose_menu(main_dialog(), cmd_save);
  });
  then([&] {
    zpm::test::answer_message_boxes({MBID_YES});  // quit_msg: nothing is unsaved now
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  EXPECT_EQ(run({pic}), 1);

  EXPECT_EQ(shown_comment, "A black cat");
  EXPECT_EQ(shown_file, dos(pic));
  EXPECT_EQ(changed_after_load, 0);
  EXPECT_EQ(changed_after_edit, 1);
  EXPECT_EQ(zt::read_bytes(pic), stored("CREATOR: ZNCom 3.50\nA black cat\r\non the roof"));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Are you sure you want to quit?");
  EXPECT_TRUE(std::filesystem::is_empty(tmp()));  // the work copy is gone
}

TEST_F(zncom_edit_test, CreatorLineIsAddedOnlyWhenTheTextLacksIt) {
  struct row {
    const char* had;  // the picture's comment, nullptr for none
    const char* typed;
    const char* stored;
  };
  const row rows[] = {
      {"emptied by the sysop", "", "CREATOR: ZNCom 3.50\n"},
      {nullptr, "x\r\nCREATOR: elsewhere\r\n", "x\r\nCREATOR: elsewhere\r\n"},
      {nullptr, "creator in lower case", "CREATOR: ZNCom 3.50\ncreator in lower case"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.typed);
    zpm::test::clear_logs();
    const std::string pic = picture_path("dog.jpg", r.had ? picture(r.had) : picture_without_comment());
    then([&] {
      zpm::test::type_text(comment_control(), r.typed);
      zpm::test::choose_menu(main_dialog(), cmd_save);
      zpm::test::answer_message_boxes({MBID_YES});
      zpm::test::choose_menu(main_dialog(), cmd_quit);
    });
    EXPECT_EQ(run({pic}), 1);
    EXPECT_EQ(zt::read_bytes(pic), stored(r.stored));
  }
}

TEST_F(zncom_edit_test, SavingTwiceKeepsOneCommentWithOneCreatorLine) {
  const std::string pic = picture_path("owl.jpg", picture("old"));
  then([&] {
    zpm::test::type_text(comment_control(), "Night owl");
    zpm::test::choose_menu(main_dialog(), cmd_save);
    zpm::test::choose_menu(main_dialog(), cmd_save);
    zpm::test::answer_message_boxes({MBID_YES});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  EXPECT_EQ(run({pic}), 1);
  EXPECT_EQ(zt::read_bytes(pic), stored("CREATOR: ZNCom 3.50\nNight owl"));

  // Loaded again, the field shows the creator line; saving it unedited
  // leaves the picture as it is.
  std::string reloaded;
  then([&] {
    reloaded = comment_field();
    zpm::test::choose_menu(main_dialog(), cmd_save);
    zpm::test::answer_message_boxes({MBID_YES});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  EXPECT_EQ(run({pic}), 1);
  EXPECT_EQ(reloaded, "CREATOR: ZNCom 3.50\r\nNight owl");
  EXPECT_EQ(zt::read_bytes(pic), stored("CREATOR: ZNCom 3.50\nNight owl"));
}

// Opened and saved without an edit, again and again, or saved under
// another name: the picture's bytes stay as they were, whatever its line
// ends, backslashes and code page letters, and whether or not its comment
// has a creator line.
TEST_F(zncom_edit_test, UnchangedCommentIsShownAndStoredBackAsItWas) {
  const struct row {
    const char* file;
    std::string comment;  // in the picture
    std::string shown;    // in the field
  } rows[] = {
      {"path.jpg", "CREATOR: ZNCom 3.50\nC:\\PICS\\CAT", "CREATOR: ZNCom 3.50\r\nC:\\PICS\\CAT"},
      {"umlaut.jpg", "CREATOR: ZNCom 3.50\r\nZeile mit \x81mlaut", "CREATOR: ZNCom 3.50\r\nZeile mit \x81mlaut"},
      {"lines.jpg", "CREATOR: ZNCom 3.50\r\nerste Zeile\r\nzweite Zeile\r\n",
       "CREATOR: ZNCom 3.50\r\nerste Zeile\r\nzweite Zeile\r\n"},
      {"plain.jpg", "no creator\rCR alone\x01", "no creator\r\nCR alone"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.file);
    const std::string bytes = picture(r.comment);
    const std::string pic = picture_path(r.file, bytes);
    const std::string copy = pics() + "/copy.jpg";
    for (int round = 0; round < 3; ++round) {
      zpm::test::clear_logs();
      std::string shown;
      then([&] {
        shown = comment_field();
        zpm::test::choose_menu(main_dialog(), cmd_save);
        zpm::test::answer_message_boxes({MBID_YES});
        zpm::test::choose_menu(main_dialog(), cmd_quit);
      });
      EXPECT_EQ(run({pic}), 1);
      EXPECT_EQ(shown, r.shown);
      EXPECT_EQ(zt::read_bytes(pic), bytes) << "round " << round;
    }
    std::remove(copy.c_str());
    then([&] {
      zpm::test::answer_file_dialogs({{DID_OK, copy}});
      zpm::test::choose_menu(main_dialog(), cmd_save_as);
    });
    then([&] {
      zpm::test::answer_message_boxes({MBID_YES});
      zpm::test::choose_menu(main_dialog(), cmd_quit);
    });
    EXPECT_EQ(run({pic}), 1);
    EXPECT_EQ(zt::read_bytes(copy), bytes);
  }
}

// An edit changes the comment where the sysop changed it: the field shows
// the comment as it is stored, so a line end after the last line is one
// the comment has or the sysop typed.
TEST_F(zncom_edit_test, EditedCommentKeepsItsOtherLinesAsTheyWere) {
  const struct row {
    const char* comment;  // in the picture
    const char* typed;    // the whole field after the edit
    const char* stored;
  } rows[] = {
      {"CREATOR: ZNCom 3.50\r\nerste Zeile\r\nzweite Zeile\r\n",
       "CREATOR: ZNCom 3.50\r\nerste Zeile\r\nzweite Zeile neu\r\n",
       "CREATOR: ZNCom 3.50\r\nerste Zeile\r\nzweite Zeile neu\r\n"},
      {"CREATOR: ZNCom 3.50\r\nalt", "CREATOR: ZNCom 3.50\r\nneu\r\n", "CREATOR: ZNCom 3.50\r\nneu\r\n"},
      {"CREATOR: ZNCom 3.50\r\nalt", "CREATOR: ZNCom 3.50\r\nneu", "CREATOR: ZNCom 3.50\r\nneu"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.typed);
    zpm::test::clear_logs();
    const std::string pic = picture_path("edit.jpg", picture(r.comment));
    then([&] {
      zpm::test::type_text(comment_control(), r.typed);
      zpm::test::choose_menu(main_dialog(), cmd_save);
      zpm::test::answer_message_boxes({MBID_YES});
      zpm::test::choose_menu(main_dialog(), cmd_quit);
    });
    EXPECT_EQ(run({pic}), 1);
    EXPECT_EQ(zt::read_bytes(pic), stored(r.stored));
  }
}

// Text typed at the end of the comment shown goes on its last line.
TEST_F(zncom_edit_test, TextTypedAtTheEndContinuesTheLastLine) {
  const struct row {
    const char* comment;  // in the picture
    const char* stored;   // after " on the roof" was typed at the end
  } rows[] = {
      {"A black cat", "CREATOR: ZNCom 3.50\nA black cat on the roof"},
      {"CREATOR: ZNCom 3.50\r\nA black cat", "CREATOR: ZNCom 3.50\r\nA black cat on the roof"},
      {"CREATOR: ZNCom 3.50\r\nA black cat\r\n", "CREATOR: ZNCom 3.50\r\nA black cat\r\n on the roof"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.comment);
    zpm::test::clear_logs();
    const std::string pic = picture_path("roof.jpg", picture(r.comment));
    then([&] {
      zpm::test::type_text(comment_control(), comment_field() + " on the roof");
      zpm::test::choose_menu(main_dialog(), cmd_save);
      zpm::test::answer_message_boxes({MBID_YES});
      zpm::test::choose_menu(main_dialog(), cmd_quit);
    });
    EXPECT_EQ(run({pic}), 1);
    EXPECT_EQ(zt::read_bytes(pic), stored(r.stored));
  }
}

TEST_F(zncom_edit_test, OverlongTextIsCutToTheCommentBufferAfterTheCreatorLine) {
  const std::string pic = picture_path("long.jpg", picture_without_comment());
  then([&] {
    zpm::test::type_text(comment_control(), std::string(2500, 'x'));
    zpm::test::choose_menu(main_dialog(), cmd_save);
    zpm::test::answer_message_boxes({MBID_YES});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  EXPECT_EQ(run({pic}), 1);
  const std::string creator = "CREATOR: ZNCom 3.50\n";
  EXPECT_EQ(zt::read_bytes(pic), stored(creator + std::string(2499 - creator.size(), 'x')));
}

TEST_F(zncom_edit_test, SaveAsWritesTheNewFileAndLeavesTheSourceAlone) {
  const std::string source_bytes = picture("Sunset");
  const std::string pic = picture_path("sun.jpg", source_bytes);
  const std::string copy = pics() + "/sun2.jpg";
  std::string field_after;
  then([&] {
    zpm::test::type_text(comment_control(), "Sunset over the sea");
    zpm::test::answer_file_dialogs({{DID_OK, copy}});
    zpm::test::choose_menu(main_dialog(), cmd_save_as);
  });
  then([&] {
    field_after = file_field();
    zpm::test::answer_message_boxes({MBID_YES});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  EXPECT_EQ(run({pic}), 1);
  EXPECT_EQ(zt::read_bytes(pic), source_bytes);
  EXPECT_EQ(zt::read_bytes(copy), stored("CREATOR: ZNCom 3.50\nSunset over the sea"));
  EXPECT_EQ(field_after, dos(copy));
  ASSERT_EQ(zpm::test::file_dialogs().size(), 1u);
  EXPECT_EQ(zpm::test::file_dialogs()[0].title, "Save as JPEG-File");
  EXPECT_EQ(zpm::test::file_dialogs()[0].ok_button, "Save");
  EXPECT_EQ(zpm::test::file_dialogs()[0].initial_file, "*.jpg");
  EXPECT_TRUE(zpm::test::file_dialogs()[0].fl & FDS_SAVEAS_DIALOG);
}

struct file_facts {
  unsigned uid = 0, gid = 0, mode = 0, links = 0;
};

file_facts facts_of(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {st.st_uid, st.st_gid, st.st_mode & 07777u, static_cast<unsigned>(st.st_nlink)};
}

// Saving into a picture the BBS user owns, one with a second name, a link
// to a picture elsewhere, and a read-only one.
TEST_F(zncom_edit_test, SavingKeepsOwnerModeAndLinksAndRefusesAReadOnlyPicture) {
  const std::string original = picture("old");
  const std::string saved = stored("CREATOR: ZNCom 3.50\nnew");
  file_facts bbs_user;
  const struct row {
    const char* what;
    std::function<std::string()> make;  // the picture's path
    std::function<void(const std::string&)> check;
    bool refused;
  } rows[] = {
      {"owned by the BBS user",
       [&] {
         const std::string pic = picture_path("owned.jpg", original);
         EXPECT_EQ(std::system(("chown nobody:nogroup '" + pic + "'").c_str()), 0);
         std::filesystem::permissions(pic, std::filesystem::perms(0640));
         bbs_user = facts_of(pic);
         return pic;
       },
       [&](const std::string& pic) {
         EXPECT_EQ(zt::read_bytes(pic), saved);
         const file_facts f = facts_of(pic);
         EXPECT_EQ(f.uid, bbs_user.uid);
         EXPECT_EQ(f.gid, bbs_user.gid);
         EXPECT_EQ(f.mode, 0640u);
       },
       false},
      {"two hard links",
       [&] {
         const std::string pic = picture_path("hard.jpg", original);
         std::filesystem::create_hard_link(pic, dir_ / "hard_too.jpg");
         return pic;
       },
       [&](const std::string& pic) {
         EXPECT_EQ(zt::read_bytes(pic), saved);
         EXPECT_EQ(zt::read_bytes(dir_ / "hard_too.jpg"), saved);
         EXPECT_EQ(facts_of(pic).links, 2u);
       },
       false},
      {"a link",
       [&] {
         zt::write_bytes(dir_ / "target.jpg", original);
         std::filesystem::create_symlink(dir_ / "target.jpg", pics() + "/linked.jpg");
         return pics() + "/linked.jpg";
       },
       [&](const std::string& pic) {
         EXPECT_TRUE(std::filesystem::is_symlink(pic));
         EXPECT_EQ(zt::read_bytes(dir_ / "target.jpg"), saved);
       },
       false},
      {"read-only",
       [&] {
         const std::string pic = picture_path("readonly.jpg", original);
         std::filesystem::permissions(pic, std::filesystem::perms(0444));
         return pic;
       },
       [&](const std::string& pic) {
         EXPECT_EQ(zt::read_bytes(pic), original);
         EXPECT_EQ(facts_of(pic).mode, 0444u);
       },
       true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    zpm::test::clear_logs();
    const std::string pic = r.make();
    then([&] {
      zpm::test::type_text(comment_control(), "new");
      zpm::test::answer_message_boxes({MBID_OK});
      zpm::test::choose_menu(main_dialog(), cmd_save);
    });
    then([&] {
      // After a refusal the comment is still unsaved: No quits without it.
      zpm::test::answer_message_boxes({r.refused ? MBID_NO : MBID_YES});
      zpm::test::choose_menu(main_dialog(), cmd_quit);
    });
    EXPECT_EQ(run({pic}), 1);
    r.check(pic);
    // The refusal is told as any failed save is.
    ASSERT_EQ(boxes().size(), r.refused ? 2u : 1u);
    if (r.refused) {
      EXPECT_EQ(boxes()[0].text, "Can't generate new JPG-File !!");
      EXPECT_EQ(boxes()[1].text, "Comment changed and not saved !!\nWould you like to save ??");
    }
    EXPECT_TRUE(std::filesystem::is_empty(tmp()));
  }
}

// Save as onto another picture that exists asks first; No leaves it alone.
TEST_F(zncom_edit_test, SaveAsOntoAnExistingPictureAsksBeforeReplacingIt) {
  for (const ULONG answer : {MBID_NO, MBID_YES}) {
    SCOPED_TRACE(answer == MBID_NO ? "No" : "Yes");
    const std::string pic = picture_path("moon.jpg", picture("Moon"));
    const std::string other_bytes = picture("Another picture");
    const std::string other = picture_path("other.jpg", other_bytes);
    zpm::test::clear_logs();
    then([&] {
      zpm::test::type_text(comment_control(), "Full moon");
      zpm::test::answer_file_dialogs({{DID_OK, other}});
      zpm::test::answer_message_boxes({answer});
      zpm::test::choose_menu(main_dialog(), cmd_save_as);
    });
    then([&] {
      zpm::test::answer_message_boxes({MBID_YES, MBID_NO});
      zpm::test::choose_menu(main_dialog(), cmd_quit);
    });
    EXPECT_EQ(run({pic}), 1);
    ASSERT_GE(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "File " + dos(other) + " already exists !!\nOverwrite ?");
    EXPECT_EQ(zt::read_bytes(other),
              answer == MBID_NO ? other_bytes : stored("CREATOR: ZNCom 3.50\nFull moon"));
  }
}

// A file that is no usable picture, picked in the file dialog or named at
// the start, is told; the program goes on with the picture it had and the
// sysop's unsaved text.
TEST_F(zncom_edit_test, FileThatIsNoPictureIsToldAndTheOpenPictureStays) {
  const struct row {
    const char* what;
    std::string bytes;
    const char* reason;
  } rows[] = {
      {"another format", "GIF89a and more", "Not a JPEG file"},
      {"empty", "", "Not a JPEG file"},
      {"cut in its header", soi() + app0().substr(0, 9), "Premature EOF in JPEG file"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string pic = picture_path("open.jpg", picture("open"));
    const std::string bad = picture_path("bad.jpg", r.bytes);
    zpm::test::clear_logs();
    std::string file_after, comment_after;
    int changed_after = -1;
    then([&] {
      zpm::test::type_text(comment_control(), "unsaved");
      zpm::test::answer_message_boxes({MBID_NO, MBID_OK});  // go on without saving; the box
      zpm::test::answer_file_dialogs({{DID_OK, bad}});
      zpm::test::choose_menu(main_dialog(), cmd_select);
    });
    then([&] {
      file_after = file_field();
      comment_after = comment_field();
      changed_after = changed();
      zpm::test::answer_message_boxes({MBID_YES});  // save the text into the open picture
      zpm::test::choose_menu(main_dialog(), cmd_quit);
    });
    EXPECT_EQ(run({pic}), 1);
    EXPECT_EQ(file_after, dos(pic));
    EXPECT_EQ(comment_after, "unsaved");
    EXPECT_EQ(changed_after, 1);
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[1].text, "File\n" + dos(bad) + "\nis no usable JPEG file:\n" + r.reason);
    EXPECT_EQ(boxes()[1].title, "JPEG-Error");
    EXPECT_EQ(zt::read_bytes(pic), stored("CREATOR: ZNCom 3.50\nunsaved"));

    // Named at the start: the box, then an empty window.
    zpm::test::clear_logs();
    then([&] {
      file_after = file_field();
      zpm::test::answer_message_boxes({MBID_YES});
      zpm::test::choose_menu(main_dialog(), cmd_quit);
    });
    zpm::test::answer_message_boxes({MBID_OK});
    EXPECT_EQ(run({bad}), 1);
    EXPECT_EQ(file_after, "");
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].title, "JPEG-Error");
    EXPECT_EQ(boxes()[1].text, "Are you sure you want to quit?");
    EXPECT_EQ(zt::read_bytes(bad), r.bytes);
  }
}

// Nothing loaded and nothing typed: nothing to save, so Quit asks only
// whether to quit.
TEST_F(zncom_edit_test, FreshStartWithoutAnEditAsksOnlyWhetherToQuit) {
  then([&] {
    zpm::test::answer_message_boxes({MBID_YES});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  EXPECT_EQ(run(), 1);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Are you sure you want to quit?");
}

TEST_F(zncom_edit_test, WithoutAFileTheFileCommandsSayNoFileIsSelected) {
  then([&] {
    zpm::test::answer_message_boxes({MBID_OK, MBID_OK, MBID_OK});
    for (USHORT command : {cmd_save, cmd_save_as, USHORT(110)})
      zpm::test::choose_menu(main_dialog(), command);
  });
  EXPECT_EQ(run(), 1);
  ASSERT_EQ(boxes().size(), 3u);
  for (const auto& box : boxes()) EXPECT_EQ(box.text, "No file selected !!\nPlease use select first !!");
  EXPECT_TRUE(zpm::test::file_dialogs().empty());
}

TEST_F(zncom_edit_test, QuitWithUnsavedChangesCancelStaysNoQuitsWithoutSaving) {
  const std::string original = picture("keep me");
  const std::string pic = picture_path("keep.jpg", original);
  int changed_after_cancel = -1;
  then([&] {
    zpm::test::type_text(comment_control(), "edited");
    zpm::test::answer_message_boxes({MBID_CANCEL});
    zpm::test::close_window(main_dialog());  // the system menu's close runs the same flow
  });
  then([&] {
    changed_after_cancel = changed();
    zpm::test::answer_message_boxes({MBID_NO});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  then([&] { ADD_FAILURE() << "still running after No"; });
  EXPECT_EQ(run({pic}), 1);
  EXPECT_EQ(changed_after_cancel, 1);
  ASSERT_EQ(boxes().size(), 2u);  // desc_ch_msg twice, never quit_msg after it
  EXPECT_EQ(boxes()[0].text, "Comment changed and not saved !!\nWould you like to save ??");
  EXPECT_EQ(boxes()[1].text, boxes()[0].text);
  EXPECT_EQ(zt::read_bytes(pic), original);
  zpm::test::clear_logs();  // the unrun action above
}

TEST_F(zncom_edit_test, QuitWithUnsavedChangesYesSavesIntoTheFileShown) {
  const std::string pic = picture_path("save.jpg", picture("before"));
  then([&] {
    zpm::test::type_text(comment_control(), "after");
    zpm::test::answer_message_boxes({MBID_YES});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  EXPECT_EQ(run({pic}), 1);
  EXPECT_EQ(zt::read_bytes(pic), stored("CREATOR: ZNCom 3.50\nafter"));
  EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(zncom_edit_test, SelectFileAnswerNoThenCancelKeepsTheShownNameAndClearsTheFlag) {
  const std::string pic = picture_path("CAT.JPG", picture("cat"));
  std::string file_after, comment_after, current_after;
  int changed_after = -1;
  std::string start_dir;
  then([&] {
    start_dir = os2::current_dir();
    zpm::test::type_text(comment_control(), "edited");
    zpm::test::answer_message_boxes({MBID_NO});
    zpm::test::answer_file_dialogs({{DID_CANCEL, ""}});
    zpm::test::choose_menu(main_dialog(), cmd_select);
  });
  then([&] {
    file_after = file_field();
    comment_after = comment_field();
    current_after = zncom().current_file;
    changed_after = changed();
    EXPECT_EQ(os2::current_dir(), start_dir);
    zpm::test::answer_message_boxes({MBID_NO});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  EXPECT_EQ(run({pic}), 1);
  EXPECT_EQ(file_after, dos(pic));
  EXPECT_EQ(comment_after, "edited");
  EXPECT_EQ(current_after, "");
  EXPECT_EQ(changed_after, 0);
  ASSERT_EQ(zpm::test::file_dialogs().size(), 1u);
  EXPECT_EQ(zpm::test::file_dialogs()[0].title, "Select JPEG-File");
  EXPECT_EQ(zpm::test::file_dialogs()[0].ok_button, "Select");
  EXPECT_EQ(zpm::test::file_dialogs()[0].initial_file, "CAT.");
  EXPECT_TRUE(zpm::test::file_dialogs()[0].fl & FDS_OPEN_DIALOG);
  EXPECT_TRUE(zpm::test::file_dialogs()[0].fl & FDS_HELPBUTTON);
}

TEST_F(zncom_edit_test, SelectFileLoadsTheChosenPicture) {
  const std::string first = picture_path("one.jpg", picture("first"));
  const std::string second = picture_path("two.jpg", picture_without_comment());
  std::string comment_after, file_after;
  then([&] {
    zpm::test::answer_file_dialogs({{DID_OK, second}});
    zpm::test::choose_menu(main_dialog(), cmd_select);
  });
  then([&] {
    comment_after = comment_field();
    file_after = file_field();
    zpm::test::answer_message_boxes({MBID_YES});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  EXPECT_EQ(run({first}), 1);
  EXPECT_EQ(file_after, dos(second));
  EXPECT_EQ(comment_after, "");
}

TEST_F(zncom_edit_test, MissingFileToLoadShowsTheLoadErrorAndNothingElse) {
  const std::string missing = pics() + "/none.jpg";
  std::string file_after;
  then([&] {
    file_after = file_field();
    zpm::test::answer_message_boxes({MBID_YES});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  zpm::test::answer_message_boxes({MBID_OK});
  EXPECT_EQ(run({missing}), 1);
  EXPECT_EQ(file_after, "");
  ASSERT_GE(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "File\n" + dos(missing) + "\nnot found !!\n");
  EXPECT_EQ(boxes()[0].title, "Load");
}

// TMP may be shared: what others put there under any name is never written
// through, and a picture lying in TMP is saved like any other.
TEST_F(zncom_edit_test, WorkCopyInTmpNeverWritesThroughWhatOthersPutThere) {
  const std::string victim_bytes = "another user's file";
  const std::string victim = pics() + "/victim";
  zt::write_bytes(victim, victim_bytes);
  for (const char* name : {"zncom.jpg", "ZNCOM.JPG"})
    std::filesystem::create_symlink(victim, tmp() + "/" + name);
  const std::string pic = tmp() + "/in_tmp.jpg";
  zt::write_bytes(pic, picture("in TMP"));
  then([&] {
    zpm::test::type_text(comment_control(), "changed");
    zpm::test::choose_menu(main_dialog(), cmd_save);
  });
  then([&] {
    zpm::test::answer_message_boxes({MBID_YES});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  EXPECT_EQ(run({pic}), 1);
  EXPECT_EQ(zt::read_bytes(pic), stored("CREATOR: ZNCom 3.50\nchanged"));
  EXPECT_EQ(zt::read_bytes(victim), victim_bytes);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Are you sure you want to quit?");
  // The work copy is gone; the links stay as they were.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(tmp()))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"ZNCOM.JPG", "in_tmp.jpg", "zncom.jpg"}));
}

// A TMP that is missing or a file fails every save: the picture stays as it
// was and the typed comment stays unsaved, so quitting asks about it, and a
// Yes whose save fails again keeps the editor open.
TEST_F(zncom_edit_test, FailedSaveKeepsTheCommentUnsavedSoQuitAsks) {
  const std::string original = picture("before");
  const std::string gen_error = "Can't generate new JPG-File !!";
  const std::string unsaved = "Comment changed and not saved !!\nWould you like to save ??";
  const struct {
    const char* what;
    bool plant_file;
  } cases[] = {{"TMP missing", false}, {"TMP a file", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    zpm::test::clear_logs();
    const std::string pic = picture_path("kept.jpg", original);
    const std::string bad_tmp = dir_ / "no-tmp";
    std::filesystem::remove_all(bad_tmp);
    if (c.plant_file) zt::write_bytes(bad_tmp, "not a directory");
    setenv("TMP", bad_tmp.c_str(), 1);
    int changed_after_save = -1;
    then([&] {
      zpm::test::type_text(comment_control(), "typed");
      zpm::test::answer_message_boxes({MBID_OK});
      zpm::test::choose_menu(main_dialog(), cmd_save);
      changed_after_save = changed();
      zpm::test::answer_message_boxes({MBID_YES, MBID_OK});
      zpm::test::choose_menu(main_dialog(), cmd_quit);
    });
    then([&] {
      zpm::test::answer_message_boxes({MBID_NO});
      zpm::test::choose_menu(main_dialog(), cmd_quit);
    });
    EXPECT_EQ(run({pic}), 1);
    EXPECT_EQ(changed_after_save, 1);
    EXPECT_EQ(zt::read_bytes(pic), original);
    std::vector<std::string> texts;
    for (const auto& box : boxes()) texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{gen_error, unsaved, gen_error, unsaved}));
    setenv("TMP", tmp().c_str(), 1);
  }
}

// A picture's name is shown in one form, the DOS one, whether it came from
// the command line or the file dialog, and readable whatever letters it
// has; the file it names is the one saved.
TEST_F(zncom_edit_test, FileFieldShowsTheDosFormOfTheNameReadably) {
  const std::string utf8_name = "\xC3\x84rger.jpg";  // on disk as the file system holds it
  const std::string shown_name = "\x8Erger.jpg";      // the same name in code page 850
  const std::string pic = picture_path(utf8_name.c_str(), picture("angry"));
  const std::string other = picture_path("calm.jpg", picture("calm"));
  const std::string shown = dos(pics()) + "\\" + shown_name;
  for (const bool from_dialog : {false, true}) {
    SCOPED_TRACE(from_dialog ? "from the file dialog" : "from the command line");
    zt::write_bytes(pic, picture("angry"));
    zpm::test::clear_logs();
    std::string at_start, after_choice;
    then([&] {
      at_start = file_field();
      if (!from_dialog) return;
      zpm::test::answer_file_dialogs({{DID_OK, dos(pics()) + "\\" + utf8_name}});
      zpm::test::choose_menu(main_dialog(), cmd_select);
    });
    then([&] {
      after_choice = file_field();
      zpm::test::type_text(comment_control(), "saved");
      zpm::test::choose_menu(main_dialog(), cmd_save);
    });
    then([&] {
      zpm::test::answer_message_boxes({MBID_YES});
      zpm::test::choose_menu(main_dialog(), cmd_quit);
    });
    EXPECT_EQ(run({from_dialog ? other : pic}), 1);
    EXPECT_EQ(at_start, from_dialog ? dos(other) : shown);
    EXPECT_EQ(after_choice, shown);
    EXPECT_EQ(zt::read_bytes(pic), stored("CREATOR: ZNCom 3.50\nsaved"));
  }
}

// A name on the command line finds its picture whatever the case of its
// letters, code page 850 ones included, and in either form, as OS/2's
// file systems did; the field shows the name as it is, in its DOS form.
TEST_F(zncom_edit_test, NamesFindThePictureInAnyLetterCase) {
  zt::make_dirs(pics() + "/Bilder");
  setenv("ZARNO_DRIVE_D", pics().c_str(), 1);
  struct row {
    const char* on_disk;  // below D:\Bilder
    const char* given;
    const char* shown;
  } rows[] = {
      {"\xC3\x96lgem\xC3\xA4lde.jpg", "D:\\bilder\\\xC3\xB6lgem\xC3\xA4lde.jpg",  // typed in UTF-8
       "D:\\Bilder\\\x99lgem\x84lde.jpg"},
      {"\xC3\x96lgem\xC3\xA4lde.jpg", "D:\\BILDER\\\x94LGEM\x84LDE.JPG",  // code page 850
       "D:\\Bilder\\\x99lgem\x84lde.jpg"},
      {"Euro\xE2\x82\xAC.jpg", "D:\\Bilder\\EURO\xE2\x82\xAC.JPG",  // no code page 850 form
       "D:\\Bilder\\Euro\xE2\x82\xAC.jpg"},
  };
  for (const row& r : rows) zt::write_bytes(pics() + "/Bilder/" + r.on_disk, picture("old"));
  for (const row& r : rows) {
    SCOPED_TRACE(r.given);
    zpm::test::clear_logs();
    const std::string pic = pics() + "/Bilder/" + r.on_disk;
    zt::write_bytes(pic, picture("old"));
    std::string shown;
    then([&] {
      shown = file_field();
      zpm::test::type_text(comment_control(), "found");
      zpm::test::choose_menu(main_dialog(), cmd_save);
      zpm::test::answer_message_boxes({MBID_YES});
      zpm::test::choose_menu(main_dialog(), cmd_quit);
    });
    EXPECT_EQ(run({r.given}), 1);
    EXPECT_EQ(shown, r.shown);
    EXPECT_EQ(zt::read_bytes(pic), stored("CREATOR: ZNCom 3.50\nfound"));
  }
  unsetenv("ZARNO_DRIVE_D");
}

// The open dialog starts on the drive and in the directory of the picture
// shown, as the window layer sees them; afterwards the program is back
// where it was.
TEST_F(zncom_edit_test, FileDialogOpensOnThePicturesDrive) {
  zt::make_dirs(pics() + "/sub");
  picture_path("sub/CAT.JPG", picture("cat"));
  setenv("ZARNO_DRIVE_D", pics().c_str(), 1);
  char drive_before = 0, drive_after = 0;
  then([&] {
    drive_before = os2::current_drive();
    zpm::test::answer_file_dialogs({{DID_CANCEL, ""}});
    zpm::test::choose_menu(main_dialog(), cmd_select);
  });
  then([&] {
    drive_after = os2::current_drive();
    zpm::test::answer_message_boxes({MBID_YES});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  EXPECT_EQ(run({"D:\\SUB\\CAT.JPG"}), 1);
  unsetenv("ZARNO_DRIVE_D");
  EXPECT_EQ(drive_after, drive_before);
  ASSERT_EQ(zpm::test::file_dialogs().size(), 1u);
  EXPECT_EQ(zpm::test::file_dialogs()[0].directory, "D:\\sub");
  EXPECT_EQ(zpm::test::file_dialogs()[0].initial_file, "CAT.");
}

using zncom_fatal_test = zncom_edit_test;

TEST_F(zncom_fatal_test, PictureBrokenBeforeTheSaveEndsWithFiveAndKeepsTheTarget) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string pic = picture_path("half.jpg", picture("whole"));
  // Replaced after loading by something that is no JPEG at all.
  const std::string cut = "GIF89a and more";
  const std::string target_bytes = picture("target");
  const std::string target = picture_path("target.jpg", target_bytes);
  then([&] {
    zt::write_bytes(pic, cut);
    zpm::test::answer_file_dialogs({{DID_OK, target}});
    zpm::test::answer_message_boxes({MBID_YES});  // replace the target
    zpm::test::choose_menu(main_dialog(), cmd_save_as);
  });
  EXPECT_EXIT(run({pic}), ::testing::ExitedWithCode(5), "");
  EXPECT_EQ(zt::read_bytes(target), target_bytes);
}

}  // namespace
