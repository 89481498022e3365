/*
 * The floor of the scale benchmark: the I/O a nightly run of the engine
 * cannot do without, and nothing else, on the trees scale_tree makes.
 *
 *   floor [-f] [-s] TREE
 *
 * For every area of TREE/bbs/SYSFILE.DAT: read files.bbs, write its backup
 * (with the original's times), list the directory with one status query
 * per entry, merge the two, sort by name, write the new files.bbs beside
 * the old one and rename it over. -s syncs each new files.bbs before the
 * rename, as a crash-safe replacement must; -f also writes the full list
 * and packs it with zip, as the engine does with -f.
 *
 * It knows only what the benchmark's trees hold (the settings scale_tree
 * writes, names without blanks, every area listed) and produces the same
 * bytes as the engine there, which the benchmark checks.
 */
#define _GNU_SOURCE
#include <ctype.h>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* The environment is handed on to zip, which therefore runs with the same variables as this
   program. */
extern char** environ;

enum { record_size = 640, name_size = 20 };

/* One record type serves both tables of work_area. A size of 0 also stands for "not on disk", and
   date is meaningful only when size is above 0. */
struct entry {
  char name[name_size];
  int downloads;
  uint64_t size;
  int64_t date;
  const char* description; /* lines joined by '|' */
  size_t description_length;
  int known; /* directory entries: listed in files.bbs */
};

struct buffer {
  char* data;
  size_t length, capacity;
};

static void fail(const char* what, const char* path) {
  fprintf(stderr, "floor: %s %s\n", what, path);
  exit(1);
}

/* Capacity starts at 64 KiB and doubles until the new text fits: 70,000 bytes in an empty buffer
   give 131,072. A zeroed buffer needs no setup, since realloc of a null pointer allocates. Growing
   may move data, so keep offsets rather than pointers into it. */
static void reserve(struct buffer* b, size_t more) {
  if (b->length + more <= b->capacity) return;
  size_t capacity = b->capacity ? b->capacity : 1 << 16;
  while (capacity < b->length + more) capacity *= 2;
  b->data = realloc(b->data, capacity);
  if (!b->data) fail("out of memory", "");
  b->capacity = capacity;
}

static void put(struct buffer* b, const char* text, size_t length) {
  reserve(b, length);
  memcpy(b->data + b->length, text, length);
  b->length += length;
}

static void puts_text(struct buffer* b, const char* text) { put(b, text, strlen(text)); }

static void putf(struct buffer* b, const char* format, ...) __attribute__((format(printf, 2, 3)));
/* The formatted text must fit in 256 bytes with its terminator, because put copies the length
   vsnprintf reports, which is the length before any cut. Descriptions therefore go through put
   piece by piece. */
static void putf(struct buffer* b, const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  int n = vsnprintf(text, sizeof text, format, args);
  va_end(args);
  put(b, text, (size_t)n);
}

/* write may accept fewer bytes than asked, so the loop goes on from where it stopped. */
static void write_all(int fd, const char* data, size_t length, const char* path) {
  while (length > 0) {
    ssize_t n = write(fd, data, length);
    if (n <= 0) fail("cannot write", path);
    data += n;
    length -= (size_t)n;
  }
}

/* Plain byte order on names that are already upper-case. The sort and the binary search of the
   directory table must both use it, or lookups would miss. */
static int by_name(const void* a, const void* b) {
  return strcmp(((const struct entry*)a)->name, ((const struct entry*)b)->name);
}

/* Cuts the name to size - 1 characters, 19 for an entry, and always ends it with a NUL. */
static void upcase(char* target, const char* source, size_t size) {
  size_t i = 0;
  for (; source[i] && i + 1 < size; ++i) target[i] = (char)toupper((unsigned char)source[i]);
  target[i] = '\0';
}

/* Expects an upper-case name. These are left out of the merge, so the lists and temporary files do
   not turn up as uploads. */
static int is_own_file(const char* upper) {
  return upper[0] == '.' || strcmp(upper, "FILES.BBS") == 0 || strcmp(upper, "FILES.BAK") == 0 ||
         strcmp(upper, "DESCRIPT.ION") == 0 || strcmp(upper, "BANNER.BBS") == 0;
}

static const char star_rule[] =
    "*********************************************************************";

/* The run's totals and the full list, when -f asks for it. */
static struct {
  int want;
  struct buffer text;
  int areas, files;
  uint64_t bytes;
} full;

