#pragma once

#include <string>

// PNGs and JPEGs written byte by byte for the tests and benchmarks of what a picture costs its
// decoder: large pictures in little data (their pixels all zero, or the least data a scan can
// hold), each pixel format, and JPEGs of as many scans as asked. Windows' imaging component
// writes neither progressive nor arithmetic JPEGs nor pictures of thousands of megabytes in a
// few.

// How a JPEG's frame is coded (its start of frame marker).
enum class EJpegCoding
{
    Baseline,                // "C0": Huffman, sequential
    Progressive,             // "C2": Huffman, progressive
    ArithmeticSequential,    // "C9"
    ArithmeticProgressive,   // "CA"
};

struct SJpegShape
{
    int nWidth;
    int nHeight;
    int nComponents;         // 1 (grey), 3 (YCbCr) or 4 (CMYK), each at the frame's full size
    EJpegCoding coding;
    int nScans;              // scans in all, the first included
    // Of a sequential frame: the first scan holds only the first component (the decoder then
    // reads every scan before it draws a line), else all.
    bool bFirstScanOneComponent;
    // The scans hold data: Huffman codes of nothing but zeros, a bit or two a block. Else each
    // scan is its header alone, some 14 bytes, and the decoder meets the next marker at once.
    // Arithmetic coding: see bHardScans.
    bool bScanData;
    // Arithmetic and progressive, 1024 x 1024 pixels, with more than one component: after a scan
    // of the DC coefficients, each scan one of the first component's other coefficients, every
    // block holding one at its end, in 58 bytes (made by libjpeg): the decoder decides on each
    // of the 63 coefficients of every block, the most work a scan of few bytes gives it.
    bool bHardScans = false;
};

// The JPEG: its tables, its frame, then nScans scans (progressive: of the DC coefficients of
// every component, each over the whole picture; sequential: of all coefficients), then its end.
std::string JpegOfShape(const SJpegShape& shape);

// A PNG of w x h pixels, all zero, of the bit depth and colour type given (type 3 with a palette
// of two colours), Adam7 interlaced with bInterlaced, with a transparent colour (a "tRNS" chunk:
// grey, RGB and palette only) with bTransparent; its data compressed to some 13 bits for every
// 258 bytes of rows.
std::string PngOfZeros(int nWidth, int nHeight, int nBitDepth, int nColourType, bool bInterlaced = false,
                       bool bTransparent = false);
