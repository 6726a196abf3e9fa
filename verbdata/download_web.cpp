// SPDX-License-Identifier: GPL-3.0-or-later
#include "download.h"

#include <emscripten.h>

#include <map>
#include <utility>

namespace verbdata {

namespace {

struct Download {
    FileBytes bytes;
    std::function<void(std::optional<FileBytes>)> done;
};

// The downloads under way, by the number the page's script knows them by.
std::map<int, Download>& downloads() {
    static std::map<int, Download> table;
    return table;
}

} // namespace

} // namespace verbdata

extern "C" {

// The memory for download `id`'s inflated bytes; null when there is none.
EMSCRIPTEN_KEEPALIVE char* flexoria_download_memory(int id, unsigned size) {
    auto download = verbdata::downloads().find(id);
    return download == verbdata::downloads().end() ? nullptr : download->second.bytes.prepare(size);
}

EMSCRIPTEN_KEEPALIVE void flexoria_download_done(int id, int complete) {
    auto download = verbdata::downloads().extract(id);
    if (download.empty()) return;
    verbdata::Download& finished = download.mapped();
    if (complete)
        finished.done(std::move(finished.bytes));
    else
        finished.done(std::nullopt);
}

} // extern "C"

// The compressed file is held whole (a few megabytes), its trailer read for the inflated size
// (ISIZE, the size modulo 2^32: the reader takes no file past 1 GiB anyway), and the inflated
// pieces are copied into the memory asked for, each at its place. The memory is looked up anew
// for every piece, since it moves when the program's memory grows.
// clang-format off
EM_JS(void, flexoria_start_download, (int id, const char* url), {
    const address = UTF8ToString(url);
    (async () => {
        try {
            const response = await fetch(address);
            if (!response.ok) throw new Error(address + ": " + response.status);
            const packed = new Uint8Array(await response.arrayBuffer());
            const n = packed.length;
            if (n < 18 || packed[0] != 0x1f || packed[1] != 0x8b) throw new Error("not gzip");
            const size = (packed[n - 4] | packed[n - 3] << 8 | packed[n - 2] << 16 |
                          packed[n - 1] << 24) >>> 0;
            if (size > 0x40000000) throw new Error("too large");
            const at = Module["_flexoria_download_memory"](id, size);
            if (!at) throw new Error("no memory");
            const reader = new Blob([packed]).stream()
                               .pipeThrough(new DecompressionStream("gzip")).getReader();
            let written = 0;
            for (;;) {
                const piece = await reader.read();
                if (piece.done) break;
                if (written + piece.value.length > size) throw new Error("longer than its trailer");
                HEAPU8.set(piece.value, at + written);
                written += piece.value.length;
            }
            if (written != size) throw new Error("shorter than its trailer");
            Module["_flexoria_download_done"](id, 1);
        } catch (error) {
            console.error("download of " + address + " failed: " + error);
            Module["_flexoria_download_done"](id, 0);
        }
    })();
});
// clang-format on

namespace verbdata {

void downloadCompressed(const std::string& url,
                        std::function<void(std::optional<FileBytes>)> done) {
    static int lastId = 0;
    const int id = ++lastId;
    downloads()[id] = Download{FileBytes(), std::move(done)};
    flexoria_start_download(id, url.c_str());
}

} // namespace verbdata