/* The name is padded to 14 columns, size and date or the offline text take 20, and "[007] " takes
   6, so descriptions begin after 40 columns and continuation lines are indented to match. */
static void full_file_line(const struct entry* e) {
  struct buffer* b = &full.text;
  size_t length = strlen(e->name);
  put(b, e->name, length);
  for (; length < 14; ++length) put(b, " ", 1);
  if (e->size > 0) {
    time_t t = (time_t)e->date;
    struct tm parts;
    gmtime_r(&t, &parts);
    /* tm_year counts from 1900, so 2020 is 120 and prints as 20. Adding 100 before the second
       remainder keeps years before 1900 from going negative. */
    putf(b, "%10llu %2d.%02d.%02d ", (unsigned long long)e->size, parts.tm_mday, parts.tm_mon + 1,
         (parts.tm_year % 100 + 100) % 100);
  } else {
    puts_text(b, "  Momentan offline  ");
  }
  putf(b, "[%03d] ", e->downloads);
  for (size_t i = 0; i < e->description_length; ++i) {
    if (e->description[i] == '|') {
      puts_text(b, "\r\n                                        ");
    } else {
      put(b, &e->description[i], 1);
    }
  }
  puts_text(b, "\r\n");
}

/* Returns NULL only if the file cannot be opened; later failures end the run. The caller frees the
   result and gets the file's status in st, taken before the reading. */
static char* read_whole(const char* path, size_t* length, struct stat* st) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return NULL;
  if (fstat(fd, st) != 0) fail("cannot query", path);
  /* The extra byte leaves room for the terminator that work_area stores at text[length]. */
  char* data = malloc((size_t)st->st_size + 1);
  size_t have = 0;
  while (have < (size_t)st->st_size) {
    ssize_t n = read(fd, data + have, (size_t)st->st_size - have);
    if (n <= 0) fail("cannot read", path);
    have += (size_t)n;
  }
  close(fd);
  *length = have;
  return data;
}

/* Handles one area from reading to rename. dir must end in a slash, since file names are appended
   directly. */
