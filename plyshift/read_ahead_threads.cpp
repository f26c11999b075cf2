#include <sched.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "plyshift/read_ahead.h"

namespace plyshift {

namespace {

// Three blocks: one being filled, one being written, and one ready in between, so that neither
// thread waits on every hiccup of the other; more measured no faster (plyshift/bench).
constexpr std::size_t kBlocksInFlight = 3;

// The blocks between the thread that fills them and the one that writes them, in order.
class BlockRing {
public:
    explicit BlockRing(std::size_t blockSize) {
        for (Slot& slot : slots) {
            slot.data = NewBuffer(blockSize);
        }
    }

    // The filling side: fills blocks until the last one or until Stop.
    void FillAll(BlockFiller& filler) {
        for (std::size_t next = 0;; ++next) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [&] { return stopped || next - written < kBlocksInFlight; });
                if (stopped) {
                    return;
                }
            }
            Slot& slot = slots[next % kBlocksInFlight];
            slot.block = filler.Fill(slot.data.get());
            {
                std::lock_guard<std::mutex> lock(mutex);
                filled = next + 1;
            }
            changed.notify_all();
            if (slot.block.last) {
                return;
            }
        }
    }

    // The writing side: writes blocks until the last one or the first fault.
    Status WriteAll(std::FILE* output) {
        for (std::size_t next = 0;; ++next) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [&] { return filled > next; });
            }
            const Slot& slot = slots[next % kBlocksInFlight];
            if (const std::optional<Status> end = WriteBlock(slot.data.get(), slot.block, output)) {
                return *end;
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                written = next + 1;
            }
            changed.notify_all();
        }
    }

    // Lets a filling side that waits for room end, once the writing side has given up.
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopped = true;
        }
        changed.notify_all();
    }

private:
    struct Slot {
        Buffer data;
        FilledBlock block;
    };
    Slot slots[kBlocksInFlight];
    std::mutex mutex;
    std::condition_variable changed;
    // Blocks handed over so far, by each side, and whether the writing side has given up.
    std::size_t filled = 0;
    std::size_t written = 0;
    bool stopped = false;
};

}  // namespace

bool ReadAheadPays() {
    // The processors this process may run on, which a container or taskset can make fewer than
    // the machine has: on one, the two threads would only take turns.
    cpu_set_t allowed;
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 1;
}

Status WriteWithReadAhead(BlockFiller& filler, std::FILE* output) {
    BlockRing ring(filler.BlockSize());
    std::thread filling;
    try {
        filling = std::thread([&] { ring.FillAll(filler); });
    } catch (const std::system_error&) {
        // No thread to be had (a limit on processes, say): the same work, in turn.
        return WriteInTurn(filler, output);
    }
    const Status written = ring.WriteAll(output);
    ring.Stop();
    filling.join();
    return written;
}

}  // namespace plyshift
