#pragma once

#include <string>

#include "RtfPictures.h"

// Pictures as a viewer's rich-edit control shows them. Wine's control draws a device-independent
// bitmap from bytes four too late and no PNG or JPEG at all: a viewer gives it each such picture
// drawn anew as a bitmap of its shown size, laid out the way Wine reads it.

// The shown size of a picture in twips, within the largest a viewer draws (a line of the editor
// and a page's height), its sides in proportion; a picture that does not say uses its own.
void ShownPictureSize(const SRtfPicture& picture, long long& nWidth, long long& nHeight);

// "{\pict\dibitmap0 ...}" of the picture (its kind and data as ReadRtfPicture gives them) drawn
// at nWidth x nHeight twips: a device-independent bitmap of any depth and coding whose data
// holds what its header says, a PNG or a JPEG that Windows' imaging component reads. Empty for
// every other picture and for one whose data cannot be drawn.
std::string RtfShownPicture(const SRtfPicture& picture, const std::string& data, long long nWidth, long long nHeight);

// A 24-bit bitmap of nWidthPixels x nHeightPixels (bottom-up rows of BGR, each padded to four
// bytes) as such a picture of nWidth x nHeight twips; and one of 16 greys, four bits a pixel.
std::string RtfBitmapForViewer(const std::string& pixels, int nWidthPixels, int nHeightPixels, int nBits,
                               long long nWidth, long long nHeight);

// The memory a viewer's control takes for such a bitmap, as RtfPictureBytes counts a bitmap.
long long ShownBitmapBytes(long long nWidth, long long nHeight);
