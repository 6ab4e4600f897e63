#include "PictureOutput.h"

// A build without Qt (the fuzzers') has no pictures to make.
std::optional<std::string> WritePlot(const UCurve&, const std::string& file) {
    return file + ": this build makes no pictures";
}

std::optional<std::string> WriteDrawing(const Drawing&, const std::string& file, PictureSize) {
    return file + ": this build makes no pictures";
}
