/*
 * Packs the regular files under a folder into one zip, listing them first and then reading each
 * whole with its owner-execute bit.
 */
#include "problem/maker/package_zip.h"

#include <algorithm>
#include <vector>

#include "host/whole_file.h"
#include "problem/maker/new_files.h"
#include "problem/maker/zip_archive.h"

namespace fs = std::filesystem;

void writePackageZip(const fs::path& root, const fs::path& zip) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root));
  // Directory iteration has no specified order; sorting the relative paths makes the entry order
  // depend on the names alone.
  std::sort(files.begin(), files.end());
  std::vector<ZipEntry> entries;
  for (const fs::path& file : files) {
    fs::perms perms = fs::status(root / file).permissions();
    entries.push_back({file.generic_string(), readWholeFile(root / file),
                       (perms & fs::perms::owner_exec) != fs::perms::none});
  }
  writeNewFile(zip, zipArchive(entries));
}
