// Registry access: defaults for missing keys and values, typed round trips, error codes.
#include "CRegistry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The test key sits under HKEY_CURRENT_USER, and SetUp and TearDown delete the whole tree, so each
// test starts without it.
const char* const kTestKey = "Software\\TRX-Tests\\Registry";

// Removes the test key before and after each test.
class CRegistryTest : public testing::Test
{
protected:
    // The result is ignored, because the key is usually absent when a test starts.
    void SetUp() override { RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey); }
    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey); }

    // A registry object with the test key created and then opened again, so that the key
    // information sizes the readers' buffers.
    static void Reopen(CRegistry& reg)
    {
        // Close resets the object, as ConnectNamesTheRootAndTheComputer checks, so Connect must
        // run again before Open.
        reg.Close();
        ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
        ASSERT_TRUE(reg.Open(kTestKey));
    }

    static void CreateTestKey(CRegistry& reg)
    {
        // Connect followed by Create leaves the new key open for writing, but without the key
        // information that sized readers need; FreshlyCreatedKeyReadsNoSizedValues shows this.
        ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
        ASSERT_TRUE(reg.Create(kTestKey));
    }
};

TEST_F(CRegistryTest, MissingKeyGivesErrorAndDefault)
{
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    EXPECT_FALSE(reg.Open(kTestKey));
    // The failed Open leaves its error code readable, and ReadString still returns the default
    // although no key is open.
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, reg.GetErrorCode());
    EXPECT_EQ("vorgabe", reg.ReadString("Name", "vorgabe"));
}

TEST_F(CRegistryTest, MissingValuesLeaveNumbersAndArraysButEmptyTexts)
{
    CRegistry reg;
    CreateTestKey(reg);
    Reopen(reg);

    CString text("alt");
    EXPECT_FALSE(reg.GetStringValue("fehlt", text));
    // Of the three readers, only the text reader changes the caller's value on failure.
    EXPECT_EQ("", text) << "a missing text empties the caller's text";

    DWORD number = 0xDEADBEEF;
    EXPECT_FALSE(reg.GetDWordValue("fehlt", number));
    EXPECT_EQ(0xDEADBEEFu, number);

    CStringArray texts;
    texts.Add("bleibt");
    EXPECT_FALSE(reg.GetStringArrayValue("fehlt", texts));
    ASSERT_EQ(1, texts.GetSize());
    EXPECT_EQ("bleibt", texts[0]);

    // The Read helpers return the given default when the value is missing.
    EXPECT_EQ("vorgabe", reg.ReadString("fehlt", "vorgabe"));
    EXPECT_EQ(-5, reg.ReadBinaryInt("fehlt", -5));
    EXPECT_DOUBLE_EQ(2.5, reg.ReadBinaryDouble("fehlt", 2.5));
}

// One value read by itself gives what an opened key's reader gives, value by value: a text, a
// number's bytes, a text of the buffer's size, one beyond it, and a missing value or key.
TEST_F(CRegistryTest, AValueReadByItselfIsWhatTheOpenedKeyGives)
{
    CRegistry reg;
    CreateTestKey(reg);
    EXPECT_TRUE(reg.SetValue("Name", "Müller"));
    // The DWORD's little-endian bytes are 43 42 41 00, so both text readers see "CBA".
    EXPECT_TRUE(reg.SetValue("Zahl", static_cast<DWORD>(0x00414243u)));
    // "Voll" has 2048 characters, one more than the 2047 that TextReaderSizeLimits shows to fit,
    // and "Lang" is far beyond that. The loop only checks that both readers agree.
    EXPECT_TRUE(reg.SetValue("Voll", CString('x', 2048)));
    EXPECT_TRUE(reg.SetValue("Lang", CString('y', 4000)));
    EXPECT_TRUE(reg.SetValue("Leer", ""));
    Reopen(reg);
    for (const char* pszName : { "Name", "Zahl", "Voll", "Lang", "Leer", "fehlt" }) {
        SCOPED_TRACE(pszName);
        CString strOpened("alt"), strAlone("alt");
        const BOOL bOpened = reg.GetStringValue(pszName, strOpened);
        // ReadStringValue is static and opens the key itself; its result and its text must match
        // the opened key's reader for each name, the missing one included.
        EXPECT_EQ(bOpened, CRegistry::ReadStringValue(HKEY_CURRENT_USER, kTestKey, pszName, strAlone));
        EXPECT_EQ(std::string(strOpened), std::string(strAlone));
    }
    reg.Close();
    RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey);
    CString strKept("alt");
    // With the key deleted, the static reader already fails at opening, before any value is looked
    // up.
    EXPECT_FALSE(CRegistry::ReadStringValue(HKEY_CURRENT_USER, kTestKey, "Name", strKept));
    EXPECT_EQ("alt", strKept) << "without the key the caller's text stays, as Open leaves it";
}

