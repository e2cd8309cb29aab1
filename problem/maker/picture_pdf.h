// A picture for pdflatex, which reads no SVG: librsvg's rsvg-convert makes a PDF of it, with the
// date fixed, so that the same picture gives the same bytes.
#pragma once

#include <optional>
#include <string>

// What to install, with its Debian package, when rsvg-convert is missing.
std::optional<std::string> pictureConverterMissing();

std::string pdfOfPicture(const std::string& svg);
