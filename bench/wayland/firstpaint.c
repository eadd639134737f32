// Time from starting a program to its first showing the photograph on a wlroots compositor:
// copies one pixel of the output (screen copy), starts the program, then copies the pixel again
// every millisecond until it is neither the empty output's colour nor a blank window's white,
// and prints the
// milliseconds and the program's peak memory (resident set, kB) by then. With --linger, waits
// LINGER more milliseconds and prints the peak by then too. Ends the program. With
// BXO_TRACE_STARTUP set, the program gets in it the monotonic time of its launch. The Wayland
// sibling of bench/firstpaint.cpp, run by bench/startup_wayland.sh.
// Usage: wlfirstpaint [--linger MS] X Y PROGRAM [ARGUMENTS...]   (X, Y in logical pixels)
#define _GNU_SOURCE
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

#include "screencopy-client.h"

static struct wl_shm* shm;
static struct wl_output* output;
static struct zwlr_screencopy_manager_v1* manager;

static void Global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, wl_shm_interface.name) == 0)
        shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
    else if (strcmp(interface, wl_output_interface.name) == 0 && !output)
        output = wl_registry_bind(registry, name, &wl_output_interface, 1);
    else if (strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface, 1);
}

static void GlobalRemove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {Global, GlobalRemove};

// One copy of the region into a buffer made for it at the first copy.
struct Copy {
    struct wl_buffer* buffer;
    uint32_t* pixels;
    int done, failed;
};

static void Buffer(void* data, struct zwlr_screencopy_frame_v1* frame, uint32_t format,
                   uint32_t width, uint32_t height, uint32_t stride) {
    struct Copy* copy = data;
    if (!copy->buffer) {
        const size_t size = (size_t)stride * height;
        const int fd = memfd_create("firstpaint", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, (off_t)size) < 0) {
            perror("shared memory");
            exit(1);
        }
        copy->pixels = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        struct wl_shm_pool* pool = wl_shm_create_pool(shm, fd, (int32_t)size);
        copy->buffer = wl_shm_pool_create_buffer(pool, 0, (int32_t)width, (int32_t)height,
                                                 (int32_t)stride, format);
        wl_shm_pool_destroy(pool);
        close(fd);
    }
    zwlr_screencopy_frame_v1_copy(frame, copy->buffer);
}

static void Flags(void* data, struct zwlr_screencopy_frame_v1* frame, uint32_t flags) {
    (void)data;
    (void)frame;
    (void)flags;
}

static void Ready(void* data, struct zwlr_screencopy_frame_v1* frame, uint32_t sec_hi,
                  uint32_t sec_lo, uint32_t nsec) {
    (void)frame;
    (void)sec_hi;
    (void)sec_lo;
    (void)nsec;
    ((struct Copy*)data)->done = 1;
}

static void Failed(void* data, struct zwlr_screencopy_frame_v1* frame) {
    (void)frame;
    struct Copy* copy = data;
    copy->done = copy->failed = 1;
}

static const struct zwlr_screencopy_frame_v1_listener frame_listener = {Buffer, Flags, Ready,
                                                                        Failed};

// The pixel at x, y of the output (logical pixels) as 0xRRGGBB; the empty output's on failure.
static uint32_t CopyPixel(struct wl_display* display, int x, int y, struct Copy* copy) {
    static uint32_t last;
    struct zwlr_screencopy_frame_v1* frame =
        zwlr_screencopy_manager_v1_capture_output_region(manager, 0, output, x, y, 1, 1);
    copy->done = copy->failed = 0;
    zwlr_screencopy_frame_v1_add_listener(frame, &frame_listener, copy);
    while (!copy->done && wl_display_dispatch(display) >= 0) {
    }
    zwlr_screencopy_frame_v1_destroy(frame);
    if (!copy->failed) last = copy->pixels[0] & 0xFFFFFF;
    return last;
}

static double Milliseconds(const struct timespec* since) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - since->tv_sec) * 1e3 + (now.tv_nsec - since->tv_nsec) / 1e6;
}

// The most memory the process has had resident so far, in kB.
static long PeakResident(pid_t pid) {
    char path[64], line[256];
    long peak = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* status = fopen(path, "r");
    if (!status) return -1;
    while (fgets(line, sizeof line, status))
        if (strncmp(line, "VmHWM:", 6) == 0) peak = atol(line + 6);
    fclose(status);
    return peak;
}

static void End(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
}

int main(int argc, char** argv) {
    int first = 1, linger = 0;
    if (argc > 2 && strcmp(argv[1], "--linger") == 0) {
        linger = atoi(argv[2]);
        first = 3;
    }
    if (argc < first + 3) {
        fprintf(stderr, "usage: %s [--linger MS] X Y PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int x = atoi(argv[first]), y = atoi(argv[first + 1]);
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "%s: no Wayland display\n", argv[0]);
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!manager || !shm || !output) {
        fprintf(stderr, "%s: the compositor has no screen copy\n", argv[0]);
        return 1;
    }
    struct Copy copy = {0};
    const uint32_t empty = CopyPixel(display, x, y, &copy);
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    if (getenv("BXO_TRACE_STARTUP")) {
        char launched[32];
        snprintf(launched, sizeof launched, "%lld",
                 (long long)start.tv_sec * 1000000000LL + start.tv_nsec);
        setenv("BXO_TRACE_STARTUP", launched, 1);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(wl_display_get_fd(display));
        execv(argv[first + 2], argv + first + 2);
        perror(argv[first + 2]);
        _exit(127);
    }
    double ms = -1;
    while (Milliseconds(&start) < 20000 && waitpid(pid, NULL, WNOHANG) == 0) {
        const uint32_t pixel = CopyPixel(display, x, y, &copy);
        if (pixel != empty && pixel != 0xFFFFFF) {
            ms = Milliseconds(&start);
            break;
        }
        usleep(1000);
    }
    if (ms < 0) {
        End(pid);
        return 1;
    }
    const long peak = PeakResident(pid);
    if (getenv("BXO_TRACE_STARTUP")) fprintf(stderr, "startup %.2f photograph on the screen\n", ms);
    if (linger > 0) {
        usleep((useconds_t)linger * 1000);
        printf("%.1f %ld %ld\n", ms, peak, PeakResident(pid));
    } else {
        printf("%.1f %ld\n", ms, peak);
    }
    End(pid);
    return 0;
}
