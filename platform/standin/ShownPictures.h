#pragma once

#include <string>

#include "RtfPictures.h"

class CPictureDecoder;

// Pictures as a viewer's rich-edit control shows them. Wine's control draws a device-independent
// bitmap from bytes four too late and no PNG or JPEG at all: a viewer gives it each such picture
// drawn anew as a bitmap of its shown size, in a form Wine's control reads as every other reader.

// The shown size of a picture in twips, within the largest a viewer draws (a line of the editor
// and a page's height), its sides in proportion; a picture that does not say uses its own.
void ShownPictureSize(const SRtfPicture& picture, long long& nWidth, long long& nHeight);

// "{\pict\dibitmap0 ...}" of the picture (its kind and data as ReadRtfPicture gives them) drawn
// at nWidth x nHeight twips: a device-independent bitmap of any depth and coding whose data
// holds what its header says, a PNG or a JPEG that the decoder of its kind reads (decoder: set
// up once for the text). Each is drawn at its own size and scaled by the imaging component's
// scaler, an enlarged pixel a block of its own colour. Empty for every other picture and for one
// whose data cannot be drawn.
std::string RtfShownPicture(const SRtfPicture& picture, const std::string& data, long long nWidth, long long nHeight,
                            CPictureDecoder& decoder);

// A 24-bit bitmap of nWidthPixels x nHeightPixels (bottom-up rows of BGR, each padded to four
// bytes) as such a picture of nWidth x nHeight twips; and one of 16 greys, four bits a pixel.
// Its header is 44 bytes long, four zero bytes after the usual 40 counted in its size: Wine's
// control reads the colour table and the pixels four bytes after where the header's size puts
// them, every other reader where it puts them, so both read the same.
std::string RtfBitmapForViewer(const std::string& pixels, int nWidthPixels, int nHeightPixels, int nBits,
                               long long nWidth, long long nHeight);

// The memory a viewer's control takes for such a bitmap, as RtfPictureBytes counts a bitmap.
long long ShownBitmapBytes(long long nWidth, long long nHeight);
