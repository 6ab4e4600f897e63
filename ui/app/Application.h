#pragma once

#include <QString>
#include <exception>
#include <stdexcept>
#include <utility>

// What the application object does for the window: its title, and the error box in which every
// failure of a click handler ends up.

// The executable's file name without its directory and without everything from the first "."
// on, every letter after the first in lower case.
QString ApplicationTitle(const QString& executablePath);

// The error box's text: the message with a "." appended when its last character lies above ".".
QString ErrorBoxText(const QString& message);

// Shows the modal error box: stop icon, one OK button, the application title as caption. It
// stands above the always-on-top window; afterwards focus goes back where it was.
void ShowErrorBox(const QString& message);

// The same box with the information icon, for what is no failure; the text as given.
void ShowInformationBox(const QString& message);

// Reports an exception caught at a handler's boundary.
void ShowException(const std::exception& error) noexcept;

// Runs a click handler's body so that no exception leaves it: the body stops at the first
// error, whatever it wrote stays, and the error goes to the error box.
template <class Body>
void RunHandler(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("Unknown error"));
    }
}
