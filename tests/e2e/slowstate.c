/* Loaded into the program (LD_PRELOAD), makes it a program that is slow just after it reads a
 * window's state, as on a busy machine: the first time a window it asked to be maximised reads
 * as not maximised (_NET_WM_STATE), the read returns only once the window manager has set the
 * window maximised again and that notification has reached the program. The program then holds
 * a state that is out of date and, right behind it, the one that overtook it. Each window held
 * for is written to the file that SLOWSTATE_LOG names. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xcb/xcb.h>

enum { kWatched = 64 };

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static xcb_atom_t state_atom, maximised_atom;
/* Windows the program asked to be maximised and has not yet been held for. */
static xcb_window_t asked[kWatched];
/* Reads of _NET_WM_STATE asked and not yet answered: sequence number and window. */
static unsigned int pending_sequence[kWatched];
static xcb_window_t pending_window[kWatched];

static void* real(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

static xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* (*reply_of)(xcb_connection_t*, xcb_intern_atom_cookie_t,
                                         xcb_generic_error_t**) = real("xcb_intern_atom_reply");
    xcb_intern_atom_reply_t* reply = reply_of(c, xcb_intern_atom(c, 0, strlen(name), name), NULL);
    xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return atom;
}

static void know_atoms(xcb_connection_t* c) {
    if (state_atom != XCB_ATOM_NONE) return;
    maximised_atom = intern(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    state_atom = intern(c, "_NET_WM_STATE");
}

static int holds_maximised(const xcb_atom_t* atoms, unsigned int count) {
    for (unsigned int i = 0; i < count; ++i)
        if (atoms[i] == maximised_atom) return 1;
    return 0;
}

static int reply_maximised(xcb_get_property_reply_t* reply) {
    if (!reply || reply->format != 32) return 0;
    return holds_maximised(xcb_get_property_value(reply),
                           (unsigned int)xcb_get_property_value_length(reply) / 4);
}

static void remember_read(xcb_window_t window, xcb_atom_t property, unsigned int sequence) {
    if (property != state_atom) return;
    pthread_mutex_lock(&lock);
    for (int i = 0; i < kWatched; ++i)
        if (asked[i] == window) {
            for (int j = 0; j < kWatched; ++j)
                if (!pending_window[j]) {
                    pending_sequence[j] = sequence;
                    pending_window[j] = window;
                    break;
                }
            break;
        }
    pthread_mutex_unlock(&lock);
}

xcb_get_property_cookie_t xcb_get_property(xcb_connection_t* c, uint8_t del, xcb_window_t window,
                                           xcb_atom_t property, xcb_atom_t type, uint32_t offset,
                                           uint32_t length) {
    xcb_get_property_cookie_t (*ask)(xcb_connection_t*, uint8_t, xcb_window_t, xcb_atom_t,
                                     xcb_atom_t, uint32_t, uint32_t) = real("xcb_get_property");
    know_atoms(c);
    xcb_get_property_cookie_t cookie = ask(c, del, window, property, type, offset, length);
    remember_read(window, property, cookie.sequence);
    return cookie;
}

xcb_get_property_cookie_t xcb_get_property_unchecked(xcb_connection_t* c, uint8_t del,
                                                     xcb_window_t window, xcb_atom_t property,
                                                     xcb_atom_t type, uint32_t offset,
                                                     uint32_t length) {
    xcb_get_property_cookie_t (*ask)(xcb_connection_t*, uint8_t, xcb_window_t, xcb_atom_t,
                                     xcb_atom_t, uint32_t, uint32_t) =
        real("xcb_get_property_unchecked");
    know_atoms(c);
    xcb_get_property_cookie_t cookie = ask(c, del, window, property, type, offset, length);
    remember_read(window, property, cookie.sequence);
    return cookie;
}

static void remember_asked(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                           uint8_t format, uint32_t count, const void* data) {
    know_atoms(c);
    if (property != state_atom || format != 32 || !holds_maximised(data, count)) return;
    pthread_mutex_lock(&lock);
    for (int i = 0; i < kWatched; ++i)
        if (!asked[i] || asked[i] == window) {
            asked[i] = window;
            break;
        }
    pthread_mutex_unlock(&lock);
}

xcb_void_cookie_t xcb_change_property(xcb_connection_t* c, uint8_t mode, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type, uint8_t format,
                                      uint32_t count, const void* data) {
    xcb_void_cookie_t (*change)(xcb_connection_t*, uint8_t, xcb_window_t, xcb_atom_t, xcb_atom_t,
                                uint8_t, uint32_t, const void*) = real("xcb_change_property");
    remember_asked(c, window, property, format, count, data);
    return change(c, mode, window, property, type, format, count, data);
}

xcb_void_cookie_t xcb_change_property_checked(xcb_connection_t* c, uint8_t mode,
                                              xcb_window_t window, xcb_atom_t property,
                                              xcb_atom_t type, uint8_t format, uint32_t count,
                                              const void* data) {
    xcb_void_cookie_t (*change)(xcb_connection_t*, uint8_t, xcb_window_t, xcb_atom_t, xcb_atom_t,
                                uint8_t, uint32_t, const void*) =
        real("xcb_change_property_checked");
    remember_asked(c, window, property, format, count, data);
    return change(c, mode, window, property, type, format, count, data);
}

static void pause_ms(long ms) {
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

/* Waits, on a connection of its own, until the window manager has set the window maximised
 * (up to 10 s), and a while more for the notification to reach the program. */
static void hold_until_maximised(xcb_window_t window) {
    xcb_get_property_reply_t* (*reply_of)(xcb_connection_t*, xcb_get_property_cookie_t,
                                          xcb_generic_error_t**) = real("xcb_get_property_reply");
    xcb_get_property_cookie_t (*ask)(xcb_connection_t*, uint8_t, xcb_window_t, xcb_atom_t,
                                     xcb_atom_t, uint32_t, uint32_t) = real("xcb_get_property");
    xcb_connection_t* own = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(own)) {
        xcb_disconnect(own);
        return;
    }
    for (int i = 0; i < 500; ++i) {
        xcb_get_property_reply_t* reply =
            reply_of(own, ask(own, 0, window, state_atom, XCB_ATOM_ATOM, 0, 64), NULL);
        const int done = reply_maximised(reply);
        free(reply);
        if (done) break;
        pause_ms(20);
    }
    xcb_disconnect(own);
    pause_ms(300);
    const char* name = getenv("SLOWSTATE_LOG");
    FILE* log = name ? fopen(name, "a") : NULL;
    if (log) {
        fprintf(log, "held 0x%x\n", window);
        fclose(log);
    }
}

xcb_get_property_reply_t* xcb_get_property_reply(xcb_connection_t* c,
                                                 xcb_get_property_cookie_t cookie,
                                                 xcb_generic_error_t** e) {
    xcb_get_property_reply_t* (*reply_of)(xcb_connection_t*, xcb_get_property_cookie_t,
                                          xcb_generic_error_t**) = real("xcb_get_property_reply");
    xcb_get_property_reply_t* reply = reply_of(c, cookie, e);
    xcb_window_t window = 0;
    pthread_mutex_lock(&lock);
    for (int i = 0; i < kWatched; ++i)
        if (pending_window[i] && pending_sequence[i] == cookie.sequence) {
            window = pending_window[i];
            pending_window[i] = 0;
        }
    if (window && !reply_maximised(reply)) {
        for (int i = 0; i < kWatched; ++i)
            if (asked[i] == window) asked[i] = (xcb_window_t)-1;
    } else {
        window = 0;
    }
    pthread_mutex_unlock(&lock);
    if (window) hold_until_maximised(window);
    return reply;
}
