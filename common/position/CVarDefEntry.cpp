// CVarDef: the eight row kinds and their document form.
#include "CVarDef.h"

#include <norvik.h>

#include <cmath>

#include "DocumentElements.h"

namespace
{
// Developer text, not translated.
const char* const kMsgWrongType = "Wrong class type in CVarDefEntry::ReadData";

// Document names of a row.
const char* const kType       = "type";
const char* const kFormat     = "format";
const char* const kTextHeight = "textHeight";
const char* const kDigits     = "digits";
const char* const kDesc       = "desc";
const char* const kVarName    = "varName";
const char* const kVal        = "val";
const char* const kUnit       = "unit";
const char* const kExported   = "bExported";
const char* const kTitle      = "title";
const char* const kText       = "text";
// Picture and sketch rows both keep their bytes under this one binary attribute, through
// ReadBuffer and WriteBuffer.
const char* const kFileBuffer = "fileBuffer";
const char* const kFileName   = "fileName";
// Picture and sketch rows share these two names.
const char* const kWidth      = "dWidth";
const char* const kHeight     = "dHeight";

// Used both as the constructor's start value and as the value ReadData takes when the document has
// no digits attribute.
const int kDefaultDigits = 2;

// A row's value and formula; a formula that gives no number is written without a value, so
// that the one an earlier save gave is not read for it.
void WriteSheetValue(int hElement, CDouble& val)
{
    // The order matters: WriteXml sets the kVal attribute, so deleting it before the write would
    // let WriteXml put it back.
    val.WriteXml(hElement, kVal);
    if (!std::isfinite(val.GetDefinedValue()))
        NORVIK_DeleteAttr(hElement, kVal);
}

// The bytes of a binary attribute, read into a buffer of their own size.
void ReadBuffer(int hElement, std::vector<BYTE>& buffer)
{
    // Clearing first means every early return leaves the buffer empty rather than holding an
    // earlier row's bytes.
    buffer.clear();
    const int nLength = NORVIK_GetBinDataLength(hElement, kFileBuffer);
    // A zero or negative length is taken as "no bytes", so the row keeps an empty buffer.
    if (nLength <= 0)
        return;
    buffer.resize(static_cast<size_t>(nLength));
    // A short read empties the buffer, so it never holds part of the data. For example, 100 bytes
    // announced but 60 read gives an empty buffer.
    if (NORVIK_GetBinDataN(hElement, kFileBuffer, buffer.data(), nLength) != nLength)
        buffer.clear();
}

void WriteBuffer(int hElement, const std::vector<BYTE>& buffer)
{
    // An empty buffer is still written, with length 0.
    NORVIK_SetBinData(hElement, kFileBuffer, static_cast<int>(buffer.size()), buffer.data(), 0);
}
}

// type stays -1 until a derived constructor sets its own kind in its body.
CVarDef::CVarDefEntry::CVarDefEntry() : type(-1), format(0), digits(kDefaultDigits), textHeight(0)
{
}

CVarDef::CVarDefEntry::~CVarDefEntry()
{
}

// Copies nothing, and none of the derived CopyFrom methods below call it, so format, textHeight
// and digits on the target keep their own values.
void CVarDef::CVarDefEntry::CopyFrom(const CVarDefEntry& other)
{
}

void CVarDef::CVarDefEntry::ReadData(int hElement)
{
    // On a mismatch the message is shown but reading goes on, and type itself is never
    // overwritten, so the object keeps its own kind.
    if (NORVIK_GetInt(hElement, kType) != type)
        AfxMessageBox(kMsgWrongType, MB_OK);
    format = NORVIK_GetInt(hElement, kFormat);
    // A missing textHeight gives 0 and a missing digits gives kDefaultDigits.
    textHeight = NORVIK_GetIntWithDefault(hElement, kTextHeight, 0, 0);
    digits = NORVIK_GetIntWithDefault(hElement, kDigits, kDefaultDigits, 0);
}

void CVarDef::CVarDefEntry::WriteData(int hElement)
{
    // type is written first so that ReadData can compare it with the object's own kind.
    NORVIK_SetInt(hElement, kType, type);
    NORVIK_SetInt(hElement, kFormat, format);
    NORVIK_SetInt(hElement, kTextHeight, textHeight);
    NORVIK_SetInt(hElement, kDigits, digits);
}

CString CVarDef::CVarDefEntry::GetImportMessage() const
{
    // Only CVarDefImpVal overrides this to return a non-empty text.
    return CString();
}

// Variable.

CVarDef::CVarDefVariable::CVarDefVariable() : bExported(FALSE)
{
    // Set in the body because the base constructor has just set type to -1.
    type = TYPE_VARIABLE;
}

