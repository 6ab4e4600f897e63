/*
 * Makes pictures through a shared module that is loaded only when one is first asked for, so a run
 * without pictures does not need it. Both functions get the entry points from LoadPictures, call
 * theirs, and turn its outcome into nothing or a message.
 */
#include "PictureOutput.h"

#include <dlfcn.h>

#include <filesystem>

#include "PicturesEntry.h"

namespace {

// The pictures module, loaded at the first picture asked for: from lib/planar-reliability beside
// the folder of this program (the build tree's and an installed program's alike).
struct Pictures {
    // A null pointer means that this picture cannot be made, and fault then says why.
    WritePlotEntry plot = nullptr;
    WriteDrawingEntry drawing = nullptr;
    std::string fault;  // why it could not be loaded
};

const Pictures& LoadPictures() {
    // A static local runs its initialiser once, so a failed load is remembered too and not tried
    // again.
    static const Pictures pictures = [] {
        Pictures loaded;
        std::error_code error;
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe", error);
        // Two steps up from the program: x/bin/cli looks in x/lib/planar-reliability.
        const std::filesystem::path module =
            program.parent_path().parent_path() / "lib" / "planar-reliability" / PicturesModuleName;
        // RTLD_NOW makes missing symbols fail here, not halfway through a picture. The handle is
        // never closed, which keeps the entry points valid.
        void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            loaded.fault = "the pictures could not be loaded: " + std::string(why ? why : "");
            return loaded;
        }
        loaded.plot = reinterpret_cast<WritePlotEntry>(dlsym(handle, "PicturesWritePlot"));
        loaded.drawing = reinterpret_cast<WriteDrawingEntry>(dlsym(handle, "PicturesWriteDrawing"));
        if (!loaded.plot || !loaded.drawing)
            loaded.fault =
                "the pictures could not be loaded: " + module.string() + " lacks its entry points";
        return loaded;
    }();
    return pictures;
}

}  // namespace

std::optional<std::string> WritePlot(const UCurve& curve, const std::string& file) {
    const Pictures& pictures = LoadPictures();
    if (!pictures.plot) return file + ": " + pictures.fault;
    std::string fault;
    if (pictures.plot(&curve, file.c_str(), &fault)) return std::nullopt;
    return fault;
}

std::optional<std::string> WriteDrawing(const Drawing& drawing, const std::string& file,
                                        PictureSize size) {
    const Pictures& pictures = LoadPictures();
    if (!pictures.drawing) return file + ": " + pictures.fault;
    std::string fault;
    if (pictures.drawing(&drawing, file.c_str(), size.width, size.height, &fault))
        return std::nullopt;
    return fault;
}
