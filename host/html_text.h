// Text in the host programs' HTML pages (the tests' overview, the judge's matrix): every byte
// that HTML would read as markup written as its entity, in element text and in quoted values.
#pragma once

#include <string>

std::string htmlEscaped(const std::string& text);