static void work_area(const char* dir, const char* board_name, int number, int sync_each) {
  static struct entry* entries;
  static struct entry* listed;
  static size_t capacity;
  if (!capacity) {
    /* Both tables are allocated once, reused for every area and not grown. scale_tree allows at
       most 2,498 files per area, which fits. */
    capacity = 2500;
    entries = calloc(capacity, sizeof *entries);
    listed = calloc(capacity, sizeof *listed);
  }
  char path[4200], backup[4200], temp[4200];
  snprintf(path, sizeof path, "%sfiles.bbs", dir);
  snprintf(backup, sizeof backup, "%sfiles.bak", dir);

  /* files.bbs and its backup */
  size_t length = 0;
  struct stat st;
  char* text = read_whole(path, &length, &st);
  if (!text) fail("cannot read", path);
  int out = open(backup, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) fail("cannot create", backup);
  write_all(out, text, length, backup);
  /* The times are set after the last write, which would otherwise change the modification time
     again. */
  struct timespec times[2] = {st.st_atim, st.st_mtim};
  futimens(out, times);
  close(out);

  /* its entries, descriptions joined by '|' in place of the line breaks */
  size_t listed_count = 0;
  text[length] = '\0';
  /* Joined text cannot outgrow the file: a continuation line gives up its blank and '+' and gains
     one '|'. The block is thus never moved, and the description pointers into it stay valid. */
  char* joined = malloc(length + 1);
  size_t joined_length = 0;
  for (char* line = text; line < text + length;) {
    char* end = memchr(line, '\n', (size_t)(text + length - line));
    if (!end) end = text + length;
    char* next = end < text + length ? end + 1 : end;
    if (end > line && end[-1] == '\r') --end;
    *end = '\0';
    if (line[0] == ' ') {
      /* Header lines also start with a blank but lack the '+', so they are dropped. " +more"
         appends "|more" to the last entry, adding 5 to its length; that entry's text ends at
         joined_length, so it stays in one piece. */
      if (listed_count > 0 && line[1] == '+') {
        struct entry* e = &listed[listed_count - 1];
        size_t extra = (size_t)(end - line - 2);
        joined[joined_length++] = '|';
        memcpy(joined + joined_length, line + 2, extra);
        joined_length += extra;
        e->description_length += extra + 1;
      }
    } else if (line[0] != '\0') {
      struct entry* e = &listed[listed_count++];
      /* "A.ZIP [012] tool" is cut at the first blank; blank + 2 skips the bracket, so atoi reads
         12, and the description starts two bytes after the ']'. The line must have this shape. */
      char* blank = strchr(line, ' ');
      *blank = '\0';
      upcase(e->name, line, sizeof e->name);
      e->downloads = atoi(blank + 2);
      char* description = strchr(blank + 1, ']') + 2;
      size_t n = (size_t)(end - description);
      e->description = joined + joined_length;
      memcpy(joined + joined_length, description, n);
      joined_length += n;
      e->description_length = n;
      /* Clears what the previous area left in the slot. A file missing from the directory keeps
         this 0. */
      e->size = 0;
    }
    line = next;
  }

  /* the directory, one status query per entry */
  DIR* d = opendir(dir);
  if (!d) fail("cannot list", dir);
  size_t found = 0;
  struct dirent* de;
  while ((de = readdir(d)) != NULL) {
    if (de->d_name[0] == '.') continue;
    /* The name is written into the next free slot before it is tested; a skipped name is simply
       overwritten, as found has not advanced. */
    struct entry* e = &entries[found];
    upcase(e->name, de->d_name, sizeof e->name);
    if (is_own_file(e->name)) continue;
    struct stat file;
    if (fstatat(dirfd(d), de->d_name, &file, 0) != 0) continue;
    e->size = S_ISDIR(file.st_mode) ? 0 : (uint64_t)file.st_size;
    e->date = (int64_t)file.st_mtim.tv_sec;
    e->known = 0;
    ++found;
  }
  closedir(d);

  /* merge: listed files take their status, the rest are new */
  qsort(entries, found, sizeof *entries, by_name);
  uint64_t area_bytes = 0;
  for (size_t i = 0; i < listed_count; ++i) {
    /* Marking the match keeps the file from being added again as new. A listed file without a
       match stays in the list with size 0. */
    struct entry* e = bsearch(&listed[i], entries, found, sizeof *entries, by_name);
    if (e) {
      listed[i].size = e->size;
      listed[i].date = e->date;
      e->known = 1;
    }
    area_bytes += listed[i].size;
  }
  size_t count = listed_count;
  for (size_t i = 0; i < found; ++i) {
    if (entries[i].known) continue;
    /* New files go behind the listed ones, so the table needs a second sort before writing. */
    struct entry* e = &listed[count++];
    *e = entries[i];
    e->downloads = 0;
    e->description = "No description";
    e->description_length = strlen(e->description);
    area_bytes += e->size;
  }
  qsort(listed, count, sizeof *listed, by_name);

  /* the new files.bbs beside the old one, renamed over it */
  static struct buffer b;
  /* Empties the buffer but keeps its memory for the next area. */
  b.length = 0;
  putf(&b, " %s\r\n * Filelist created by ZARNO (for Quenda BBS) V3.50\r\n", star_rule);
  putf(&b, " * Boardname  : %s\r\n", board_name);
  putf(&b, " * Boardnumber: %3d      Number of Files: %3d\r\n", number, (int)count);
  putf(&b, " * Total bytes: %llu\r\n %s\r\n\r\n", (unsigned long long)area_bytes, star_rule);
  for (size_t i = 0; i < count; ++i) {
    const struct entry* e = &listed[i];
    putf(&b, "%s [%03d] ", e->name, e->downloads);
    for (size_t c = 0; c < e->description_length; ++c) {
      /* Turns the joined form back into a line break and a " +" continuation line. */
      if (e->description[c] == '|') {
        put(&b, "\r\n +", 4);
      } else {
        put(&b, &e->description[c], 1);
      }
    }
    put(&b, "\r\n", 2);
  }
  /* The temporary file sits in the same directory because rename cannot cross file systems, and
     its leading dot makes the directory scan skip it. */
  snprintf(temp, sizeof temp, "%s.files.bbs.XXXXXX", dir);
  out = mkostemp(temp, O_CLOEXEC);
  if (out < 0) fail("cannot create", temp);
  /* mkostemp creates the file with mode 0600, so the old list's permissions are copied over. */
  fchmod(out, st.st_mode & 07777);
  write_all(out, b.data, b.length, temp);
  /* Syncing before the rename keeps a crash from leaving the final name on a file whose data never
     reached the disk. */
  if (sync_each && fsync(out) != 0) fail("cannot sync", temp);
  close(out);
  if (rename(temp, path) != 0) fail("cannot rename", temp);

  if (full.want) {
    putf(&full.text, "\r\n\r\n%s\r\n* Boardname  : %s\r\n", star_rule, board_name);
    putf(&full.text, "* Boardnumber: %3d     Number of Files: %3d\r\n", number, (int)count);
    putf(&full.text, "* Total bytes: %llu\r\n%s\r\n\r\n", (unsigned long long)area_bytes, star_rule);
    for (size_t i = 0; i < count; ++i) full_file_line(&listed[i]);
    ++full.areas;
    full.files += (int)count;
    full.bytes += area_bytes;
  }
  /* Entries point into this block, so it is freed only after both lists have been written. */
  free(joined);
  free(text);
}

