#pragma once

#include <afx.h>

class CTRXParser;

// A numeric input value: a plain number, or a formula text evaluated by the linked parser each
// time the value is read (the last good value stays when an evaluation fails).
class CDouble
{
public:
    CDouble();
    CDouble(double dValue);
    CDouble(double dValue, CTRXParser* pParser);
    CDouble(const CDouble& other);
    // A formula, not evaluated yet.
    explicit CDouble(const char* pszFormula);
    virtual ~CDouble();

    // Plain number 0 with no text; the parser stays.
    void Init();

    CDouble& operator=(const CDouble& other);
    CDouble& operator=(int nValue);
    CDouble& operator=(double dValue);

    // The value; a formula is evaluated first (its value changes only when that succeeds, and
    // the parser's warnings are those of this evaluation).
    double GetValue() const;
    // Like GetValue, but NaN for a formula whose evaluation fails or names what nothing defines:
    // the value it has, not the last good one, for what is written or offered as its value.
    double GetDefinedValue() const;
    // A plain number as "%lg" (kept as the display text), or the formula text.
    CString GetText() const;
    // Whether the formula, evaluated, takes or gives an angle in radians because the angle
    // unit's setting names no unit (a function of it warns so) and gives a value; false for a
    // plain number and a formula that fails (a name nothing defines). The value stays.
    bool UsesUnnamedAngleUnit() const;
    // Whether the formula calls a function that takes or gives an angle in the unit of the
    // setting, whatever the setting (CallsAngleFunction); false for a plain number.
    bool CallsAngleFunction() const;
    // Takes a text: a number, or a formula when the text is more than a number. A text whose
    // evaluation fails after a leading number ("5 m", "1.20 m") is that number; a text without
    // one is a formula, not evaluated now. Where a person types, the whole-number rule of
    // ReadTypedNumber comes first: stored texts read as they always have.
    void SetFromString(const char* pszText);

    // Equal when number flag, value and text are equal; only this side is evaluated.
    BOOL operator==(const CDouble& other) const;
    BOOL operator==(double dValue) const;
    BOOL operator!=(const CDouble& other) const;
    BOOL operator!=(double dValue) const;
    // Against another CDouble its stored value is used, not evaluated.
    BOOL operator<(const CDouble& other) const;
    BOOL operator<=(const CDouble& other) const;
    BOOL operator>(const CDouble& other) const;
    BOOL operator>=(const CDouble& other) const;
    BOOL operator<(double dValue) const;
    BOOL operator<=(double dValue) const;
    BOOL operator>(double dValue) const;
    BOOL operator>=(double dValue) const;
    BOOL operator<(int nValue) const;
    BOOL operator<=(int nValue) const;
    BOOL operator>(int nValue) const;
    BOOL operator>=(int nValue) const;

    double operator*(const CDouble& other) const;
    double operator+(const CDouble& other) const;
    double operator-(const CDouble& other) const;
    double operator/(const CDouble& other) const;
    double operator*(double dValue) const;
    double operator+(double dValue) const;
    double operator-(double dValue) const;
    double operator/(double dValue) const;
    double operator*(int nValue) const;
    double operator+(int nValue) const;
    double operator-(int nValue) const;
    double operator/(int nValue) const;

    // The result becomes a plain number; the parser stays.
    CDouble& operator*=(double dValue);
    CDouble& operator+=(double dValue);
    CDouble& operator-=(double dValue);
    CDouble& operator/=(double dValue);

    // Document form: the value as attribute strName of the element; a formula also as a child
    // element strName whose attribute "exp" holds the text. hElement is a NORVIK element handle.
    void ReadXml(int hElement, const char* pszName);
    void WriteXml(int hElement, const char* pszName);

    // Reading a value evaluates the formula and keeps the result, so the value and the display
    // text change also through a const CDouble.
    BOOL m_bIsNumber;           // TRUE: plain number; FALSE: defined by the formula m_strText
    mutable CString m_strText;  // formula text, or the display text last made by GetText
    mutable double m_dValue;    // the number, or the formula's last good value
    CTRXParser* m_pParser;  // evaluates the formula (not owned); null: never evaluated
};

// The number a typed text is as a whole: an optional sign, digits with a decimal point or comma,
// an optional exponent, blanks around it. FALSE (value untouched) for any other text ("0.9.5",
// "1,2,3", "12abc", "1e", "--1", an empty one) and for a number beyond the range of a double,
// too large or too small ("1e400", "1e-400").
BOOL ReadTypedNumber(const char* pszText, double& dValue);

// A new value (linked to the global parser) read from the element.
CDouble ReadCDouble(int hElement, const char* pszName);
void WriteCDouble(int hElement, const char* pszName, CDouble value);
// Like ReadCDouble; the default when the attribute is missing, or when it holds 0 and zero is
// not allowed.
CDouble ReadCDoubleWithDefault(int hElement, const char* pszName, CDouble defaultValue, BOOL bAllowZero);