TEST_F(CRegistryTest, TextAndNumberRoundTrip)
{
    CRegistry reg;
    CreateTestKey(reg);
    EXPECT_TRUE(reg.SetValue("Name", "Müller"));
    // 4000000000 is above INT_MAX, so reading it back checks that the number stays unsigned.
    EXPECT_TRUE(reg.SetValue("Zahl", static_cast<DWORD>(4000000000u)));
    Reopen(reg);

    CString text;
    EXPECT_TRUE(reg.GetValue("Name", text));
    EXPECT_EQ("Müller", text);
    DWORD type = 0, size = 0;
    EXPECT_TRUE(reg.QueryValue("Name", type, NULL, size));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
    // The six single-byte characters plus the NUL give 7 bytes.
    EXPECT_EQ(7u, size) << "stored with its terminating NUL";

    DWORD number = 0;
    EXPECT_TRUE(reg.GetValue("Zahl", number));
    EXPECT_EQ(4000000000u, number);
}

TEST_F(CRegistryTest, MultiStringRoundTrip)
{
    // size is the byte count that QueryValue reports for the stored REG_MULTI_SZ value.
    struct Case { std::vector<const char*> texts; std::vector<const char*> expected; DWORD size; const char* why; };
    // Each text takes its length plus a NUL, and one more NUL ends the list. "a" takes 2+1=3
    // bytes, and the two paths take 6+14+1=21. {"a","","b"} is stored as a\0 \0 b\0 \0, which is 6
    // bytes, and reading stops at the empty text.
    const Case cases[] = {
        { {}, {}, 1, "an empty list is a single NUL byte" },
        { { "a" }, { "a" }, 3, "one text" },
        { { "C:\\p1", "D:\\Projekte 2" }, { "C:\\p1", "D:\\Projekte 2" }, 21, "two paths" },
        { { "a", "", "b" }, { "a" }, 6, "the list ends at an empty text" },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case writes its own value name, Liste0 to Liste3, through a fresh registry object.
        const CString name = CString("Liste") + static_cast<char>('0' + n++);
        CRegistry reg;
        CreateTestKey(reg);
        CStringArray in;
        for (const char* t : c.texts)
            in.Add(t);
        EXPECT_TRUE(reg.SetValue(name, in));
        Reopen(reg);

        DWORD type = 0, size = 0;
        EXPECT_TRUE(reg.QueryValue(name, type, NULL, size));
        EXPECT_EQ(static_cast<DWORD>(REG_MULTI_SZ), type);
        EXPECT_EQ(c.size, size);

        CStringArray out;
        // The array is filled beforehand, and the size check shows that the reader replaces its
        // contents; the empty case ends with no entries.
        out.Add("alt");
        EXPECT_TRUE(reg.GetValue(name, out));
        ASSERT_EQ(static_cast<INT_PTR>(c.expected.size()), out.GetSize());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(c.expected[i], out[i]);
    }
}

TEST_F(CRegistryTest, TextReaderSizeLimits)
{
    CRegistry reg;
    CreateTestKey(reg);
    // 2047 characters plus the NUL fill the reader's 2048 bytes exactly, and 2048 characters need
    // 2049.
    const std::string fits(2047, 'x');
    const std::string tooLong(2048, 'y');
    const std::string unterminated(100, 'z');
    const std::string fullBuffer(2048, 'w');
    EXPECT_TRUE(reg.SetStringValue("passt", fits.c_str()));
    EXPECT_TRUE(reg.SetStringValue("zulang", tooLong.c_str()));
    // The REG_SZ value is written as exactly 100 bytes, with no terminating NUL.
    EXPECT_TRUE(reg.SetTypedValue("ohneNull", REG_SZ, reinterpret_cast<const BYTE*>(unterminated.data()), 100));
    // Stored as bytes: the registry hands them over as they are, with no terminator added.
    EXPECT_TRUE(reg.SetTypedValue("vollOhneNull", REG_BINARY, reinterpret_cast<const BYTE*>(fullBuffer.data()), 2048));
    EXPECT_TRUE(reg.SetDWordValue("zahl", 0x00636261));
    Reopen(reg);

    CString text;
    EXPECT_TRUE(reg.GetStringValue("passt", text));
    EXPECT_EQ(2047, text.GetLength());

    text = "alt";
    EXPECT_FALSE(reg.GetStringValue("zulang", text)) << "2049 bytes with the NUL do not fit";
    // As with a missing value, a text that is too long empties the caller's text.
    EXPECT_EQ("", text);

    EXPECT_TRUE(reg.GetStringValue("ohneNull", text));
    EXPECT_EQ(100, text.GetLength()) << "a value stored without terminator reads whole";

    EXPECT_TRUE(reg.GetStringValue("vollOhneNull", text));
    EXPECT_EQ(CString(fullBuffer.c_str()), text) << "2048 bytes without terminator end at the buffer's end";

    EXPECT_TRUE(reg.GetStringValue("zahl", text)) << "any stored type is read as text";
    // 0x00636261 is stored as 61 62 63 00, which reads as "abc".
    EXPECT_EQ("abc", text);
}

