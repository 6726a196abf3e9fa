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

// The page's script fetches and inflates the file in a worker (flexoriaInflated, in early.js,
// which the programs' pages load), often while the program is still being fetched; its bytes are
// copied once into the memory asked for, and the page's buffer is dropped.
// clang-format off
EM_JS(void, flexoria_start_download, (int id, const char* url), {
    const address = UTF8ToString(url);
    (async () => {
        try {
            const inflated = new Uint8Array(await window.flexoriaInflated(address));
            const at = Module["_flexoria_download_memory"](id, inflated.length);
            if (!at) throw new Error("no memory");
            HEAPU8.set(inflated, at);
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
