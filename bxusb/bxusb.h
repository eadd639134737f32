/* Stand-in for BREXO's USB device library BXUSB (on Windows "BXUSB.dll"; here libBXUSB.so).
 *
 * The maker's library does not exist on this system. This one exports the one entry point that
 * Pollix calls, so that Pollix links against it at load time and can run and be tested. It is
 * not part of the system and talks to no hardware: it knows of no real board, and serves at
 * most one simulated board, set up by a file (see below).
 *
 * Status codes of this stand-in (any non-zero status is an error code):
 *   0  BXUSB_SUCCESS               the input word holds the sixteen inputs
 *   2  BXUSB_ERROR_NO_DEVICE       no device connected (no simulated board, or a selector
 *                                  other than -3 "any board" or 0 "the first board")
 *   3  BXUSB_ERROR_SIMULATION      the simulation file cannot be read, is not a regular file,
 *                                  or is malformed
 *   4  BXUSB_ERROR_INVALID_ARGUMENT the address of the input word is null
 *   or the status the simulation file gives.
 * On any non-zero status the input word is left as it was.
 *
 * The simulated board: when the environment variable BXUSB_SIMULATION names a regular file (or a
 * link to one), every call reads that file afresh and answers what it says then, however it was
 * changed; anything else there (a FIFO, a directory, a device, a socket) is answered with status 3
 * at once, never waited on. The file holds lines "key = number", each ended by a line break, the
 * last one too: a file whose last line has no line break is taken as caught between two writes
 * and answered with status 3. Blank lines and lines starting with '#' are ignored; at most 4096
 * bytes (a longer file is malformed).
 *   inputs = N   required; the sixteen inputs, bit n = input n (0 ... 65535)
 *   status = N   optional, default 0; a non-zero N is answered instead of reading the inputs
 *                (0 ... 4294967295)
 * Numbers are decimal, hexadecimal with 0x or binary with 0b, e.g. "inputs = 0b1000000000000001"
 * for inputs 15 and 0 on. Replace the file atomically (write another, then rename it) so that a
 * call never sees half of it; the line-break rule catches most, not all, writes in place. */
#ifndef BXUSB_H
#define BXUSB_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define BXUSB_SUCCESS 0u
#define BXUSB_ERROR_NO_DEVICE 2u
#define BXUSB_ERROR_SIMULATION 3u
#define BXUSB_ERROR_INVALID_ARGUMENT 4u

#if defined(__GNUC__)
#define BXUSB_API __attribute__((visibility("default")))
#else
#define BXUSB_API
#endif

/* The name of the environment variable that names the simulation file. */
#define BXUSB_SIMULATION_VARIABLE "BXUSB_SIMULATION"

/* Reads all sixteen digital inputs of the board chosen by the selector (-3: any board) into
 * *inputs. Returns 0 on success, otherwise an error code. */
BXUSB_API uint32_t DIO_ReadAll(int32_t device, uint16_t* inputs);

#ifdef __cplusplus
}
#endif

#endif
