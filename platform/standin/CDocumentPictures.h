#pragma once

#include <stddef.h>

#include <string>

// What became of a picture file given to a document.
enum class EDocumentPicture
{
    Taken,          // in the document
    KindNotTaken,   // of a kind the document does not take (GIF, TIFF, WMF ...): not read at all
    NotOfItsKind,   // its data does not begin as its kind does, or holds no size read so
    TooManyScans,   // a JPEG of more scans than its decoder is given (kMaxJpegScans)
    TooLarge,       // counts alone for more than the document's pictures may take together
    DocumentFull,   // counts for more than the pictures before it left
    NotDrawn,       // a bitmap whose data does not hold what its header says
    TooMuchData,    // its file is beyond kMaxDocumentPictureFileBytes, or its group alone takes more of the
                    // document than its pictures may together
    DocumentDataFull,   // its group takes more than the groups before it left
};

// A picture file beyond this is not read: its data alone would be a large part of what the
// document's pictures may take, and its group twice as much again.
const size_t kMaxDocumentPictureFileBytes = 64 * 1024 * 1024;

// What the picture groups of one document may take of it together, as written (a picture's data
// in hexadecimal digits, twice its bytes): the calculation reads the variable sheet's document
// back whole, at most 64 MB of it, and the sheet's texts need room beside its pictures. Beyond,
// the whole sheet went missing from the result document.
const long long kMaxDocumentPictureText = 48LL * 1024 * 1024;

// The picture files of one RTF document (the variable sheet's pictures and sketches), each as a
// picture group in its own form where the document's readers take it: a PNG as "\pngblip", a JPEG
// as "\jpegblip", an enhanced metafile as "\emfblip", each with its bytes as they are; a BMP drawn
// anew as the viewers draw one (RtfShownPicture), the form of a bitmap that Wine's rich edit reads
// as every other reader does. No picture is decoded to be written but a BMP.
// The checks are the viewers': the kind is the one the name's extension gives, and the data must
// begin as that kind does; the size is read from the header as the decoder reads it
// (ReadRtfPictureData); each picture counts as a viewer counts one it draws (RtfPictureBytes, the
// bitmap at its shown size and kShownPictureBytes), before any decoder is called, and the pictures
// of the document together within the bound of the pictures a viewer shows (kMaxShownPictureBytes)
// and their groups within kMaxDocumentPictureText.
class CDocumentPictures
{
public:
    CDocumentPictures();
    CDocumentPictures(const CDocumentPictures&) = delete;
    CDocumentPictures& operator=(const CDocumentPictures&) = delete;

    // The picture file's bytes, of the kind of the extension (".png", ".jpg", ".jpeg", ".jpe",
    // ".jfif", ".bmp", ".dib", ".emf", in any case), shown dWidthCm x dHeightCm (0 x 0 or a value
    // that is no length: its own size, 96 pixels an inch; one of them 0: in proportion). When it
    // is taken, its group "{\pict ...}" into strRtf and its count added to the document's; strRtf
    // is emptied otherwise. The same files in the same order get the same answers.
    EDocumentPicture Add(const std::string& bytes, const std::string& strExtension, double dWidthCm, double dHeightCm,
                         std::string& strRtf);

private:
    long long m_nBytes;   // counted for the pictures taken
    long long m_nText;    // their groups
};