/* Gives local time in a fixed English layout, such as "Wed Jan  1 08:05:09 2020", whatever the
   locale. */
static void run_start_text(char* text, size_t size) {
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  time_t now = time(NULL);
  struct tm parts;
  localtime_r(&now, &parts);
  snprintf(text, size, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", days[parts.tm_wday], months[parts.tm_mon],
           parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, parts.tm_year + 1900);
}

static void pack_full_list(const char* tree) {
  char list[4096], archive[4096];
  snprintf(list, sizeof list, "%s/lists/FULL.LST", tree);
  snprintf(archive, sizeof archive, "%s/lists/FULL.ZIP", tree);
  putf(&full.text, "\r\n\r\n%3d Areas available\r\n", full.areas);
  putf(&full.text, "Totally %d files with %llu Bytes\r\n", full.files, (unsigned long long)full.bytes);
  int out = open(list, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) fail("cannot create", list);
  write_all(out, full.text.data, full.text.length, list);
  close(out);
  /* zip would update an existing archive instead of starting afresh. */
  unlink(archive);
  char* argv[] = {"zip", "-j", "-q", archive, list, NULL};
  pid_t pid;
  int status = 0;
  if (posix_spawnp(&pid, "zip", NULL, NULL, argv, environ) != 0 ||
      waitpid(pid, &status, 0) < 0 || status != 0) {
    fail("cannot pack", list);
  }
  /* Reached only after zip has exited with status 0, so a failed run keeps the unpacked list. */
  unlink(list);
}

int main(int argc, char** argv) {
  int sync_each = 0;
  int option;
  while ((option = getopt(argc, argv, "fs")) != -1) {
    if (option == 'f') full.want = 1;
    else if (option == 's') sync_each = 1;
    else return 2;
  }
  if (optind + 1 != argc) {
    fprintf(stderr, "usage: floor [-f] [-s] TREE\n");
    return 2;
  }
  const char* tree = argv[optind];
  char path[4096];
  snprintf(path, sizeof path, "%s/bbs/SYSFILE.DAT", tree);
  size_t length = 0;
  struct stat st;
  char* records = read_whole(path, &length, &st);
  if (!records) fail("cannot read", path);

  /* The heading goes in before the first area; the totals follow in pack_full_list once all areas
     are counted. */
  if (full.want) {
    char started[64];
    run_start_text(started, sizeof started);
    putf(&full.text, "%s\r\n* Complete Filelist of Test Box\r\n* Files for testing\r\n", star_rule);
    putf(&full.text, "* Sysop: Test Sysop\r\n* Generated by Zarno (for Quenda BBS) V 3.50\r\n");
    putf(&full.text, "* on %s\r\n%s\r\n\r\n", started, star_rule);
  }
  /* An incomplete record at the end is ignored: 1,300 bytes hold two records. */
  for (size_t at = 0; at + record_size <= length; at += record_size) {
    const char* record = records + at;
    char name[71], dir[4096];
    memcpy(name, record, 70);
    name[70] = '\0';
    /* A signed 16-bit number, low byte first: bytes 0x2C 0x01 give 300. The unsigned casts prevent
       sign extension of either byte. */
    int number = (int16_t)((unsigned char)record[70] | (unsigned char)record[71] << 8);
    /* "D:\FILES\A0001\" below the tree that stands for drive D: */
    size_t n = (size_t)snprintf(dir, sizeof dir, "%s/%.38s", tree, record + 112 + 3);
    /* Starts behind the tree's own path, so a backslash in that part is left alone. */
    for (size_t i = strlen(tree); i < n; ++i) {
      if (dir[i] == '\\') dir[i] = '/';
    }
    work_area(dir, name, number, sync_each);
  }
  if (full.want) pack_full_list(tree);
  free(records);
  return 0;
}
