// Handles and documents: stale handles behave as 0, documents are counted and reported.
#include "norvik.h"

#include "CNvDocument.h"
#include "CNvElement.h"
#include "CNvLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CNvLibraryTest, HandlesOfDeletedElementsBehaveAsZero)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int a = NORVIK_AddChildElement(hRoot, "a");
    const int b = NORVIK_AddChildElement(a, "b");
    NORVIK_SetString(b, "v", "x");
    const int hAttr = NORVIK_GetFirstAttrHandle(b);
    ASSERT_NE(0, hAttr);
    // Deleting a also deletes its child b, so both element handles and b's attribute handle must
    // go dead.
    NORVIK_DeleteElement(a);
    for (int h : { a, b }) {
        SCOPED_TRACE(h);
        // Every call on a dead handle answers as for 0, with empty strings or 0 and no effect.
        EXPECT_STREQ("", NORVIK_GetElementName(h));
        EXPECT_STREQ("", NORVIK_GetString(h, "v"));
        EXPECT_EQ(0, NORVIK_AddChildElement(h, "c"));
        EXPECT_EQ(0, NORVIK_SetString(h, "v", "y"));
        EXPECT_EQ(0, NORVIK_GetParentElement(h));
        EXPECT_EQ(0, NORVIK_GetDocument(h));
        EXPECT_EQ(0, NORVIK_DeleteElement(h));
    }
    EXPECT_STREQ("", NORVIK_GetAttrNameByHandle(hAttr));
    EXPECT_EQ(0, NORVIK_GetNextAttrHandle(hAttr));
    // New elements never take over an old handle.
    for (int i = 0; i < 10000; ++i) {
        const int h = NORVIK_AddChildElement(hRoot, "n");
        ASSERT_NE(a, h);
        ASSERT_NE(b, h);
        NORVIK_DeleteElement(h);
    }
    NORVIK_CloseDoc(hDoc);
}

TEST(CNvLibraryTest, HandlesOfClosedDocumentsBehaveAsZero)
{
    const int nBefore = NORVIK_GetOpenDocCount();
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hChild = NORVIK_AddChildElement(hRoot, "input");
    EXPECT_EQ(nBefore + 1, NORVIK_GetOpenDocCount());
    NORVIK_CloseDoc(hDoc);
    EXPECT_EQ(nBefore, NORVIK_GetOpenDocCount());
    // Closing the document kills its element handles along with the document handle.
    EXPECT_EQ(0, NORVIK_GetRootElement(hDoc));
    EXPECT_STREQ("", NORVIK_GetElementName(hRoot));
    EXPECT_EQ(0, NORVIK_FindFirstChild(hRoot, "input"));
    EXPECT_EQ(0, NORVIK_AddChildElement(hChild, "x"));
    EXPECT_EQ(0, NORVIK_SaveDocAs(hDoc, "x.xml"));
    NORVIK_CloseDoc(hDoc);                      // twice: ignored
    NORVIK_CloseDoc(0);
    EXPECT_EQ(nBefore, NORVIK_GetOpenDocCount());
}

TEST(CNvLibraryTest, HandleKindsDoNotMix)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "v", "x");
    const int hAttr = NORVIK_GetFirstAttrHandle(hRoot);
    // Each kind of handle is rejected by the calls for another kind.
    EXPECT_EQ(0, NORVIK_GetRootElement(hRoot)) << "element as document";
    EXPECT_STREQ("", NORVIK_GetElementName(hDoc)) << "document as element";
    EXPECT_STREQ("", NORVIK_GetElementName(hAttr)) << "attribute as element";
    EXPECT_STREQ("", NORVIK_GetAttrNameByHandle(hRoot)) << "element as attribute";
    // Made-up numbers, including neighbours of live handles, are treated like 0.
    const int kWild[] = { -1, 1, 2, 0x7FFFFFFF, hRoot + 1, hDoc + 1 };
    for (int h : kWild) {
        SCOPED_TRACE(h);
        EXPECT_STREQ("", NORVIK_GetElementName(h));
        EXPECT_STREQ("", NORVIK_GetCompleteFileName(h));
        EXPECT_EQ(0, NORVIK_GetFirstChild(h));
        EXPECT_EQ(0, NORVIK_SaveDoc(h));
    }
    NORVIK_CloseDoc(hDoc);
}

