// The package formats as one table: each format is a value with the same members, its test
// names (which its files and pictures take) computed in one place, and whether it is zipped.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "problem/maker/package_sources.h"

struct PackageFormat {
  const char* name;
  // A test's name in the package, without an extension, from its place among all the tests,
  // the samples first.
  std::string (*testName)(std::size_t index, const PackagedTest& test);
  // Where each test's picture goes, as NAME.svg: beside its input where the format reads one
  // there (DOMjudge takes it as the test's image), else in pictures/.
  const char* pictureFolder;
  // Every file of the package but the pictures.
  void (*writeFiles)(const Sources& sources, const PackageFormat& format,
                     const std::filesystem::path& root);
  // Also written as DIR/pathcover.zip, to import into DOMjudge.
  bool zipped;
  // Its statements are PDFs, which pdflatex makes.
  bool pdfStatements;
  // Its statements show the first sample's picture as a PDF, which rsvg-convert makes.
  bool pdfFigure;
};

// The format of that name, or nothing.
const PackageFormat* packageFormat(std::string_view name);

// Every format's name, for a message: "kattis, cms, ...".
std::string packageFormatNames();

// Every test's picture at its place in the package; returns the jury's page of them all.
std::string writePictures(const Sources& sources, const PackageFormat& format,
                          const std::filesystem::path& root);
