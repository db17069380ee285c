/*
 * Tests the run-time class information: class names, base-class chains, IsKindOf and
 * IsDerivedFrom, and dynamic creation through CreateObject. Three local classes cover a creatable
 * class, a class with dynamic type information only, and a creatable class whose constructor
 * throws std::bad_alloc.
 */
#include "CRuntimeClass.h"

#include <string.h>

#include <new>

#include <gtest/gtest.h>

#include "CException.h"
#include "CFileException.h"
#include "CInvalidArgException.h"
#include "CMemoryException.h"
#include "CObject.h"

namespace {

// Creatable through its runtime class; the default of m_nValue lets the creation test confirm the
// constructor ran.
class CTestCell : public CObject
{
    DECLARE_DYNCREATE(CTestCell)
public:
    int m_nValue = 42;
};

class CTestSpecialCell : public CTestCell
{
    DECLARE_DYNAMIC(CTestSpecialCell)
};

class CTestGreedy : public CObject
{
    DECLARE_DYNCREATE(CTestGreedy)
public:
    // The constructor throws every time, so CreateObject on this class has to turn the allocation
    // failure into NULL.
    CTestGreedy() { throw std::bad_alloc(); }
};

IMPLEMENT_DYNCREATE(CTestCell, CObject)
IMPLEMENT_DYNAMIC(CTestSpecialCell, CTestCell)
IMPLEMENT_DYNCREATE(CTestGreedy, CObject)

TEST(CRuntimeClassTest, NamesAndDerivation)
{
    CTestSpecialCell special;
    CObject* pObject = &special;
    EXPECT_STREQ("CTestSpecialCell", pObject->GetRuntimeClass()->m_lpszClassName);
    EXPECT_STREQ("CTestCell", pObject->GetRuntimeClass()->GetBaseClass()->m_lpszClassName);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CTestSpecialCell)));
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CTestCell)));
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(pObject->IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_FALSE(pObject->IsKindOf(NULL));
    // Derivation runs one way only: a base is not derived from its subclass.
    EXPECT_FALSE(RUNTIME_CLASS(CTestCell)->IsDerivedFrom(RUNTIME_CLASS(CTestSpecialCell)));
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->GetBaseClass());
}

TEST(CRuntimeClassTest, LibraryClassesCarryTheirNames)
{
    CFileException fileError;
    EXPECT_STREQ("CFileException", fileError.GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(fileError.IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_FALSE(fileError.IsKindOf(RUNTIME_CLASS(CMemoryException)));
    EXPECT_TRUE(RUNTIME_CLASS(CInvalidArgException)->IsDerivedFrom(RUNTIME_CLASS(CObject)));
}

TEST(CRuntimeClassTest, DynamicCreation)
{
    CObject* pObject = RUNTIME_CLASS(CTestCell)->CreateObject();
    ASSERT_NE(nullptr, pObject);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CTestCell)));
    EXPECT_EQ(42, static_cast<CTestCell*>(pObject)->m_nValue);
    // The object made by CreateObject belongs to the caller.
    delete pObject;
    // DECLARE_DYNAMIC without DYNCREATE gives the class no way to be created, so CreateObject
    // answers NULL.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CTestSpecialCell)->CreateObject()) << "not creatable";
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CTestGreedy)->CreateObject()) << "memory failure gives NULL";
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CException)->CreateObject());
}

}
