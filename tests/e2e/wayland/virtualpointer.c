// A pointer device for the end-to-end tests on wlroots compositors: reads commands on standard
// input, one a line, and answers each with "ok" once the compositor has taken it.
//   move X Y      the pointer to X, Y of the output layout (logical pixels)
//   press         the left button down
//   release       the left button up
//   click         press and release
// Usage: virtualpointer LAYOUT_WIDTH LAYOUT_HEIGHT
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "virtual-pointer-client.h"

// Both are filled in by Global during the first round trip in main. Only the manager is required;
// the protocol lets the seat be null.
static struct wl_seat* seat;
static struct zwlr_virtual_pointer_manager_v1* manager;

static void Global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
    (void)data;
    (void)version;
    // The first seat announced is kept. Version 1 is asked for, so the version offered needs no
    // check.
    if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

// Has nothing to do, but must exist: libwayland calls listeners through their pointers and does
// not accept a null one.
static void GlobalRemove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {Global, GlobalRemove};

// A time stamp from a clock that does not jump when the date is set: 12 s and 345678901 ns give
// 12345. The cast makes it wrap after about 49 days.
static uint32_t Milliseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s LAYOUT_WIDTH LAYOUT_HEIGHT\n", argv[0]);
        return 2;
    }
    // atoi gives 0 for text that is no number, so the check below refuses that as well.
    const int width = atoi(argv[1]), height = atoi(argv[2]);
    if (width <= 0 || height <= 0) {
        fprintf(stderr, "%s: the layout's size must be positive\n", argv[0]);
        return 2;
    }
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "%s: no Wayland display\n", argv[0]);
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    // Returns once the compositor has announced its globals, so a manager still null here means
    // that it offers none.
    wl_display_roundtrip(display);
    if (!manager) {
        fprintf(stderr, "%s: the compositor has no virtual pointers\n", argv[0]);
        return 1;
    }
    struct zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    // Into a pipe, stdout would be fully buffered, and a test waiting for "ok" would wait forever.
    setvbuf(stdout, NULL, _IOLBF, 0);
    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        int x, y;
        if (sscanf(line, "move %d %d", &x, &y) == 2) {
            // The far edges are allowed: for a layout of 1280 by 720, "move 1280 720" passes and
            // "move 1281 0" is an error.
            if (x < 0 || y < 0 || x > width || y > height) {
                printf("error: %d,%d outside the layout\n", x, y);
                continue;
            }
            // The position is sent as a share of the layout's size: 640,360 of 1280,720 is the
            // middle.
            zwlr_virtual_pointer_v1_motion_absolute(pointer, Milliseconds(), (uint32_t)x,
                                                    (uint32_t)y, (uint32_t)width, (uint32_t)height);
        } else if (strcmp(line, "press\n") == 0 || strcmp(line, "click\n") == 0) {
            zwlr_virtual_pointer_v1_button(pointer, Milliseconds(), BTN_LEFT,
                                           WL_POINTER_BUTTON_STATE_PRESSED);
            // Only "click" starts with c here. The frame between the two events keeps press and
            // release apart; the release gets the common frame below.
            if (line[0] == 'c') {
                zwlr_virtual_pointer_v1_frame(pointer);
                zwlr_virtual_pointer_v1_button(pointer, Milliseconds(), BTN_LEFT,
                                               WL_POINTER_BUTTON_STATE_RELEASED);
            }
        } else if (strcmp(line, "release\n") == 0) {
            zwlr_virtual_pointer_v1_button(pointer, Milliseconds(), BTN_LEFT,
                                           WL_POINTER_BUTTON_STATE_RELEASED);
        } else {
            // The line still ends in the newline that fgets kept, so the format adds none.
            printf("error: unknown command %s", line);
            continue;
        }
        // Ends the group of events; the compositor treats those before it as belonging together.
        zwlr_virtual_pointer_v1_frame(pointer);
        // Waits until the compositor has handled the requests, which is what "ok" promises to the
        // test.
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "%s: the compositor went away\n", argv[0]);
            return 1;
        }
        printf("ok\n");
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(manager);
    // Sends the two destroy requests out before the connection closes.
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
