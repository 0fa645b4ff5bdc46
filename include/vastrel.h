/*
 * Vastrel: exact 8-bit image operations for hosts that move video frames.
 *
 * A host loads the library, calls VastrelGetInstance() once or as often as it
 * likes (every call returns the same object), and calls the four operations of
 * IVastrel on images that it owns. The object lives as long as the library is
 * loaded; a host never deletes it.
 *
 * Memory layouts (widths always count pixels):
 *   BGRA          4 bytes per pixel, in memory: blue, green, red, alpha.
 *                 Alpha 0 is transparent, 255 opaque; colour is read as not
 *                 premultiplied.
 *   YCbCr 4:2:2   2 bytes per pixel, packed; each horizontal pair of pixels is
 *                 stored as Y0, Cb, Y1, Cr (BT.601, studio range). A row with
 *                 an odd width ends with the last pixel's Y and its own Cb.
 *
 * Ownership: the host owns every ImageDescriptor and every pixel. No operation
 * writes a descriptor or keeps a pointer after it returns. Descriptor pointers
 * must never be null; pixel pointers are checked.
 *
 * Row r of an image starts at pixels + r * stride bytes. Strides may be of any
 * sign (a negative stride stores rows bottom-up with pixels at the top row) and
 * are never compared with the width; bytes between the end of one row's pixels
 * and the start of the next are never touched.
 */
#ifndef VASTREL_H
#define VASTREL_H

#include <cstdint>

#if defined(_WIN32)
#if defined(VASTREL_BUILDING_LIBRARY)
#define VASTREL_API __declspec(dllexport)
#else
#define VASTREL_API __declspec(dllimport)
#endif
#else
#define VASTREL_API __attribute__((visibility("default")))
#endif

/* One image the host owns. */
struct ImageDescriptor {
    std::int32_t width;    /* pixels per row */
    std::int32_t height;   /* rows */
    std::uint8_t* pixels;  /* first byte of the top row */
    std::int32_t stride;   /* bytes from the start of one row to the next */
};

/*
 * Status codes. A code with VSR_PRIMITIVE_FLAG set carries the status of an
 * image primitive in its low 16 bits (VSR_PRIMITIVE_FIELD, two's complement);
 * VSR_ERROR_FLAG is set on every error, clear on success and on warnings.
 */
typedef std::uint32_t VsrStatus;

constexpr VsrStatus VSR_OK = 0x00000000u;
constexpr VsrStatus VSR_ERROR = 0x40000000u;         /* defined, never returned */
constexpr VsrStatus VSR_INVALID_PARAM = 0x40000001u;

constexpr VsrStatus VSR_ERROR_FLAG = 0x40000000u;
constexpr VsrStatus VSR_PRIMITIVE_FLAG = 0x00010000u;
constexpr VsrStatus VSR_PRIMITIVE_FIELD = 0x0000FFFFu;

/* The codes the image operations return besides VSR_OK and VSR_INVALID_PARAM. */
constexpr VsrStatus VSR_NULL_POINTER = 0x4001FFF8u;  /* a pixel pointer is null */
constexpr VsrStatus VSR_BAD_SIZE = 0x4001FFFAu;      /* a width or height is out of range */
constexpr VsrStatus VSR_NO_MEMORY = 0x4001FFF7u;     /* resize working memory unavailable */

/*
 * The service. The slot order is part of the binary interface:
 * GetStatusText, Resize, ConvertBgraToYCbCr422, ConvertYCbCr422ToBgra.
 * There is deliberately no destructor and no release: the object is static.
 */
struct IVastrel {
    /* Text for any status code: static storage, never null, never freed. */
    virtual const char* GetStatusText(VsrStatus status) = 0;

    /*
     * Writes `destination` (BGRA) from `source` (BGRA), resized by linear
     * interpolation to the destination's width and height.
     *   mode 0: the destination's pixels are replaced; opacity is ignored.
     *   mode 1: the resized source is composited over the destination in
     *           place, its alpha scaled by opacity (255 = unscaled). Colour
     *           stays premultiplied by the result alpha where that is below 255.
     *           May throw std::bad_alloc when a temporary image of the
     *           destination's size cannot be allocated.
     *   other modes: VSR_INVALID_PARAM, nothing read or written.
     */
    virtual VsrStatus Resize(const ImageDescriptor* destination, const ImageDescriptor* source,
                             std::int32_t mode, std::uint8_t opacity) = 0;

    /* Writes `destination` (YCbCr 4:2:2) from `source` (BGRA); equal sizes, width >= 2. */
    virtual VsrStatus ConvertBgraToYCbCr422(const ImageDescriptor* source,
                                            const ImageDescriptor* destination) = 0;

    /* Writes `destination` (BGRA, every alpha byte = `alpha`) from `source` (YCbCr 4:2:2). */
    virtual VsrStatus ConvertYCbCr422ToBgra(const ImageDescriptor* source,
                                            const ImageDescriptor* destination,
                                            std::uint8_t alpha) = 0;
};

/* The one exported function: the process-wide service object, never null. */
extern "C" VASTREL_API IVastrel* VastrelGetInstance();

/* Type of VastrelGetInstance, for hosts that look it up at run time. */
typedef IVastrel* (*VastrelGetInstanceFn)();

#endif /* VASTREL_H */
