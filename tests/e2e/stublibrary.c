/* A library that must never be loaded: built under the name of a library that a program loads
 * (libjpeg.so.62, libBXUSB.so, BXWDM.dll), it leaves a file "loaded-<name>" in the current
 * folder as soon as the loader maps it, before any of its functions could be called. The
 * functions are there only so that the loader would accept it in the real one's place. */
#include <fcntl.h>
#include <stdint.h>
#include <unistd.h>

__attribute__((constructor)) static void LeaveMarker(void) {
    const int file = open("loaded-" STUB_NAME, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) close(file);
}

#ifdef STUB_JPEG
void jpeg_std_error(void) {}
void jpeg_CreateDecompress(void) {}
void jpeg_mem_src(void) {}
void jpeg_read_header(void) {}
void jpeg_calc_output_dimensions(void) {}
void jpeg_start_decompress(void) {}
void jpeg_read_scanlines(void) {}
void jpeg_finish_decompress(void) {}
void jpeg_destroy_decompress(void) {}
#endif

#ifdef STUB_BXUSB
uint32_t DIO_ReadAll(int32_t device, uint16_t* inputs) {
    (void)device;
    (void)inputs;
    return 0;
}
#endif