TEST_F(CRegistryTest, TypedBinaryRecordsRoundTrip)
{
    CRegistry reg;
    CreateTestKey(reg);
    const RECT rc = { -1, 2, 300, 400 };
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    wp.showCmd = SW_SHOWMAXIMIZED;
    wp.rcNormalPosition = rc;
    EXPECT_TRUE(reg.WriteBinaryInt("int", -123456));
    EXPECT_TRUE(reg.WriteBinaryLong("long", 77));
    EXPECT_TRUE(reg.WriteBinaryDouble("double", 0.1));
    EXPECT_TRUE(reg.WriteBinaryRecord16("rect", rc));
    // RECT is 16 bytes and WINDOWPLACEMENT is 44, matching the record writers' names.
    EXPECT_TRUE(reg.WriteBinaryRecord44("placement", wp));
    const BYTE bytes[3] = { 1, 2, 3 };
    EXPECT_TRUE(reg.WriteBinaryBytes("kurz", bytes, 3));
    Reopen(reg);

    EXPECT_EQ(-123456, reg.ReadBinaryInt("int", 0));
    EXPECT_EQ(77, reg.ReadBinaryLong("long", 0));
    // The double's bytes are stored unchanged, so 0.1 compares exactly.
    EXPECT_EQ(0.1, reg.ReadBinaryDouble("double", 0.0));
    const RECT none = { 0, 0, 0, 0 };
    const RECT rcRead = reg.ReadBinaryRecord16("rect", none);
    EXPECT_EQ(-1, rcRead.left);
    EXPECT_EQ(400, rcRead.bottom);
    const WINDOWPLACEMENT wpNone = {};
    const WINDOWPLACEMENT wpRead = reg.ReadBinaryRecord44("placement", wpNone);
    EXPECT_EQ(static_cast<UINT>(SW_SHOWMAXIMIZED), wpRead.showCmd);
    EXPECT_EQ(300, wpRead.rcNormalPosition.right);

    // A stored value shorter than the record gives the default instead of a partial record.
    EXPECT_EQ(-9, reg.ReadBinaryInt("kurz", -9));
    // "int" holds 4 bytes, fewer than a double's 8, so the default comes back.
    EXPECT_DOUBLE_EQ(1.5, reg.ReadBinaryDouble("int", 1.5));
    BYTE buffer[4] = { 9, 9, 9, 9 };
    // Asking for more bytes than are stored fails and leaves the buffer unchanged.
    EXPECT_FALSE(reg.ReadBinaryBytes("kurz", buffer, 4));
    EXPECT_EQ(9, buffer[0]) << "buffer untouched";
    // Asking for fewer bytes copies only that many, so bytes 3 and 4 keep their 9s.
    EXPECT_TRUE(reg.ReadBinaryBytes("kurz", buffer, 2));
    EXPECT_EQ(1, buffer[0]);
    EXPECT_EQ(2, buffer[1]);
    EXPECT_EQ(9, buffer[2]);

    CByteArray read;
    // GetBinaryValue sizes the array to the stored value, here 3 bytes.
    EXPECT_TRUE(reg.GetBinaryValue("kurz", read));
    ASSERT_EQ(3, read.GetSize());
    EXPECT_EQ(3, read[2]);
}

TEST_F(CRegistryTest, FreshlyCreatedKeyReadsNoSizedValues)
{
    CRegistry reg;
    CreateTestKey(reg);
    CStringArray texts;
    texts.Add("a");
    EXPECT_TRUE(reg.SetValue("liste", texts));
    CStringArray out;
    // The array reader fails until Reopen supplies the key information.
    EXPECT_FALSE(reg.GetValue("liste", out)) << "no key information after Create";
    Reopen(reg);
    EXPECT_TRUE(reg.GetValue("liste", out));
}

