#pragma once

#include <string>

// Picture files as a variable sheet holds them (a row's "fileBuffer"), for the tests of the way
// the sheet's pictures take into the result document.

// A PNG and a JPEG of w x h pixels of 24 bits, made by Windows' imaging component; a BMP file of
// w x h pixels of 24 bits.
std::string PngFile(int nWidth, int nHeight);
std::string JpegFile(int nWidth, int nHeight);
std::string BmpFile(int nWidth, int nHeight);
// A PNG of w x h pixels of grey of nBits bits (1 or 8), all of them 0, compressed: a few bytes
// for each million pixels.
std::string ZeroPngFile(int nWidth, int nHeight, int nBits);
// Such a PNG of 8 bits with a text chunk of nTextBytes letters after its header: a few pixels
// with data of megabytes.
std::string PngFileWithText(int nWidth, int nHeight, size_t nTextBytes);
// A JPEG of 8 x 8 pixels whose frame header claims w x h.
std::string ClaimingJpegFile(int nWidth, int nHeight);
// A BMP file whose header claims w x h pixels of 8 bits run-length coded, with nothing but the
// end mark as its data.
std::string ClaimingRleBmpFile(int nWidth, int nHeight);
// A GIF of w x h pixels.
std::string GifFile(int nWidth, int nHeight);
// An enhanced metafile of a rectangle and a word, 1.7 cm square.
std::string EmfFile();

// The data of a picture group ("{\pict ...}"): the bytes of its hexadecimal digits.
std::string PictureGroupData(const std::string& strGroup);