void CVarDef::CVarDefVariable::CopyFrom(const CVarDefEntry& other)
{
    // A source of another kind leaves the target unchanged; this check is what makes the
    // static_cast below valid.
    if (other.type != type)
        return;
    const CVarDefVariable& source = static_cast<const CVarDefVariable&>(other);
    desc = source.desc;
    varName = source.varName;
    val = source.val;
    unit = source.unit;
    bExported = source.bExported;
}

void CVarDef::CVarDefVariable::ReadData(int hElement)
{
    // The base part is read first, which checks the type and reads format, textHeight and digits.
    CVarDefEntry::ReadData(hElement);
    desc = NORVIK_GetString(hElement, kDesc);
    varName = NORVIK_GetString(hElement, kVarName);
    val.ReadXml(hElement, kVal);
    unit = NORVIK_GetString(hElement, kUnit);
    // Any non-zero integer counts as exported; WriteData always stores 1 or 0.
    bExported = NORVIK_GetInt(hElement, kExported) != 0;
}

void CVarDef::CVarDefVariable::WriteData(int hElement)
{
    CVarDefEntry::WriteData(hElement);
    NORVIK_SetString(hElement, kDesc, desc);
    NORVIK_SetString(hElement, kVarName, varName);
    // A value whose formula gives no finite number is written without kVal.
    WriteSheetValue(hElement, val);
    NORVIK_SetString(hElement, kUnit, unit);
    NORVIK_SetInt(hElement, kExported, bExported ? 1 : 0);
}

// Header.

CVarDef::CVarDefHeader::CVarDefHeader()
{
    type = TYPE_HEADER;
}

void CVarDef::CVarDefHeader::CopyFrom(const CVarDefEntry& other)
{
    // Only the title is copied, and only between headers.
    if (other.type == type)
        title = static_cast<const CVarDefHeader&>(other).title;
}

void CVarDef::CVarDefHeader::ReadData(int hElement)
{
    CVarDefEntry::ReadData(hElement);
    title = NORVIK_GetString(hElement, kTitle);
}

void CVarDef::CVarDefHeader::WriteData(int hElement)
{
    CVarDefEntry::WriteData(hElement);
    NORVIK_SetString(hElement, kTitle, title);
}

// Formula.

CVarDef::CVarDefFormula::CVarDefFormula()
{
    type = TYPE_FORMULA;
}

void CVarDef::CVarDefFormula::CopyFrom(const CVarDefEntry& other)
{
    if (other.type != type)
        return;
    const CVarDefFormula& source = static_cast<const CVarDefFormula&>(other);
    desc = source.desc;
    // A formula row has no varName or bExported; only these three fields are copied.
    val = source.val;
    unit = source.unit;
}

void CVarDef::CVarDefFormula::ReadData(int hElement)
{
    CVarDefEntry::ReadData(hElement);
    desc = NORVIK_GetString(hElement, kDesc);
    val.ReadXml(hElement, kVal);
    unit = NORVIK_GetString(hElement, kUnit);
}

void CVarDef::CVarDefFormula::WriteData(int hElement)
{
    CVarDefEntry::WriteData(hElement);
    NORVIK_SetString(hElement, kDesc, desc);
    WriteSheetValue(hElement, val);
    NORVIK_SetString(hElement, kUnit, unit);
}

// Text.

CVarDef::CVarDefText::CVarDefText()
{
    type = TYPE_TEXT;
}

void CVarDef::CVarDefText::CopyFrom(const CVarDefEntry& other)
{
    if (other.type == type)
        text = static_cast<const CVarDefText&>(other).text;
}

void CVarDef::CVarDefText::ReadData(int hElement)
{
    CVarDefEntry::ReadData(hElement);
    text = NORVIK_GetString(hElement, kText);
}

void CVarDef::CVarDefText::WriteData(int hElement)
{
    CVarDefEntry::WriteData(hElement);
    NORVIK_SetString(hElement, kText, text);
}

// Picture.

CVarDef::CVarDefPicture::CVarDefPicture() : dWidth(0.0), dHeight(0.0)
{
    type = TYPE_PICTURE;
}

void CVarDef::CVarDefPicture::CopyFrom(const CVarDefEntry& other)
{
    if (other.type != type)
        return;
    const CVarDefPicture& source = static_cast<const CVarDefPicture&>(other);
    fileName = source.fileName;
    // Copying the vector copies the picture's bytes, so the two entries own separate buffers.
    buffer = source.buffer;
    dWidth = source.dWidth;
    dHeight = source.dHeight;
}

void CVarDef::CVarDefPicture::ReadData(int hElement)
{
    CVarDefEntry::ReadData(hElement);
    // A missing or short attribute leaves the picture with an empty buffer.
    ReadBuffer(hElement, buffer);
    fileName = NORVIK_GetString(hElement, kFileName);
    dWidth = NORVIK_GetDouble(hElement, kWidth);
    dHeight = NORVIK_GetDouble(hElement, kHeight);
}

