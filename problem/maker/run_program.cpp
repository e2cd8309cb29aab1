/*
 * Starts a child process with posix_spawn, waits for it to end and reduces the result to one bool.
 * runQuietly and runOnFiles prepare the arguments, the environment and the redirections, then both
 * hand over to spawnedAndPassed, which also destroys the file actions. posix_spawn does not search
 * PATH, so programOnPath first turns a bare name into an absolute path.
 */
#include "problem/maker/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Takes the file actions over: they are destroyed here.
bool spawnedAndPassed(const fs::path& program, std::vector<char*>& args, char** envp,
                      posix_spawn_file_actions_t& actions) {
  pid_t child = 0;
  // posix_spawn returns the error number itself. A redirection that fails shows up either here or
  // as a child exiting with 127, so both come out as false.
  int error = posix_spawn(&child, program.c_str(), &actions, nullptr, args.data(), envp);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;
  int status = 0;
  // A signal can interrupt the wait; giving up then would report a running child as failed and
  // leave it unreaped.
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<fs::path> programOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "/usr/bin:/bin";
  // `<=` lets a trailing colon count as an empty entry: for "/bin:" the last pass has at = 5 =
  // size and looks in ".".
  for (std::size_t at = 0; at <= folders.size();) {
    std::size_t end = folders.find(':', at);
    if (end == std::string::npos) end = folders.size();
    // An empty entry is the working folder, as for the shell.
    fs::path candidate = fs::path(end > at ? folders.substr(at, end - at) : ".") / name;
    std::error_code error;
    // A folder can pass X_OK too, hence the check for a regular file.
    if (fs::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0)
      return fs::absolute(candidate);
    at = end + 1;
  }
  return std::nullopt;
}

bool runQuietly(const fs::path& program, const std::vector<std::string>& argv,
                const std::vector<std::string>& settings, const fs::path& folder) {
  std::vector<std::string> environment = settings;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    std::string entry = *variable;
    // The name keeps its '=', so a setting LANGUAGE=en does not displace LANG=C.
    std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& setting : settings) replaced |= setting.rfind(name, 0) == 0;
    if (!replaced) environment.push_back(entry);
  }
  // These pointers lead into argv and `environment`, so neither may change before the spawn
  // returns.
  std::vector<char*> args, envp;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // The child changes folder before it executes the program, so a relative `program` would be
  // looked up from `folder`.
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  return spawnedAndPassed(program, args, envp.data(), actions);
}

bool runOnFiles(const fs::path& program, const fs::path& input, const fs::path& output) {
  std::string name = program.filename().string();
  std::vector<char*> args = {name.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  return spawnedAndPassed(program, args, environ, actions);
}
