// A picture for pdflatex, which reads no SVG: librsvg's rsvg-convert makes a PDF of it, with the
// date fixed, so that the same picture gives the same bytes.
#pragma once

#include <string>

// Fails, saying which Debian package has it, when rsvg-convert is not installed.
void requirePictureConverter();

std::string pdfOfPicture(const std::string& svg);
