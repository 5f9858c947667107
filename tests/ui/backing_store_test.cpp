// The window's backing store is made, and its memory brought in, before the
// first paint, which then draws into that very store.
#include "app/startup.h"
#include "tests/ui/ui_test_support.h"
#include "ui/common/backing_store.h"
#include "ui/main/main_window.h"

#include <QBackingStore>
#include <QtTest>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace tipor3 {
namespace {

// How many of the pages under the store's pixels are in memory, of how many.
std::pair<std::size_t, std::size_t> residentPages(std::span<const uchar> pixels)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // mincore takes only a page-aligned address, so the start is rounded down; the mask works
    // because a page size is a power of two. With 4096-byte pages, 8000 bytes at 0x10010 are
    // measured from 0x10000, which makes 8016 bytes.
    const auto begin = reinterpret_cast<std::uintptr_t>(pixels.data()) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(pixels.data()) + pixels.size();
    // One byte per page, rounded up: 8016 bytes need 2.
    std::vector<unsigned char> resident((end - begin + page - 1) / page);
    // A failed call counts as nothing in memory, so the check on the prepared store fails instead
    // of passing unmeasured.
    if (mincore(reinterpret_cast<void *>(begin), end - begin, resident.data()) != 0)
        return {0, resident.size()};
    // Only the lowest bit tells residency; the others are reserved.
    return {static_cast<std::size_t>(std::ranges::count_if(resident, [](unsigned char in) { return in & 1; })),
            resident.size()};
}

} // namespace

class BackingStoreTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void storePagesAreInOnceTheThreadEnds()
    {
        // A store made the ordinary way holds fresh memory, not yet in.
        QWidget ordinary;
        ordinary.setFixedSize(641, 521);
        // Asking for the window id creates the native window, and with it the backing store,
        // without showing or painting anything.
        ordinary.winId();
        ordinary.backingStore()->resize(ordinary.size());
        QVERIFY(!backingStorePixels(&ordinary).empty());
        const auto [ordinaryIn, ordinaryPages] = residentPages(backingStorePixels(&ordinary));
        // If fresh memory were already in, the check on the prepared store would prove nothing.
        QVERIFY2(ordinaryIn < ordinaryPages / 2, "the comparison store is already in memory");

        QWidget prepared;
        prepared.setFixedSize(641, 521);
        std::jthread bringingIn = prepareBackingStore(&prepared);
        QVERIFY(bringingIn.joinable());
        // The pages are promised only once the thread has ended, so they must not be counted
        // before this.
        bringingIn.join();
        QCOMPARE(prepared.backingStore()->size(), prepared.size());
        QVERIFY(!backingStorePixels(&prepared).empty());
        const auto [preparedIn, preparedPages] = residentPages(backingStorePixels(&prepared));
        QCOMPARE(preparedIn, preparedPages);
    }

    void firstPaintDrawsIntoTheStoreMadeAtConstruction()
    {
        MainWindow window;
        QCOMPARE(window.backingStore()->size(), window.size());
        // Only the address is compared later. The pixels must not be read through this span after
        // the paint, since a replaced store would leave it dangling.
        const std::span<const uchar> made = backingStorePixels(&window);
        QVERIFY(!made.empty());

        test::showAndWait(&window);
        QCOMPARE(window.backingStore()->size(), window.size());
        const std::span<const uchar> painted = backingStorePixels(&window);
        QVERIFY(!painted.empty());
        // The same address means that showing the window did not allocate the store anew.
        QCOMPARE(painted.data(), made.data());
    }
};

} // namespace tipor3

QTEST_MAIN(tipor3::BackingStoreTest)
#include "backing_store_test.moc"
