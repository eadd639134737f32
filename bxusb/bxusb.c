/* Stand-in for the maker's USB device library: no real board, one simulated board set up by a
 * file that every call reads afresh. The file format and the status codes are described in
 * bxusb.h. */
#define _DEFAULT_SOURCE
#include "bxusb/bxusb.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kMaxFileSize = 4096 };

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

/* Reads the regular file at path into text, at most capacity bytes; its size, or -1 when it
 * cannot be read or is not a regular file. Opening never blocks: a FIFO is refused, not waited
 * on, and a terminal never becomes the caller's controlling one. */
static long ReadRegularFile(const char* path, char* text, size_t capacity) {
    const int file = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) return -1;
    struct stat status;
    int ok = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    size_t size = 0;
    while (ok && size < capacity) {
        const ssize_t got = read(file, text + size, capacity - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = 0;
        if (got <= 0) break;
        size += (size_t)got;
    }
    close(file);
    return ok ? (long)size : -1;
}

uint32_t DIO_ReadAll(int32_t device, uint16_t* inputs) {
    if (!inputs) return BXUSB_ERROR_INVALID_ARGUMENT;
    const char* path = getenv(BXUSB_SIMULATION_VARIABLE);
    if (!path || !*path || (device != -3 && device != 0)) return BXUSB_ERROR_NO_DEVICE;
    /* One byte more than a board file may hold, so that a longer file shows as too long. */
    char text[kMaxFileSize + 1];
    const long size = ReadRegularFile(path, text, sizeof text);
    if (size < 0) return BXUSB_ERROR_SIMULATION;
    return ParseBoard(text, (size_t)size, inputs);
}
