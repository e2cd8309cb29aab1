// How the maker's programs create what they make, so that no run loses a user's data: every
// file is new, made with the modes the umask leaves and never written through a link, and a
// whole tree or file is made in a temporary sibling of its place and put there in one step
// once it is complete. A failed run leaves what was there before, and nothing of its own.
#pragma once

#include <filesystem>
#include <string>

// Writes a file that must not exist yet (a link there is a fault too), making its folders as
// needed: mode 0666, or 0777 for an executable, less the umask.
void writeNewFile(const std::filesystem::path& path, const std::string& bytes,
                  bool executable = false);

// Makes this run the only one writing into `folder` until it ends: a lock on the folder itself,
// which a run that is killed gives up with its life, so that nothing marks the folder. Throws
// HostFault while another run holds it.
void holdFolder(const std::filesystem::path& folder);

// A temporary sibling of `place`, named .NAME.partial-XXXXXX, removed by a failure (see
// made_by_this_run.h). The run holds the folder they share first, and so removes the siblings
// that a killed run left, which no live run owns.
std::filesystem::path partialFolderFor(const std::filesystem::path& place);
std::filesystem::path partialFileFor(const std::filesystem::path& place);

// Puts the finished sibling at its place in one step: renamed there, or exchanged with what is
// there, which is then removed. A link at the place is replaced, not followed.
void putInPlace(const std::filesystem::path& partial, const std::filesystem::path& place);
