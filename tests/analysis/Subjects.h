#pragma once

#include <memory>
#include <string>

#include "NetworkDual.h"
#include "Request.h"
#include "Subject.h"

// What the analysis tests ask of: a network from its text, and a request at one p.
inline Subject NetworkSubject(const std::string& text) {
    return Subject::OfNetwork(std::make_shared<const NetworkDual>(NetworkToDual(text)));
}

inline Request At(long double p) {
    Request request;
    request.ps = {p};
    return request;
}