namespace {

struct Event
{
    int nEvent;
    int hDoc;
};

void Record(int nEvent, int hDoc, const char* pszPath, void* pContext)
{
    // Records only the event and the document, not the path.
    static_cast<std::vector<Event>*>(pContext)->push_back(Event{ nEvent, hDoc });
}

} // namespace

TEST(CNvLibraryTest, TestHookSeesEveryDocument)
{
    std::vector<Event> events;
    NORVIK_SetTestHook(Record, &events);
    const int h = NORVIK_CreateDoc("");
    NORVIK_CloseDoc(h);
    NORVIK_CloseDoc(h);
    NORVIK_SetTestHook(nullptr, nullptr);
    NORVIK_CloseDoc(NORVIK_CreateDoc(""));
    // Only calls made while the hook is installed are recorded; the second close of h and the
    // document made after removal add nothing.
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(NORVIK_HOOK_CREATE, events[0].nEvent);
    EXPECT_EQ(h, events[0].hDoc);
    EXPECT_EQ(NORVIK_HOOK_CLOSE, events[1].nEvent);
    EXPECT_EQ(h, events[1].hDoc);
}

namespace {

void CloseAgain(int nEvent, int hDoc, const char* pszPath, void* pContext)
{
    if (nEvent == NORVIK_HOOK_CLOSE) {
        // Closing again from inside the close hook must be ignored. The root lookup right after
        // gives 0, which shows the document is already gone.
        NORVIK_CloseDoc(hDoc);
        *static_cast<int*>(pContext) = NORVIK_GetRootElement(hDoc);
    }
}

} // namespace

TEST(CNvLibraryTest, RecorderThatClosesAgainIsHarmless)
{
    const int nBefore = NORVIK_GetOpenDocCount();
    int hRootSeen = -1;
    NORVIK_SetTestHook(CloseAgain, &hRootSeen);
    NORVIK_CloseDoc(NORVIK_CreateDoc(""));
    NORVIK_SetTestHook(nullptr, nullptr);
    EXPECT_EQ(0, hRootSeen) << "the document is gone for the recorder";
    EXPECT_EQ(nBefore, NORVIK_GetOpenDocCount());
}

// When the process has used up its handles, the first failure is reported once: to the
// recorder when one is installed, else the caller tells the user.
TEST(CNvLibraryTest, UsedUpHandlesAreReportedOnce)
{
    for (const bool bRecorder : { false, true }) {
        SCOPED_TRACE(bRecorder ? "with recorder" : "without recorder");
        CNvLibrary lib(2);
        std::vector<Event> events;
        if (bRecorder)
            lib.SetHook(Record, &events);
        CNvDocument* pDoc = new CNvDocument;
        // Children appended directly get no handle; handles are given only when ElemHandle asks
        // for them.
        pDoc->m_pRoot = new CNvElement("root");
        ASSERT_NE(0, lib.AddDocument(pDoc));
        CNvElement* pRoot = pDoc->m_pRoot;
        for (int i = 0; i < 3; ++i)
            pRoot->AppendChild(new CNvElement("a"));
        EXPECT_FALSE(lib.TakeExhaustionReport());
        EXPECT_NE(0, lib.ElemHandle(pRoot));
        EXPECT_NE(0, lib.ElemHandle(pRoot->m_pFirstChild));
        EXPECT_FALSE(lib.TakeExhaustionReport());
        EXPECT_EQ(0, lib.ElemHandle(pRoot->m_pLastChild)) << "both element slots are taken";
        // With a recorder the report goes to it and TakeExhaustionReport stays false; without one
        // it returns true exactly once.
        EXPECT_EQ(!bRecorder, lib.TakeExhaustionReport());
        EXPECT_FALSE(lib.TakeExhaustionReport()) << "once";
        // A second failure reports nothing more, in either mode.
        EXPECT_EQ(0, lib.ElemHandle(pRoot->m_pLastChild));
        EXPECT_FALSE(lib.TakeExhaustionReport()) << "once for the process";
        ASSERT_EQ(bRecorder ? 1u : 0u, events.size());
        if (bRecorder) {
            // The exhaustion event belongs to no document, so its hDoc is 0.
            EXPECT_EQ(NORVIK_HOOK_EXHAUSTED, events[0].nEvent);
            EXPECT_EQ(0, events[0].hDoc);
        }
    }
}
