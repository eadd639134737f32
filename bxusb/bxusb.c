/* Stand-in for the maker's USB device library: no real board, one simulated board set up by a
 * file. The file format and the status codes are described in bxusb.h. */
#define _DEFAULT_SOURCE
#include "bxusb/bxusb.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

enum { kMaxFileSize = 4096, kMaxPathSize = 4096 };

/* A file whose times are this much older than the moment a read began cannot change without
 * changing its times again. Times in whole seconds come from a filesystem that stamps in steps
 * of one second; finer ones from the kernel's clock, which moves in steps of its tick (at most
 * 10 ms), stamped at most one tick late. */
static const long kSettledNanoseconds = 2000000000L;
static const long kSettledNanosecondsFineTimes = 100000000L;

static int IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

/* Parses [begin, end) as a decimal, 0x hexadecimal or 0b binary number of at most max. */
static int ParseNumber(const char* begin, const char* end, uint32_t max, uint32_t* out) {
    unsigned base = 10;
    uint64_t value = 0;
    if (end - begin > 2 && begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X')) {
        base = 16;
        begin += 2;
    } else if (end - begin > 2 && begin[0] == '0' && (begin[1] == 'b' || begin[1] == 'B')) {
        base = 2;
        begin += 2;
    }
    if (begin == end) return 0;
    for (; begin < end; ++begin) {
        const char c = *begin;
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = (unsigned)(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = (unsigned)(c - 'a') + 10;
        else if (c >= 'A' && c <= 'F')
            digit = (unsigned)(c - 'A') + 10;
        else
            return 0;
        if (digit >= base) return 0;
        value = value * base + digit;
        if (value > max) return 0;
    }
    *out = (uint32_t)value;
    return 1;
}

static int KeyIs(const char* begin, const char* end, const char* key) {
    const size_t length = strlen(key);
    return (size_t)(end - begin) == length && memcmp(begin, key, length) == 0;
}

/* The status that the simulation file's text gives, and the input word when it is 0. */
static uint32_t ParseBoard(const char* text, size_t size, uint16_t* inputs) {
    if (size > kMaxFileSize || memchr(text, '\0', size)) return BXUSB_ERROR_SIMULATION;
    /* A file caught between two writes of its writer ends inside a line: never a value. */
    if (size > 0 && text[size - 1] != '\n') return BXUSB_ERROR_SIMULATION;

    int haveInputs = 0, haveStatus = 0;
    uint32_t word = 0, status = 0;
    const char* const end = text + size;
    const char* next;
    for (const char* line = text; line < end; line = next) {
        const char* lineEnd = memchr(line, '\n', (size_t)(end - line));
        next = lineEnd ? lineEnd + 1 : end;
        if (!lineEnd) lineEnd = end;
        while (line < lineEnd && IsBlank(*line)) ++line;
        while (lineEnd > line && IsBlank(lineEnd[-1])) --lineEnd;
        if (line == lineEnd || *line == '#') continue;

        const char* equals = memchr(line, '=', (size_t)(lineEnd - line));
        if (!equals) return BXUSB_ERROR_SIMULATION;
        const char* keyEnd = equals;
        while (keyEnd > line && IsBlank(keyEnd[-1])) --keyEnd;
        const char* value = equals + 1;
        while (value < lineEnd && IsBlank(*value)) ++value;

        if (KeyIs(line, keyEnd, "inputs") && !haveInputs) {
            if (!ParseNumber(value, lineEnd, 0xFFFFu, &word)) return BXUSB_ERROR_SIMULATION;
            haveInputs = 1;
        } else if (KeyIs(line, keyEnd, "status") && !haveStatus) {
            if (!ParseNumber(value, lineEnd, 0xFFFFFFFFu, &status)) return BXUSB_ERROR_SIMULATION;
            haveStatus = 1;
        } else {
            return BXUSB_ERROR_SIMULATION; /* unknown or repeated key */
        }
    }
    if (!haveInputs) return BXUSB_ERROR_SIMULATION;
    if (status != 0) return status;
    *inputs = (uint16_t)word;
    return BXUSB_SUCCESS;
}

/* Filesystems on this machine's own disks or memory, which stamp every write, truncation and
 * rename with the kernel's clock. A network or user-space filesystem may answer stat from a
 * cache, or stamp with another machine's clock: its files are read on every call. */
static int StampsEveryChange(int file) {
    struct statfs filesystem;
    if (fstatfs(file, &filesystem) != 0) return 0;
    switch ((unsigned long)filesystem.f_type) {
        case TMPFS_MAGIC:
        case EXT4_SUPER_MAGIC:
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case F2FS_SUPER_MAGIC:
        case OVERLAYFS_SUPER_MAGIC:
            return 1;
        default:
            return 0;
    }
}

static int Before(struct timespec a, struct timespec b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

static int SameTime(struct timespec a, struct timespec b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

static struct timespec Earlier(struct timespec time, long nanoseconds) {
    time.tv_sec -= nanoseconds / 1000000000L;
    time.tv_nsec -= nanoseconds % 1000000000L;
    if (time.tv_nsec < 0) {
        time.tv_nsec += 1000000000L;
        --time.tv_sec;
    }
    return time;
}

/* Reads the whole file at path into text (at most capacity bytes); -1 when it cannot be read or
 * is not a regular file. Opening never blocks: a FIFO or a device is refused, not waited on.
 * *settled tells whether status, the file as it was read, identifies these bytes: a writer
 * cannot change them later without changing its device, inode, size or times. */
static long ReadRegularFile(const char* path, char* text, size_t capacity, struct stat* status,
                            int* settled) {
    struct timespec began;
    *settled = 0;
    if (clock_gettime(CLOCK_REALTIME, &began) != 0) return -1;
    const int file = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) return -1;
    size_t size = 0;
    int ok = fstat(file, status) == 0 && S_ISREG(status->st_mode);
    while (ok && size < capacity) {
        const ssize_t got = read(file, text + size, capacity - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = 0;
        if (got <= 0) break;
        size += (size_t)got;
    }
    /* A write within the same step of the filesystem's clock as the last one leaves the times
     * as they were: only times older than that step, taken before the read, date these bytes.
     * A size other than the bytes read means a write came between, or a file made up on each
     * read. */
    if (ok) {
        const int fineTimes = status->st_mtim.tv_nsec != 0 || status->st_ctim.tv_nsec != 0;
        const struct timespec settledBy =
            Earlier(began, fineTimes ? kSettledNanosecondsFineTimes : kSettledNanoseconds);
        *settled = status->st_size >= 0 && (size_t)status->st_size == size &&
                   Before(status->st_mtim, settledBy) && Before(status->st_ctim, settledBy) &&
                   StampsEveryChange(file);
    }
    close(file);
    return ok ? (long)size : -1;
}

/* What the last read of a settled file gave, with the identity of that file; reused while the
 * path leads to the same, unchanged file, so that a steady board costs one stat a call. */
static struct {
    int valid;
    char path[kMaxPathSize];
    dev_t device;
    ino_t inode;
    mode_t mode;
    off_t size;
    struct timespec modified, changed;
    uint32_t status;
    uint16_t inputs;
} lastRead;
static pthread_mutex_t lastReadLock = PTHREAD_MUTEX_INITIALIZER;

/* Watches (inotify) over the last read's file and every folder on its path while they are
 * unchanged, so that a call finds a steady board by one read of an empty event queue, cheaper
 * than a stat: any event sends the next call back to the stat. -1 when not watching. */
static int watches = -1;

static void StopWatching(void) {
    if (watches >= 0) close(watches);
    watches = -1;
}

/* A forked child shares the parent's event queue: its calls would take the parent's events. */
static void LockBeforeFork(void) {
    pthread_mutex_lock(&lastReadLock);
}
static void UnlockInParent(void) {
    pthread_mutex_unlock(&lastReadLock);
}
static void ForgetWatchesInChild(void) {
    StopWatching();
    pthread_mutex_unlock(&lastReadLock);
}
static void RegisterForkHandlers(void) {
    pthread_atfork(LockBeforeFork, UnlockInParent, ForgetWatchesInChild);
}

/* Watches the file and every folder on the way to it. Only for a path of real folders that names
 * the file itself (absolute, no link, no "." or ".."), so that no other change (a link's target,
 * the current folder) can lead it elsewhere unseen. */
static void Watch(const char* path) {
    static pthread_once_t forkHandlers = PTHREAD_ONCE_INIT;
    char real[PATH_MAX];
    StopWatching();
    if (!realpath(path, real) || strcmp(real, path) != 0) return;
    pthread_once(&forkHandlers, RegisterForkHandlers);
    const int queue = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (queue < 0) return;
    const uint32_t folderChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB |
                                   IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;
    int ok = inotify_add_watch(
                 queue, path,
                 IN_MODIFY | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF | IN_DONT_FOLLOW) >= 0;
    for (char* slash = strrchr(real, '/'); ok && slash; slash = strrchr(real, '/')) {
        slash[slash == real] = '\0'; /* the root keeps its slash */
        ok = inotify_add_watch(queue, real, folderChanges) >= 0;
        if (slash == real) break;
    }
    if (ok)
        watches = queue;
    else
        close(queue);
}

/* True while the watches have seen nothing since they began. */
static int NothingChanged(void) {
    char events[sizeof(struct inotify_event) + NAME_MAX + 1]
        __attribute__((aligned(__alignof__(struct inotify_event))));
    if (watches < 0) return 0;
    if (read(watches, events, sizeof events) < 0 && errno == EAGAIN) return 1;
    StopWatching();
    return 0;
}

static int SameSettledFile(const char* path) {
    struct stat status;
    return lastRead.valid && strcmp(lastRead.path, path) == 0 && stat(path, &status) == 0 &&
           status.st_dev == lastRead.device && status.st_ino == lastRead.inode &&
           status.st_mode == lastRead.mode && status.st_size == lastRead.size &&
           SameTime(status.st_mtim, lastRead.modified) &&
           SameTime(status.st_ctim, lastRead.changed);
}

static void Remember(const char* path, const struct stat* status, uint32_t result,
                     uint16_t inputs) {
    const size_t length = strlen(path);
    lastRead.valid = length < sizeof lastRead.path;
    if (!lastRead.valid) return;
    memcpy(lastRead.path, path, length + 1);
    lastRead.device = status->st_dev;
    lastRead.inode = status->st_ino;
    lastRead.mode = status->st_mode;
    lastRead.size = status->st_size;
    lastRead.modified = status->st_mtim;
    lastRead.changed = status->st_ctim;
    lastRead.status = result;
    lastRead.inputs = inputs;
}

/* Answers a call from the simulation file at path. */
static uint32_t Simulate(const char* path, uint16_t* inputs) {
    uint16_t word = 0;
    uint32_t result;
    pthread_mutex_lock(&lastReadLock);
    const int samePath = lastRead.valid && strcmp(lastRead.path, path) == 0;
    if ((samePath && NothingChanged()) || SameSettledFile(path)) {
        result = lastRead.status;
        word = lastRead.inputs;
    } else {
        char text[kMaxFileSize + 1];
        struct stat status;
        int settled;
        const long length = ReadRegularFile(path, text, sizeof text, &status, &settled);
        result = length < 0 ? BXUSB_ERROR_SIMULATION : ParseBoard(text, (size_t)length, &word);
        lastRead.valid = 0;
        if (settled) Remember(path, &status, result, word);
    }
    /* Watching begins after the file was found unchanged, and holds only if it still is then: a
     * change in between shows in the stat, one after it in the watches. */
    if (lastRead.valid && watches < 0) {
        Watch(path);
        if (watches >= 0 && !SameSettledFile(path)) {
            StopWatching();
            lastRead.valid = 0;
        }
    }
    if (!lastRead.valid) StopWatching();
    pthread_mutex_unlock(&lastReadLock);
    if (result == BXUSB_SUCCESS) *inputs = word;
    return result;
}

uint32_t DIO_ReadAll(int32_t device, uint16_t* inputs) {
    if (!inputs) return BXUSB_ERROR_INVALID_ARGUMENT;
    const char* path = getenv(BXUSB_SIMULATION_VARIABLE);
    if (!path || !*path || (device != -3 && device != 0)) return BXUSB_ERROR_NO_DEVICE;
    return Simulate(path, inputs);
}