TEST_F(CRegistryTest, RefusesBadArguments)
{
    CRegistry reg;
    // Connecting with this second argument fails with ERROR_INVALID_HANDLE and sets no root name.
    EXPECT_FALSE(reg.Connect(HKEY_CURRENT_USER, "ANDERER"));
    EXPECT_EQ(ERROR_INVALID_HANDLE, reg.GetErrorCode());
    EXPECT_EQ("", reg.GetRootKeyName()) << "stays unconnected";

    CreateTestKey(reg);
    EXPECT_EQ("HKEY_CURRENT_USER", reg.GetRootKeyName());
    CString text;
    DWORD number = 0;
    CByteArray bytes;
    // Each of the following calls is refused with ERROR_INVALID_PARAMETER: a NULL name, NULL data
    // or a NULL key.
    EXPECT_FALSE(reg.GetValue(NULL, text));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, reg.GetErrorCode());
    EXPECT_FALSE(reg.SetValue(NULL, number));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, reg.GetErrorCode());
    EXPECT_FALSE(reg.SetTypedValue("x", REG_BINARY, NULL, 0));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, reg.GetErrorCode());
    EXPECT_FALSE(reg.Create(NULL));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, reg.GetErrorCode());
    EXPECT_FALSE(reg.SaveKey(NULL, NULL));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, reg.GetErrorCode());
}

TEST_F(CRegistryTest, DeleteKeyWithPathLeavesParentOpen)
{
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    // Creating a path creates each missing key along it.
    ASSERT_TRUE(reg.Create(CString(kTestKey) + "\\a\\b"));
    reg.Close();
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    // A path is split at its last backslash. The parent is opened and kept open, and the last part
    // is deleted below it.
    EXPECT_TRUE(reg.DeleteKey(CString(kTestKey) + "\\a\\b"));
    EXPECT_EQ(CString(kTestKey) + "\\a", reg.GetKeyName());
    EXPECT_TRUE(reg.SetValue("nochOffen", "ja")) << "the parent is the open key";
    EXPECT_TRUE(reg.Create(CString(kTestKey) + "\\a\\c"));
    EXPECT_TRUE(reg.Open(CString(kTestKey) + "\\a"));
    EXPECT_TRUE(reg.DeleteKey("c")) << "a single name is deleted below the open key";
    EXPECT_FALSE(reg.Open(CString(kTestKey) + "\\a\\c"));
    // The parent path does not exist, so the delete fails.
    EXPECT_FALSE(reg.DeleteKey(CString(kTestKey) + "\\fehlt\\x"));
}

TEST_F(CRegistryTest, EnumeratesKeysAndValues)
{
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    // The subkey is created first; creating the test key afterwards leaves it open for the value
    // write.
    ASSERT_TRUE(reg.Create(CString(kTestKey) + "\\Unter"));
    ASSERT_TRUE(reg.Create(kTestKey));
    EXPECT_TRUE(reg.SetValue("Wert", "1"));
    Reopen(reg);
    // Both counts come from the key information that Reopen reads.
    EXPECT_EQ(1u, reg.GetNumberOfSubkeys());
    EXPECT_EQ(1u, reg.GetNumberOfValues());
    CString name, cls;
    EXPECT_TRUE(reg.EnumerateKeys(0, name, cls));
    EXPECT_EQ("Unter", name);
    // Index 1 is past the only subkey, so enumeration reports the end with false.
    EXPECT_FALSE(reg.EnumerateKeys(1, name, cls));
    DWORD type = 0;
    BYTE data[16] = {};
    // size passes in the buffer's capacity for the value's data.
    DWORD size = sizeof(data);
    EXPECT_TRUE(reg.EnumerateValues(0, name, type, data, size));
    EXPECT_EQ("Wert", name);
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
}

TEST_F(CRegistryTest, ConnectNamesTheRootAndTheComputer)
{
    struct Case { HKEY root; const char* name; };
    const Case cases[] = {
        { HKEY_CURRENT_USER, "HKEY_CURRENT_USER" },
        { HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT" },
        { HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE" },
        { HKEY_USERS, "HKEY_USERS" },
    };
    // The buffer has room for the longest computer name plus its terminator, and dwSize gives that
    // capacity to GetComputerNameA.
    char szComputer[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD dwSize = sizeof(szComputer);
    ASSERT_TRUE(GetComputerNameA(szComputer, &dwSize));
    CRegistry reg;
    EXPECT_STREQ("CRegistry", reg.GetRuntimeClass()->m_lpszClassName);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(reg.Connect(c.root));
        EXPECT_EQ(c.name, reg.GetRootKeyName());
        // Connecting without a computer name is expected to report the local computer's name.
        EXPECT_EQ(szComputer, reg.GetComputerName());
        EXPECT_TRUE(reg.Close());
        EXPECT_EQ("", reg.GetRootKeyName()) << "Close resets the object";
    }
}

}  // namespace
