#include "ui/common/backing_store.h"

#include "ui/common/side_thread.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tipor3 {
namespace {

#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
// The system brings pages in while holding the address space's lock, which
// the main thread needs whenever it maps memory, and without giving the
// processor up to a thread woken there meanwhile.  A few pages at a time,
// each with the processor offered between them, no one waits long for
// either.  (At idle priority the thread could be put aside while holding
// the lock, and a busy system might not give it back for long.)
constexpr std::uintptr_t kPagesAtATime = 16;

void bringIn(std::uintptr_t begin, std::uintptr_t end)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t step = kPagesAtATime * page;
    for (std::uintptr_t at = begin & ~(page - 1); at < end; at += step) {
        // Kernels before 5.14 do not know the request: the paint brings the pages in.
        if (madvise(reinterpret_cast<void *>(at), std::min(step, end - at), MADV_POPULATE_WRITE) != 0)
            return;
        std::this_thread::yield();
    }
}
#endif

} // namespace

std::jthread prepareBackingStore(QWidget *window)
{
    // A top-level is native anyway; asking for its id creates it now.
    window->winId();
    QBackingStore *store = window->backingStore();
    if (!store)
        return {};
    store->resize(window->size());
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const std::span<const uchar> pixels = backingStorePixels(window);
    if (pixels.empty())
        return {};
    const auto begin = reinterpret_cast<std::uintptr_t>(pixels.data());
    // Started on the main thread's processor, the thread kept the main
    // thread, woken by the X server's reply, from it for 1.2 to 1.5 ms.
    return startBeside([begin, end = begin + pixels.size()] { bringIn(begin, end); });
#else
    return {};
#endif
}

std::span<const uchar> backingStorePixels(QWidget *window)
{
    QBackingStore *store = window->backingStore();
    if (!store)
        return {};
    // Where the store's memory lies is told only while painting; painting
    // nothing leaves it as it is.
    store->beginPaint(QRegion());
    const QPaintDevice *device = store->paintDevice();
    std::span<const uchar> pixels;
    if (device && device->devType() == QInternal::Image) {
        const auto *image = static_cast<const QImage *>(device);
        pixels = {image->constBits(), static_cast<std::size_t>(image->sizeInBytes())};
    }
    store->endPaint();
    return pixels;
}

} // namespace tipor3
