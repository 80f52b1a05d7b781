/*
 * Makes real pens and memory device contexts, hands them to their owners and then asks GDI itself
 * what became of the raw handles. Each handle is also kept in a plain variable, so it can still be
 * looked up once its owner has let go. The selector test nests two scopes and reads the current
 * pen before, inside and after them.
 */
#include "win32_common/gdi_objects.h"

#include <gtest/gtest.h>

#include <utility>

using namespace zorvane;

namespace {

bool exists(HGDIOBJ object)
{
    // GetObjectType gives 0 for a handle GDI no longer knows, so a deletion shows without asking
    // the owner.
    return GetObjectType(object) != 0;
}

HPEN makePen()
{
    return CreatePen(PS_SOLID, 1, RGB(0x12, 0x34, 0x56));
}

TEST(GdiObjects, AnOwnerDeletesItsObjectOnceWhereverItWasMoved)
{
    HPEN pen = makePen();
    {
        win32::GdiObject<HPEN> first(pen);
        EXPECT_EQ(static_cast<HPEN>(first), pen);
        win32::GdiObject<HPEN> second(std::move(first));
        EXPECT_EQ(static_cast<HPEN>(first), nullptr);
        {
            const win32::GdiObject<HPEN> gone(std::move(second));
        }
        EXPECT_FALSE(exists(pen));
        EXPECT_EQ(static_cast<HPEN>(second), nullptr);
    }

    HPEN replaced = makePen();
    HPEN kept = makePen();
    win32::GdiObject<HPEN> owner(replaced);
    // Assignment has to delete the pen held so far, and the emptied temporary must not take the
    // new one with it when it ends.
    owner = win32::GdiObject<HPEN>(kept);
    EXPECT_FALSE(exists(replaced));
    EXPECT_TRUE(exists(kept));
    EXPECT_EQ(static_cast<HPEN>(owner), kept);
}

TEST(GdiObjects, SelectorsPutBackWhatTheyReplacedInTurn)
{
    const win32::MemoryDc dc(nullptr);
    ASSERT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));
    const HGDIOBJ original = GetCurrentObject(dc, OBJ_PEN);
    const win32::GdiObject<HPEN> outerPen(makePen());
    const win32::GdiObject<HPEN> innerPen(makePen());
    {
        const win32::SelectedObject outer(dc, outerPen);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), static_cast<HGDIOBJ>(outerPen));
        {
            const win32::SelectedObject inner(dc, innerPen);
            EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), static_cast<HGDIOBJ>(innerPen));
        }
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), static_cast<HGDIOBJ>(outerPen));
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), original);
}

TEST(GdiObjects, AMemoryDcIsDeletedWithItsOwner)
{
    HDC made = nullptr;
    {
        const win32::MemoryDc dc(nullptr);
        made = dc;
        EXPECT_TRUE(exists(made));
    }
    EXPECT_FALSE(exists(made));
}

} // namespace