void CVarDef::CVarDefPicture::WriteData(int hElement)
{
    CVarDefEntry::WriteData(hElement);
    WriteBuffer(hElement, buffer);
    NORVIK_SetString(hElement, kFileName, fileName);
    NORVIK_SetDouble(hElement, kWidth, dWidth);
    NORVIK_SetDouble(hElement, kHeight, dHeight);
}

void CVarDef::CVarDefPicture::FreeBuffer()
{
    // Swapping with an empty temporary also releases the vector's capacity, which clear() would
    // keep.
    std::vector<BYTE>().swap(buffer);
}

// Sketch.

CVarDef::CVarDefSkizze::CVarDefSkizze() : dWidth(0.0), dHeight(0.0)
{
    type = TYPE_SKIZZE;
}

void CVarDef::CVarDefSkizze::CopyFrom(const CVarDefEntry& other)
{
    if (other.type != type)
        return;
    const CVarDefSkizze& source = static_cast<const CVarDefSkizze&>(other);
    // A sketch has no fileName; only its bytes and size are copied.
    buffer = source.buffer;
    dWidth = source.dWidth;
    dHeight = source.dHeight;
}

void CVarDef::CVarDefSkizze::ReadData(int hElement)
{
    CVarDefEntry::ReadData(hElement);
    ReadBuffer(hElement, buffer);
    dWidth = NORVIK_GetDouble(hElement, kWidth);
    dHeight = NORVIK_GetDouble(hElement, kHeight);
}

void CVarDef::CVarDefSkizze::WriteData(int hElement)
{
    CVarDefEntry::WriteData(hElement);
    WriteBuffer(hElement, buffer);
    NORVIK_SetDouble(hElement, kWidth, dWidth);
    NORVIK_SetDouble(hElement, kHeight, dHeight);
}

void CVarDef::CVarDefSkizze::FreeBuffer()
{
    // Releases the sketch's memory in the same way as CVarDefPicture::FreeBuffer.
    std::vector<BYTE>().swap(buffer);
}

// Imported value.

CVarDef::CVarDefImpVal::CVarDefImpVal()
{
    type = TYPE_IMPVAL;
}

void CVarDef::CVarDefImpVal::CopyFrom(const CVarDefEntry& other)
{
    if (other.type == type)
        impVal = static_cast<const CVarDefImpVal&>(other).impVal;
}

void CVarDef::CVarDefImpVal::ReadData(int hElement)
{
    CVarDefEntry::ReadData(hElement);
    // impVal reads its own attributes; no attribute name is passed here.
    impVal.ReadXml(hElement);
}

void CVarDef::CVarDefImpVal::WriteData(int hElement)
{
    CVarDefEntry::WriteData(hElement);
    impVal.WriteXml(hElement);
}

CString CVarDef::CVarDefImpVal::GetImportMessage() const
{
    // The import's own message, where the base class gives an empty text.
    return impVal.message;
}

// Table sum.

CVarDef::CVarDefTableSum::CVarDefTableSum() : bExported(FALSE), val(0.0)
{
    type = TYPE_TABLESUM;
}

void CVarDef::CVarDefTableSum::CopyFrom(const CVarDefEntry& other)
{
    if (other.type != type)
        return;
    const CVarDefTableSum& source = static_cast<const CVarDefTableSum&>(other);
    desc = source.desc;
    varName = source.varName;
    unit = source.unit;
    // val is not among the copied fields, so the target keeps its own sum.
    bExported = source.bExported;
}

void CVarDef::CVarDefTableSum::ReadData(int hElement)
{
    CVarDefEntry::ReadData(hElement);
    desc = NORVIK_GetString(hElement, kDesc);
    varName = NORVIK_GetString(hElement, kVarName);
    unit = NORVIK_GetString(hElement, kUnit);
    // Read and written as a plain double with GetDouble and SetDouble, not through CDouble's
    // ReadXml and WriteXml or WriteSheetValue.
    val = NORVIK_GetDouble(hElement, kVal);
    bExported = NORVIK_GetInt(hElement, kExported) != 0;
}

void CVarDef::CVarDefTableSum::WriteData(int hElement)
{
    CVarDefEntry::WriteData(hElement);
    NORVIK_SetString(hElement, kDesc, desc);
    NORVIK_SetString(hElement, kVarName, varName);
    NORVIK_SetString(hElement, kUnit, unit);
    NORVIK_SetDouble(hElement, kVal, val);
    NORVIK_SetInt(hElement, kExported, bExported ? 1 : 0);
}
