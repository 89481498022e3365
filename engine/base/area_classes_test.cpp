/*
 * Runs a table of cases through classify_area, with fresh settings and a fresh board for each row,
 * so that no row depends on another.
 */
#include "area_classes.h"

#include <gtest/gtest.h>

namespace {

struct class_case {
  const char* label;
  access_level level;
  flag_mask flags;
  flag_mask ig_flag;
  int igcomb;
  flag_mask specflag;
  int speccomb;
  area_class want;
};

TEST(area_classes, by_level_and_flags) {
  // Flags 0x1 against the all-of mask 0x3 leave 0x1, not the whole mask, so that area stays
  // listed; 0x7 leaves 0x3 and is left out.
  const class_case cases[] = {
      {"plain", 0x40, 0x1, 0, 0, 0, 0, area_class::listed},
      {"level at ig-level", 0xB0, 0, 0, 0, 0, 0, area_class::left_out},
      {"one ig flag in common", 0x40, 0x3, 0x2, 0, 0, 0, area_class::left_out},
      {"not every ig flag", 0x40, 0x1, 0x3, 1, 0, 0, area_class::listed},
      {"every ig flag", 0x40, 0x7, 0x3, 1, 0, 0, area_class::left_out},
      {"empty ig mask, all of", 0x40, 0, 0, 1, 0, 0, area_class::left_out},
      {"empty spec mask, any of", 0x40, 0xF, 0, 0, 0, 0, area_class::listed},
      {"special", 0x40, 0x10, 0, 0, 0x30, 0, area_class::special},
      {"special needs all", 0x40, 0x10, 0, 0, 0x30, 1, area_class::listed},
      {"special but left out", 0xB0, 0x10, 0, 0, 0x10, 0, area_class::left_out},
  };
  for (const class_case& c : cases) {
    engine_settings settings;
    // The same threshold for every row: 0x40 lies below it, while 0xB0 just reaches it.
    settings.ig_level = 0xB0;
    settings.IG_FLAG = c.ig_flag;
    settings.IGCOMB = c.igcomb;
    settings.SPECFLAG = c.specflag;
    settings.SPECCOMB = c.speccomb;
    board_entry board;
    board.level = c.level;
    board.flags = c.flags;
    EXPECT_EQ(classify_area(board, settings), c.want) << c.label;
  }
}

}  // namespace
